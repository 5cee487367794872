/*
 * Decides whether the element that a model finds for a proxy may take the proxy's place, and links
 * an element that has come back. `elementFor` holds the rule: the model looks the element up, then
 * the road, through the small predicates below, selects which tests of containment, far end and
 * uniqueness it must pass. The questions about an end read it through `ask`, which resolves
 * nothing, so asking leaves the model as it was. `link` combines these parts: it finds the proxy's
 * place, asks for the element, checks that the element's model takes changes, and only then writes
 * both ends.
 */
#include <platform/qz0/proxy_resolution.hpp>

#include <platform/qz0/collection.hpp>
#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/model.hpp>

#include <optional>

namespace qz::zero {
namespace {

using Road = ProxyResolution::Road;
using Tag = ModelElement::Impl::Tag;

bool asksContainment(Road road) noexcept { return road != Road::Replace; }
// FarEnd has to stay out of this list: the far end may itself be looking for the owner through a
// proxy by that road, and the two ends would go on asking each other.
bool asksFarEnd(Road road) noexcept {
    return road == Road::Getter || road == Road::Read || road == Road::All;
}
bool asksRoom(Road road) noexcept { return road == Road::Return; }
bool asksUnique(Road road) noexcept { return road != Road::Entry && road != Road::Replace; }
bool isExplicit(Road road) noexcept {
    return road == Road::All || road == Road::Local || road == Road::Replace;
}

/// The model that the owner's proxies are resolved from: a collection without an owner uses that
/// of the proxy.
Model::Impl const* modelFor(ProxyPlace const& place, ModelElement const& proxy) noexcept {
    return place.owner ? place.owner->peekModel() : proxy->peekModel();
}

/// Asks `single` of what a single end holds, or `many` of its collection, read without resolving.
template <class Single, class Many>
auto ask(ModelElement::Impl const& holder, meta::Property const& end, Single const& single,
         Many const& many) -> decltype(single(ModelElement())) {
    // An invalid holder gives the empty answer of whatever type `single` returns: false, or no
    // place.
    if (!holder.isValid()) return {};
    // Without the tag the read could itself replace the proxy that the question is about.
    auto const value = holder.getPropertyValue(end, Tag::NO_PROXY_RESOLVE);
    if (end->isMany()) return many(value.getValue<ReferenceCollection&>());
    return single(value.getValue<ModelElement>());
}

/// The place of `end` of `holder`, if the end holds `proxy` or another proxy of its id: the
/// collection of an end that is one.
std::optional<ProxyPlace> placeHolding(ModelElement::Impl const& holder, meta::Property const& end,
                                       ModelElement const& proxy) {
    // Read without a test, so `proxy` must be a proxy with an id, here and in the callers
    // `waitsWith` and `link`.
    auto const& id = *proxy->peekProxyId();
    return ask(
        holder, end,
        [&](ModelElement const& stored) -> std::optional<ProxyPlace> {
            // Two proxy objects may name the same element, so an equal id counts as much as
            // identity.
            bool const isOfId = stored == proxy || (!stored.isEmpty() && stored->isProxy() &&
                                                    *stored->peekProxyId() == id);
            if (!isOfId) return std::nullopt;
            return ProxyPlace(holder, end);
        },
        [&](ReferenceCollection const& held) -> std::optional<ProxyPlace> {
            if (!held.holdsProxyOf(id)) return std::nullopt;
            // Which entry matched is not recorded: `index` stays NO_INDEX, and that is what
            // `elementFor` hands to `isHeldElsewhere`.
            return ProxyPlace(held);
        });
}

}  // namespace

// Both constructors keep bare pointers, so a place must not outlive the holder, property or
// collection it was made from.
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
    // Turned down before the lookup, so that `resolveLocal` never reaches into another model.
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
    // A collection is asked itself, since its `end` may be null; a single end has no collection,
    // and `place.end` must then be set.
    meta::Property::Impl const* farEnd =
        collection ? collection->getOpposite() : place.end->getOpposite().get();
    // Containment has its own test above, and without an owner there is nobody for the far end to
    // name.
    if (farEnd && !contains && owner) {
        meta::Property const end(farEnd);
        if (asksFarEnd(road) && !owner->_inverseContainsThis(element.get(), end)) return {};
        // If the element's single end already names another holder, it has a value but does not
        // contain the owner, so the result is empty. An end with no value passes, as does one that
        // already names the owner, and an end that is many has room in any case.
        if (asksRoom(road) && !end->isMany() && element->hasPropertyValue(end) &&
            !owner->_inverseContainsThis(element.get(), end)) {
            return {};
        }
    }
    if (collection && asksUnique(road) && collection->isHeldElsewhere(element, place.index)) {
        return {};
    }
    return element;
}

bool ProxyResolution::standsFor(ProxyPlace const& place, ModelElement const& proxy,
                                ModelElement const& element, Road road) {
    // Without the first test an empty `element` would equal the empty result for a proxy that
    // resolves to nothing, and the answer would be true.
    return element && !element->isProxy() && elementFor(place, proxy, road) == element;
}

bool ProxyResolution::waitsFor(ModelElement::Impl const& holder, meta::Property const& end,
                               ModelElement const& element) {
    return element &&
           ask(
               holder, end,
               [&](ModelElement const& stored) {
                   // FarEnd leaves the element's own end out of account, so this can be asked
                   // while that end does not name the holder yet.
                   return standsFor({holder, end}, stored, element, Road::FarEnd);
               },
               [&](ReferenceCollection const& held) { return held.holdsProxyFor(element); });
}

bool ProxyResolution::holdsItself(ModelElement::Impl const& holder, meta::Property const& end,
                                  ModelElement const& element) {
    // Without this test an empty single end would count as holding an empty element.
    return element &&
           ask(
               holder, end, [&](ModelElement const& stored) { return stored == element; },
               [&](ReferenceCollection const& held) { return held.hasEntry(element); });
}

bool ProxyResolution::holds(ModelElement::Impl const& holder, meta::Property const& end,
                            ModelElement const& element) {
    // Identity goes first, so a proxy is looked up only when the end does not hold the element
    // itself.
    return holdsItself(holder, end, element) || waitsFor(holder, end, element);
}

bool ProxyResolution::waitsWith(ModelElement::Impl const& holder, meta::Property const& end,
                                ModelElement const& proxy) {
    return placeHolding(holder, end, proxy).has_value();
}

auto ProxyResolution::link(ModelElement::Impl& holder, meta::Property const& end,
                           ModelElement const& proxy) -> Linked {
    // The end holds a proxy of the note's id, which stands for the element by a road that asks
    // more than FarEnd does: so it waits for the element.
    auto const place = placeHolding(holder, end, proxy);
    auto const element = place ? elementFor(*place, proxy, Road::Return) : ModelElement();
    if (!element) return Linked::No;
    auto const& farEnd = end->getOpposite();
    if (!admits({*element, farEnd}, Road::Return)) return Linked::Refused;
    // The element's end names the holder before the proxy gives way, so the far end already agrees
    // when the element enters the holder's end. An exception from either step leaves before
    // `commit`.
    auto change = element->beginQuietChange();
    holder._inverseAddThis(element.get(), farEnd, false);  // which a far end that holds it skips
    holder.inverseContainsProxyTo(element, end);
    change.commit();
    return Linked::Yes;
}

void ProxyResolution::beforeRead(ProxyPlace const& place, Road road) {
    // The retry may link ends and so change the model, which the roads that only ask a question
    // must not do.
    if (road != Road::Getter && road != Road::Read) return;
    if (auto* const model = place.owner ? place.owner->peekModel() : nullptr) model->retryReturns();
}

bool ProxyResolution::admits(ProxyPlace const& place, Road road) {
    auto const* owner = place.owner;
    if (!owner) return true;
    if (isExplicit(road)) {
        // Raises if the model refuses, so reaching the next line means that the change is
        // accepted.
        owner->checkChangeable();
        return true;
    }
    auto const* model = owner->peekModel();
    // An owner without a model takes no change by these roads. The hold count concerns the getter
    // alone: at 1 a getter leaves the proxy, while Read and Return still go ahead.
    return model && model->acceptsChanges() &&
           (road != Road::Getter || model->getResolutionHoldCount() <= 0);
}

}  // namespace qz::zero
