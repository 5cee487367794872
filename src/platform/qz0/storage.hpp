// Records of what has changed in an element: which properties, and what they held before.
#pragma once

#include <platform/qz0/model_element.hpp>

namespace qz::zero {

/// Which properties of an element have changed: one bit for each property index.
class ModelElement::Impl::Changes {
public:
    Changes(jxboost::uuids::uuid const& uuid, Model model, meta::Class metaClass,
            unsigned long count) noexcept;
    virtual ~Changes() = default;

    jxboost::uuids::uuid const& getUuid() const noexcept { return uuid_; }
    Model const& getModel() const noexcept { return model_; }
    meta::Class const& getMetaClass() const noexcept { return class_; }
    /// The number given to the constructor.
    unsigned long getCount() const noexcept { return count_; }

    bool isChanged(std::size_t index) const noexcept { return (bits_ & bit(index)) != 0; }
    void setChanged(std::size_t index, bool changed = true) noexcept {
        bits_ = changed ? bits_ | bit(index) : bits_ & ~bit(index);
    }

protected:
    void forgetElement() noexcept;

private:
    static std::uint64_t bit(std::size_t index) noexcept {
        return index < 64 ? std::uint64_t{1} << index : 0;
    }

    jxboost::uuids::uuid uuid_;
    Model model_;
    meta::Class class_;
    unsigned long count_;
    std::uint64_t bits_ = 0;
};

/// The old values of the changed properties. This base keeps the old container.
class ModelElement::Impl::Storage : public Changes {
public:
    using Changes::Changes;

    virtual void setOldContainer(ModelElement const& container, meta::Property const& feature);
    /// Clears the bit of each property that has its old value again in `element`.
    virtual void revertUnchanged(ModelElement::Impl* element);
    /// Raises "NoOldValue" unless the property's bit is set.
    virtual Value getOldValue(meta::Property const& property,
                              ReflectionPrivateTag const& tag) const;

    /// Lets go of the element, its model and all old values, so that the undo log can use the
    /// storage for any element of its class.
    virtual void recycle() noexcept;
    /// A recycled storage restores its element at most once, so its values may be moved out.
    bool isRecycled() const noexcept { return recycled_; }

    bool hasOldContainer() const noexcept { return hasOldContainer_; }
    ModelElement const& getOldContainer() const noexcept { return oldContainer_; }
    meta::Property const& getOldContainmentFeature() const noexcept { return oldFeature_; }

private:
    ModelElement oldContainer_;
    meta::Property oldFeature_;
    bool hasOldContainer_ = false;
    bool recycled_ = false;
};

}  // namespace qz::zero
