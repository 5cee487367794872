// The far end of a containment, such as a side's block. It has no field: the framework knows each
// element's container.
#pragma once

#include <tindrel/model/frame/class_table.hpp>

namespace Tindrel::model::frame {

/// Whether the element is contained through the opposite of `end`, by a valid container or not.
bool hasContainer(Object const& element, PropertyId end);
/// That container if it is valid, otherwise the empty handle.
ModelElement const& getContainer(Object const& element, PropertyId end);
/// Moves the element out of its old container and into the new one, if there is one.
void setContainer(Object& element, ModelElement const& container, PropertyId end);
void basicSetContainer(Object& element, ModelElement const& container, PropertyId end);

/// The same container as a `Y::Impl`, or null: for reading without touching its count.
template <class Y>
auto const* peekContainer(Object const& element, PropertyId end) {
    return static_cast<typename Y::Impl const*>(getContainer(element, end).get());
}

class ContainerEnd final : public Row {
public:
    explicit ContainerEnd(PropertyId id) : Row(id), id_(id) {}

    bool has(Object& element) const override;
    Value get(Object& element, Tag tag) const override;
    void set(Object& element, Value const& value, Tag tag) const override;

    void inverseAdd(Object& element, ModelElement const& container) const override;
    void inverseRemove(Object& element, ModelElement const& container) const override;
    void basicDisassociate(Object& element) const override;

    void keep(Object& element, Storage& storage) const override;
    Value oldValue(Storage const& storage) const override;

private:
    PropertyId id_;
};

}  // namespace Tindrel::model::frame
