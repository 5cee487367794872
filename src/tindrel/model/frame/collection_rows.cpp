#include <tindrel/model/frame/collection_rows.hpp>

#include <platform/qz0/model.hpp>
#include <tindrel/model/frame/far_proxy.hpp>

namespace Tindrel::model::frame {

void prepareForUse(ReferenceCollection& collection) {
    refuseProxy(*collection.getOwner());
    if (!collection.getCollectionProperty()->isOrdered()) {
        collection.resolve(qz::zero::ProxyResolution::Road::Getter);
    }
}

ModelElement createInto(ReferenceCollection& set, ModelElement::Builder& builder,
                        Uuid const& uuid) {
    auto const& owner = *set.getOwner();
    auto transaction = owner.beginChange();
    builder.setModel(owner.getModel());
    auto element = builder.create(uuid);
    use(set).genericAdd(element);
    transaction.commit();
    return element;
}

// All collections

bool CollectionRow::has(Object& element) const { return !collection(element)->empty(); }

Value CollectionRow::get(Object& element, Tag tag) const {
    if (tag == Tag::PUBLIC_ACCESS)
        collection(element)->resolve(qz::zero::ProxyResolution::Road::Read);
    return {property(), *collection(element)};
}

void CollectionRow::inverseAdd(Object& element, ModelElement const& other) const {
    if (collection(element)->hasEntry(other)) return;
    element.notifyModifying(index());
    Object::_basicAdd(collection(element), other);
}

void CollectionRow::inverseRemove(Object& element, ModelElement const& other) const {
    Object::_basicRemove(collection(element), other);
}

// A proxy's collections stay empty, since they refuse every change.
void CollectionRow::basicDisassociate(Object& element) const {
    if (!element.isProxy()) Object::_basicClear(collection(element));
}

// A kept collection may have been handed out as an old value, so it lasts as long as its storage.
void CollectionRow::keep(Object& element, Storage& storage) const {
    auto& kept = storage.slotOf(*this).collection;
    if (kept) return Object::_basicCopyValues(kept.get(), collection(element));
    if (collection(element)->getAllValuesAndProxies().empty()) return;
    auto copy = makeDetached();
    Object::_basicCopyValues(copy.get(), collection(element));
    kept = std::move(copy);
}

void CollectionRow::restore(Object& element, Storage& storage) const {
    auto const& kept = storage.slotOf(*this).collection;
    Object::_basicCopyValues(collection(element), kept ? kept.get() : makeDetached().get());
}

Value CollectionRow::oldValue(Storage const& storage) const {
    auto& kept = storage.slotOf(*this).collection;
    if (!kept) kept = makeDetached();
    return {property(), *kept};
}

// Two or more entries are not compared, and count as changed.
bool CollectionRow::isUnchanged(Object& element, Storage const& storage) const {
    auto const entries = collection(element)->getAllValuesAndProxies();
    auto const& kept = storage.slotOf(*this).collection;
    if (!kept) return entries.empty();
    if (entries.size() != 1) return false;
    kept->resolveAll();
    return kept->getAllValuesAndProxies() == entries;
}

// Containment

bool ContainmentRow::take(Given& given, ChildBuilder& child) const {
    if (!child || !child->getMetaClass()->conformsTo(property()->getType())) return false;
    given.children.push_back(std::move(child));
    return true;
}

// References

bool ReferencesRow::inverseContainsProxyTo(Object& element, ModelElement const& other) const {
    return Object::_basicContainsProxyTo(collection(element), other);
}

void ReferencesRow::disassociate(Object& element) const {
    auto const& farEnd = property()->getOpposite();
    if (!farEnd) return collection(element)->getGenericInterface()->genericClear();
    for (auto const& target : collection(element)->getAllValues()) {
        element._inverseRemoveThis(target.get(), farEnd);
    }
    basicDisassociate(element);
}

void ReferencesRow::convertToProxies(Object& element, bool convert,
                                     jxboost::optional<qz::zero::ProxyId>& id) const {
    if (convert && property()->getOpposite()) {
        // Proxies whose elements already hold this one resolve first, so that those are given a
        // proxy in turn.
        collection(element)->resolve(qz::zero::ProxyResolution::Road::Read);
        for (auto const& target : collection(element)->getAllValues()) {
            leaveProxyAt(target, element, property(), id);
        }
    }
    basicDisassociate(element);
}

bool ReferencesRow::take(Given& given, Value const& value) const {
    given.references.push_back(elementIn(value));
    return true;
}

void ReferencesRow::link(Object& element, Given const& given) const {
    for (auto const& target : given.references) collection(element)->genericAdd(target);
}

}  // namespace Tindrel::model::frame
