/*
 * Decides which saved old values still count, hands them out through their rows, and empties the
 * slots for reuse.
 */
#include <tindrel/model/frame/storage.hpp>

#include <platform/qz0/report.hpp>

namespace Tindrel::model::frame {

void Storage::revertUnchanged(Object* element) {
    storageFor(element, this);
    for (auto const* row : table_.rows()) {
        if (isChanged(row->index()) && row->isUnchanged(*element, *this)) {
            // A reference moved from A to B and back to A loses its mark, so getOldValue leaves it
            // to the base.
            setChanged(row->index(), false);
        }
    }
    Object::Storage::revertUnchanged(element);
}

Value Storage::getOldValue(Property const& property, Tag const& tag) const {
    auto const* row = table_.find(property);
    if (row && isChanged(row->index())) return row->oldValue(*this);
    return Object::Storage::getOldValue(property, tag);
}

void Storage::recycle() noexcept {
    for (auto& slot : slots_) {
        // A plain value stays with its contents, and as() then returns those rather than a fresh
        // zero.
        if (!slot.isPlain) slot.value.reset();
        slot.collection.reset();
    }
    Object::Storage::recycle();
}

Storage& storageFor(Object const* element, Object::Storage* storage) {
    if (!element || !storage || storage->getMetaClass() != element->getMetaClass()) {
        qz::zero::reportException(qz0::messages::InvalidValue());
    }
    return static_cast<Storage&>(*storage);
}

}  // namespace Tindrel::model::frame
