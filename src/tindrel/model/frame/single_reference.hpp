// The single-valued end of a two-way reference, such as a connector's line. It may hold a proxy.
#pragma once

#include <tindrel/model/frame/storage.hpp>

namespace Tindrel::model::frame {

/// One element's reference: its field, with the rules for reading and changing it.
class Reference {
public:
    /// Reading may resolve the field in place, so even a const element lends it for change.
    Reference(Object const& element, ModelElement const& field, PropertyId id)
        : element_(const_cast<Object&>(element)),
          field_(const_cast<ModelElement&>(field)),
          property_(propertyOf(id)) {}

    /// Resolves a proxy as a read, and forgets a dead element of another model while a read may
    /// change the end.
    ModelElement const& get() const;
    /// Leaves the old far end and joins the new one. A proxy gives way to its element if there is
    /// one, and is otherwise linked when its element returns.
    void set(ModelElement const& given) const;
    /// This end only, unannounced.
    void basicSet(ModelElement const& target) const;

private:
    friend class SingleReferenceRow;

    Property const& farEnd() const noexcept { return property_.get()->getOpposite(); }
    std::size_t index() const noexcept { return property_.get()->getPropertyIndex(); }
    bool holdsProxy() const noexcept { return field_ && field_.get()->isProxy(); }

    Object& element_;
    ModelElement& field_;
    Property const& property_;
};

class SingleReferenceRow : public Row {
public:
    bool has(Object& element) const override;
    Value get(Object& element, Tag tag) const override;
    void set(Object& element, Value const& value, Tag tag) const override;

    void inverseAdd(Object& element, ModelElement const& other) const override;
    void inverseRemove(Object& element, ModelElement const& other) const override;
    bool inverseContainsProxyTo(Object& element, ModelElement const& other) const override;
    void disassociate(Object& element) const override;
    void convertToProxies(Object& element, bool convert,
                          jxboost::optional<qz::zero::ProxyId>& id) const override;
    void basicDisassociate(Object& element) const override;

    bool isKeptInStorage() const noexcept override { return true; }
    void keep(Object& element, Storage& storage) const override;
    void restore(Object& element, Storage& storage) const override;
    Value oldValue(Storage const& storage) const override;
    bool isUnchanged(Object& element, Storage const& storage) const override;

    using Row::take;
    bool take(Given& given, Value const& value) const override;
    void link(Object& element, Given const& given) const override;

protected:
    explicit SingleReferenceRow(PropertyId id) : Row(id), id_(id) {}
    ~SingleReferenceRow() = default;

private:
    virtual ModelElement& fieldOf(Object& element) const noexcept = 0;
    Reference referenceOf(Object& element) const { return {element, fieldOf(element), id_}; }

    PropertyId id_;
};

template <class Impl, class T>
class SingleReference final : public SingleReferenceRow {
public:
    SingleReference(PropertyId id, T Impl::*field) : SingleReferenceRow(id), field_(field) {}

private:
    ModelElement& fieldOf(Object& element) const noexcept override {
        return static_cast<Impl&>(element).*field_;
    }

    T Impl::*field_;
};

}  // namespace Tindrel::model::frame
