/*
 * Reads and moves an element's container through the table row of one end. Reads go through
 * peekContainer, so a container that is invalid, or that holds the element through another set,
 * counts as none. setContainer updates both sides in one transaction, while inverseAdd and
 * inverseRemove follow a change made from the container's side.
 */
#include <tindrel/model/frame/container_end.hpp>

#include <tindrel/model/frame/storage.hpp>

namespace Tindrel::model::frame {
namespace {

constinit ModelElement const noElement;

}  // namespace

Property const& containmentOf(PropertyId end) { return propertyOf(end).get()->getOpposite(); }

void basicSetContainer(Object& element, ModelElement const& container, PropertyId end) {
    element.basicSetContainer(container.get(), containmentOf(end), indexOf(end));
}

void setContainer(Object& element, ModelElement const& container, PropertyId end) {
    refuseProxy(element);
    auto const& containment = containmentOf(end);
    // Clearing an end that does not hold a valid element stops here: peekContainer gives null,
    // which equals the null asked for, so a container at another end stays.
    if (peekContainer(element, containment.get()) == container.get() && element.isValid()) return;
    element.checkCircularContainment(container);

    auto transaction = element.beginChange();
    element.notifyModifying(indexOf(end));
    // The old container must be let go while the element still names it, before the new one
    // overwrites that link.
    element.makeUncontained();
    basicSetContainer(element, container, end);
    element._inverseAddThis(container.get(), containment, true);
    transaction.commit();
}

bool ContainerEnd::has(Object& element) const {
    return peekContainer(element, containment_.get()) != nullptr;
}

Value ContainerEnd::get(Object& element, Tag) const {
    return Value::createElementValue(property(),
                                     ModelElement(peekContainer(element, containment_.get())));
}

void ContainerEnd::set(Object& element, Value const& value, Tag) const {
    setContainer(element, elementIn(value), id_);
}

void ContainerEnd::inverseAdd(Object& element, ModelElement const& container) const {
    element.notifyModifying(index());
    // Without this, makeUncontained would take the element out of the very container that is
    // adding it.
    if (element.isContainedBy(container.get(), containment_)) return;
    element.makeUncontained();
    basicSetContainer(element, container, id_);
}

void ContainerEnd::inverseRemove(Object& element, ModelElement const& container) const {
    // Only the container lets an element go; any other holder only lists it.
    if (!element.isContainedBy(container.get(), containment_)) return;
    element.notifyModifying(index());
    basicDisassociate(element);
}

void ContainerEnd::basicDisassociate(Object& element) const {
    element.basicSetContainer(nullptr, {}, index());
}

void ContainerEnd::keep(Object& element, Storage& storage) const {
    storage.setOldContainer(element.container(), element.containmentFeature());
}

Value ContainerEnd::oldValue(Storage const& storage) const {
    // One old container is kept for all ends. After a move from end A to end B, A reports it and B
    // reports none.
    bool const wasThisEnd = storage.getOldContainmentFeature() == containment_;
    return Value::createElementValue(property(),
                                     wasThisEnd ? storage.getOldContainer() : noElement);
}

}  // namespace Tindrel::model::frame
