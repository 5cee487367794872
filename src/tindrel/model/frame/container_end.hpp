// The far end of a containment, such as a side's block. It has no field: the framework knows each
// element's container.
//
// Reading an end is on the path of every derived coordinate, so it is inline and comes down to two
// pointer compares: the containment set that an end stands for is looked up once, not on each read.
#pragma once

#include <tindrel/model/frame/class_table.hpp>

namespace Tindrel::model::frame {

/// The containment set that holds an element at `end`: a block's `BlockSides` for a side's `Block`.
Property const& containmentOf(PropertyId end);

/// The same, looked up on first use only. The metamodel never changes, so the answer stays true.
/// Each library keeps a copy of its own, which its code reaches without a detour through a table
/// of addresses.
template <PropertyId end>
[[gnu::visibility("hidden")]] Property::Impl const* cachedContainmentOf() {
    static Property::Impl const* const containment = containmentOf(end).get();
    return containment;
}

/// Whether the element is held through `containment`, by a valid container or not.
inline bool isHeldThrough(Object const& element, Property::Impl const* containment) noexcept {
    return element.containmentFeature().get() == containment;
}

/// Its container if that holds it through `containment` and is valid, otherwise null. Takes no
/// reference, so it is for reading only.
inline Object const* peekContainer(Object const& element,
                                   Property::Impl const* containment) noexcept {
    auto const& container = element.container();
    return container && isHeldThrough(element, containment) ? container.get() : nullptr;
}

template <PropertyId end>
bool hasContainer(Object const& element) {
    return isHeldThrough(element, cachedContainmentOf<end>());
}

/// The container at `end` as a `Y::Impl`, or null.
template <class Y, PropertyId end>
auto const* peekContainer(Object const& element) {
    return static_cast<typename Y::Impl const*>(peekContainer(element, cachedContainmentOf<end>()));
}

/// The same as a handle, which is empty unless the container holds the element and is valid.
template <class Y, PropertyId end>
Y getContainer(Object const& element) {
    return Y(peekContainer<Y, end>(element));
}

/// Moves the element out of its old container and into the new one, if there is one.
void setContainer(Object& element, ModelElement const& container, PropertyId end);
void basicSetContainer(Object& element, ModelElement const& container, PropertyId end);

class ContainerEnd final : public Row {
public:
    explicit ContainerEnd(PropertyId id) : Row(id), id_(id), containment_(containmentOf(id)) {}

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
    Property const& containment_;
};

}  // namespace Tindrel::model::frame
