#include <platform/qz0/proxy_resolution.hpp>

#include <platform/qz0/collection.hpp>
#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/model.hpp>

namespace qz::zero {
namespace {

using Road = ProxyResolution::Road;
using Tag = ModelElement::Impl::Tag;

bool asksContainment(Road road) noexcept { return road != Road::Replace; }
bool asksFarEnd(Road road) noexcept {
    return road == Road::Getter || road == Road::Read || road == Road::All;
}
bool asksUnique(Road road) noexcept { return road != Road::Entry && road != Road::Replace; }
bool isExplicit(Road road) noexcept {
    return road == Road::All || road == Road::Local || road == Road::Replace;
}

/// The model that the owner's proxies are resolved from: a collection without an owner uses that
/// of the proxy.
Model::Impl const* modelFor(ProxyPlace const& place, ModelElement const& proxy) noexcept {
    return place.owner ? place.owner->peekModel() : proxy->peekModel();
}

}  // namespace

ProxyPlace::ProxyPlace(ModelElement::Impl const& owner, meta::Property const& end) noexcept
    : owner(&owner), end(end.get()) {}

ProxyPlace::ProxyPlace(ReferenceCollection const& collection, std::size_t index) noexcept
    : owner(collection.getOwner()),
      end(collection.getCollectionProperty().get()),
      collection(&collection),
      index(index) {}

ModelElement ProxyResolution::elementFor(ProxyPlace const& place, ModelElement const& proxy,
                                         Road road) {
    if (proxy.isEmpty() || !proxy->isProxy()) return {};
    if (road == Road::Local && !proxy->getProxyId()->isLocal()) return {};
    auto const* model = modelFor(place, proxy);
    if (!model) return {};
    auto element = model->resolveProxy(proxy);
    if (!element) return {};

    auto const* owner = place.owner;
    bool const contains = place.collection && place.collection->isComposite();
    if (contains && asksContainment(road) && owner) {
        meta::Property const feature(place.end);
        if (element->peekModel() != model || !element->isContainedBy(owner, feature)) return {};
    }
    auto const* collection = place.collection;
    meta::Property::Impl const* farEnd =
        collection ? collection->getOpposite() : place.end->getOpposite().get();
    if (farEnd && !contains && asksFarEnd(road) && owner &&
        !holds(*element, meta::Property(farEnd), owner->This())) {
        return {};
    }
    if (collection && asksUnique(road) && collection->isHeldElsewhere(element, place.index)) {
        return {};
    }
    return element;
}

bool ProxyResolution::standsFor(ProxyPlace const& place, ModelElement const& proxy,
                                ModelElement const& element, Road road) {
    return element && !element->isProxy() && elementFor(place, proxy, road) == element;
}

bool ProxyResolution::waitsFor(ModelElement::Impl const& holder, meta::Property const& end,
                               ModelElement const& element) {
    if (!holder.isValid() || !element) return false;
    auto const value = holder.getPropertyValue(end, Tag::NO_PROXY_RESOLVE);
    if (end->isMany()) return value.getValue<ReferenceCollection&>().holdsProxyFor(element);
    return standsFor({holder, end}, value.getValue<ModelElement>(), element, Road::FarEnd);
}

bool ProxyResolution::holds(ModelElement::Impl const& holder, meta::Property const& end,
                            ModelElement const& element) {
    if (!holder.isValid() || !element) return false;
    auto const value = holder.getPropertyValue(end, Tag::NO_PROXY_RESOLVE);
    if (end->isMany()) {
        auto const& held = value.getValue<ReferenceCollection&>();
        return held.getGenericInterface()->genericContains(element) || held.holdsProxyFor(element);
    }
    auto const stored = value.getValue<ModelElement>();
    return stored == element || standsFor({holder, end}, stored, element, Road::FarEnd);
}

bool ProxyResolution::admits(ProxyPlace const& place, Road road) {
    auto const* owner = place.owner;
    if (!owner) return true;
    if (isExplicit(road)) {
        owner->checkChangeable();
        return true;
    }
    auto const* model = owner->peekModel();
    return model && model->acceptsChanges() &&
           (road != Road::Getter || model->getResolutionHoldCount() <= 0);
}

}  // namespace qz::zero
