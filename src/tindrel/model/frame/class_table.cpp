#include <tindrel/model/frame/class_table.hpp>

#include <platform/qz0/report.hpp>
#include <tindrel/model/frame/storage.hpp>

namespace Tindrel::model::frame {

void Row::set(Object& element, Value const& value, Tag tag) const {
    if (property()->isReadOnly()) {
        qz::zero::reportException(
            qz0::messages::CannotSetReadOnlyProperty(property()->getQualifiedName()));
    }
    element.Object::setPropertyValue(property(), value, tag);
}

void Row::inverseAdd(Object& element, ModelElement const& other) const {
    element.Object::inverseAdd(other, property());
}

Value Row::oldValue(Storage const& storage) const {
    return storage.Object::Storage::getOldValue(property(), Tag::PUBLIC_ACCESS);
}

ModelElement Row::elementIn(Value const& value) const {
    auto element = value.getValue<ModelElement>();
    auto const& type = property()->getType();
    // A value that holds a destroyed element has only the type that it was declared with.
    if (!value.getType()->conformsTo(type) ||
        (!element.isEmpty() && !element->getMetaClass()->conformsTo(type))) {
        reportIncompatibleValueType(value);
    }
    return element;
}

Row const* ClassTable::find(Rows rows, Property const& property) noexcept {
    for (auto const* row : rows) {
        if (row->property() == property) return row;
    }
    return nullptr;
}

void ClassTable::add(Row const& row) {
    rows_.at(size_++) = &row;
    if (row.index() == 0) return;
    byIndex_.at(row.index()) = &row;
    ++propertyCount_;
}

}  // namespace Tindrel::model::frame
