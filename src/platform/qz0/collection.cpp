#include <platform/qz0/collection.hpp>

#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/model.hpp>
#include <platform/qz0/report.hpp>

namespace qz::zero {

namespace messages = qz0::messages;

AbstractOwnedCollection::AbstractOwnedCollection(FieldOf field, meta::Property property) noexcept
    : owner_(&field.owner), property_(std::move(property)) {}

AbstractOwnedCollection::AbstractOwnedCollection(ModelElement::Impl* owner, meta::Property property)
    : owner_(owner), property_(std::move(property)) {
    if (!owner) return;
    if (!owner->isValid()) owner->checkChangeable();
    // Reflection takes the owner for an instance of the property's class. A property that no class
    // owns is free for any owner.
    meta::StructuredType const owningType =
        property_ ? property_->getOwningType() : meta::StructuredType{};
    if (owningType && !owner->getMetaClass()->conformsTo(owningType)) {
        reportException(messages::CannotOwnCollection(owner->getMetaClass()->getQualifiedName(),
                                                      property_->getQualifiedName()));
    }
    apart_ = std::make_unique<Apart>(Apart{owner->This(), owner->peekModel()->coordinator_});
}

AbstractOwnedCollection::~AbstractOwnedCollection() {
    if (apart_) apart_->log->forget(this);
}

void AbstractOwnedCollection::modifying() const {
    if (!owner_) return;
    refuseProxyOwner();
    owner_->checkChangeable();
    owner_->peekModel()->announce([&](ModelObserver& o) { o.modifyingCollection(*this); });
}

// A proxy is one object for every holder in its model, and stands for an element that is not here:
// what it listed would be shared by all of them and belong to none.
void AbstractOwnedCollection::refuseProxyOwner() const {
    if (owner_ && owner_->isProxy()) reportException(messages::CannotModifyProxy());
}

void AbstractOwnedCollection::checkSameKind(AbstractOwnedCollection const& other) const {
    if (typeid(other) == typeid(*this)) return;
    reportException(
        messages::CannotCastIncompatibleTypes(other.getCollectionType()->getQualifiedName()));
}

void AbstractOwnedCollection::checkIndex(std::size_t index, std::size_t limit) {
    if (index >= limit) reportException(messages::InvalidValue());
}

ReferenceCollection::ReferenceCollection(FieldOf field, meta::Property const& property) noexcept
    : AbstractOwnedCollection(field, property), opposite_(property.get()->getOpposite().get()) {}

ReferenceCollection::ReferenceCollection(ModelElement::Impl* owner, meta::Property const& property,
                                         meta::Property const& opposite)
    : AbstractOwnedCollection(owner, property), opposite_(opposite.get()) {
    // A far end that such a collection changed would name an owner whose own field never lists it.
    if (owner && opposite) {
        reportException(messages::CannotKeepOppositeApart(
            property ? property->getQualifiedName() : std::u16string(),
            opposite->getQualifiedName()));
    }
}

ReferenceCollection::~ReferenceCollection() = default;

void ReferenceCollection::copyContents(AbstractOwnedCollection const& other) {
    checkSameKind(other);
    auto const& source = static_cast<ReferenceCollection const&>(other);
    // What `add` refuses for its model is refused here too, so that the owner's containment never
    // takes in an element of another model. A destroyed entry is copied as the one-way reference
    // that it is.
    if (getOwner() && &source != this) {
        for (auto const& entry : source.getAllValuesAndProxies()) {
            if (entry) checkCompatibleModel(entry.get());
        }
    }
    basicCopyValues(source);
}

bool ReferenceCollection::isComposite() const noexcept {
    // Only the owner's own field contains: what the owner lists is what its destruction takes
    // along, and what its entries name as their container.
    if (standsApart()) return false;
    auto const* property = getCollectionProperty().get();
    return property && property->isContainment();
}

void ReferenceCollection::checkCompatibleModel(ModelElement::Impl* element) const {
    if (!getOwner() || !element) return;
    if (!isComposite()) {
        getOwner()->checkCompatibleModel(element, {});
        return;
    }
    getOwner()->checkCompatibleModel(element, getCollectionProperty());
    element->checkCircularContainment(getOwner()->This());
}

ModelElement ReferenceCollection::resolveProxy(ModelElement const& proxy) const {
    return ProxyResolution::elementFor(ProxyPlace(*this), proxy, ProxyResolution::Road::Entry);
}

ModelElement ReferenceCollection::peekResolveProxy(ModelElement const& proxy) const {
    auto element = resolveProxy(proxy);
    return element ? element : proxy;
}

bool ReferenceCollection::fits(ModelElement const& element) const {
    return element && element->getMetaClass()->conformsTo(getCollectionType());
}

bool ReferenceCollection::checkFits(ModelElement const& element) const {
    if (fits(element)) return true;
    if (!element) return false;
    reportException(messages::CannotAddIncompatibleTypes(
        element->getMetaClass()->getQualifiedName(), getCollectionType()->getQualifiedName()));
}

void ReferenceCollection::linkFarEnd(ModelElement const& entry) const {
    if (!getOwner()) return;
    if (opposite_) {
        if (entry->isProxy()) return;
        getOwner()->_inverseAddThis(entry.get(), meta::Property(opposite_), false);
    } else if (isComposite()) {
        getOwner()->_setContainedByThis(entry.get(), getCollectionProperty());
    }
}

void ReferenceCollection::unlinkFarEnd(ModelElement const& entry) const {
    if (!getOwner()) return;
    if (opposite_) {
        if (entry->isProxy()) return;
        getOwner()->_inverseRemoveThis(entry.get(), meta::Property(opposite_));
    } else if (isComposite() && entry->isContainedBy(getOwner(), getCollectionProperty())) {
        entry->basicSetContainer(nullptr, {}, ModelElement::Impl::NO_INDEX);
    }
}

}  // namespace qz::zero
