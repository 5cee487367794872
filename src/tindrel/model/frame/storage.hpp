// The old values of an element of a model class.
#pragma once

#include <tindrel/model/frame/class_table.hpp>

namespace Tindrel::model::frame {

class Storage : public Object::Storage {
public:
    /// The old value of one property. Empty stands for zero, no element or no entries.
    struct Slot {
        std::any value;
        std::unique_ptr<ReferenceCollection> collection;
        /// Whether `value` counts no element, so that its room can be kept for the next use.
        bool isPlain = false;

        template <class T>
        T& as() {
            if (auto* held = std::any_cast<T>(&value)) return *held;
            isPlain = std::is_trivially_copyable_v<T>;
            return value.emplace<T>();
        }
    };

    void revertUnchanged(Object* element) override;
    Value getOldValue(Property const& property, Tag const& tag = Tag::PUBLIC_ACCESS) const override;
    void recycle() noexcept override;

    /// Asking for an old collection may first make an empty one, hence mutable.
    Slot& slotOf(Row const& row) const noexcept { return slots_[row.index()]; }

    /// Puts the old value of a single-valued property back into its field.
    template <class T>
    void restore(Row const& row, Object& element, T& field) {
        auto& old = slotOf(row).as<T>();
        if (isRecycled()) {
            field = std::move(old);  // the undo log is being replayed, which must not allocate
        } else {
            element.keepValue(row.index());
            field = old;
        }
    }

protected:
    Storage(ClassTable const& table, Uuid const& uuid, Model const& model,
            qz::zero::meta::Class const& metaClass, unsigned long bits)
        : Object::Storage(uuid, model, metaClass, bits),
          table_(table),
          slots_(table.propertyCount() + 1) {}

private:
    ClassTable const& table_;
    mutable std::vector<Slot> slots_;
};

template <class X>
class StorageOf final : public Storage {
public:
    StorageOf(Uuid const& uuid, Model const& model, qz::zero::meta::Class const& metaClass,
              unsigned long bits)
        : Storage(X::Impl::table(), uuid, model, metaClass, bits) {}
};

/// Raises "InvalidValue" unless there is an element and a storage, and both are of one class.
Storage& storageFor(Object const* element, Object::Storage* storage);

}  // namespace Tindrel::model::frame
