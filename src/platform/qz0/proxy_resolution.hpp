// How a proxy comes to be replaced by the element that it stands for: the one rule that every
// collection, every single end and the constellation go by.
#pragma once

#include <platform/qz0/model_element.hpp>

namespace qz::zero {

/// Where a proxy is held: one end of its owner, and in a sequence the entry's index.
struct ProxyPlace {
    /// A single end of `owner`.
    ProxyPlace(ModelElement::Impl const& owner, meta::Property const& end) noexcept;
    /// An entry of `collection`; `index` is that of a sequence's entry, and plays no part in a set.
    explicit ProxyPlace(ReferenceCollection const& collection,
                        std::size_t index = ModelElement::Impl::NO_INDEX) noexcept;

    ModelElement::Impl const* owner;  // null for a collection without one
    meta::Property::Impl const* end;  // null for a collection of no property
    ReferenceCollection const* collection = nullptr;
    std::size_t index = ModelElement::Impl::NO_INDEX;
};

/// Whether a proxy stands for an element, and the one step that puts the element in its place.
///
/// A proxy stands for the element of its uuid and class in its own model or, unless it is local,
/// in the oldest model of the constellation that has one; never for an element found by its uuid
/// alone. Each road then asks some of the following of that element:
///
/// | road    | asked by                                | contained | far end | unique | frozen  |
/// |---------|-----------------------------------------|-----------|---------|--------|---------|
/// | Getter  | a set's getter                          | yes       | holds   | yes    | nothing |
/// | Read    | reflection, sequence entry, single end  | yes       | holds   | yes    | nothing |
/// | FarEnd  | a far end that holds the owner, or will | yes       | no      | yes    | nothing |
/// | Entry   | a unique sequence telling entries apart | yes       | no      | no     | -       |
/// | Return  | an end that waits, when the element is  | yes       | room    | yes    | waits   |
/// |         | back (`link`)                           |           |         |        |         |
/// | All     | `resolveAll`                            | yes       | holds   | yes    | raises  |
/// | Local   | `resolveLocal` of a set, local proxies  | yes       | no      | yes    | raises  |
/// | Replace | `replaceProxy`, a single end's setter   | no        | no      | no     | raises  |
///
/// - Contained: in a collection that contains, only an element of the owner's model that the
///   owner already contains through the property. A read takes no element from another container
///   and gives none a container; `replaceProxy` moves the element in, as `add` does.
/// - Far end: in a two-way relation, "holds" takes only an element whose own end already holds the
///   owner, itself or through a proxy that stands for the owner by the road FarEnd; so the two ends
///   agree once the element has taken the proxy's place at this end alone. "Room" takes also one
///   whose own end is single and names nothing, which `link` then makes name the owner: a return
///   takes no element from another holder.
/// - Unique: in a unique sequence, only an element that no other entry holds. `replaceProxy`
///   refuses one with "CannotAddSecondObject" instead.
/// - Frozen: what the step does while the owner's model refuses changes, because it is frozen or an
///   observer is being told of a change. A getter also leaves the proxy while the model holds
///   resolution back. An explicit call raises "CannotModifyFrozenModel" before its first change. A
///   return waits while the element's model refuses the change, and links the element's end alone
///   while the owner's does.
class ProxyResolution {
public:
    enum class Road { Getter, Read, FarEnd, Entry, Return, All, Local, Replace };
    /// What `link` did.
    enum class Linked { No, Yes, Refused };

    /// The element that the proxy held at `place` stands for by `road`; empty when there is none,
    /// or when `proxy` is not a proxy. Changes nothing.
    static ModelElement elementFor(ProxyPlace const& place, ModelElement const& proxy, Road road);
    /// Whether `proxy` is a proxy held at `place` that stands for `element`, a valid element, by
    /// `road`. Changes nothing.
    static bool standsFor(ProxyPlace const& place, ModelElement const& proxy,
                          ModelElement const& element, Road road);
    /// Whether `end` of `holder` holds a proxy that stands for `element` by the road FarEnd: that
    /// is, whether it waits for the element. Changes nothing.
    static bool waitsFor(ModelElement::Impl const& holder, meta::Property const& end,
                         ModelElement const& element);
    /// Whether `end` of `holder` holds `element` itself.
    static bool holdsItself(ModelElement::Impl const& holder, meta::Property const& end,
                            ModelElement const& element);
    /// Whether `end` of `holder` holds `element`, itself or as one for which it waits.
    static bool holds(ModelElement::Impl const& holder, meta::Property const& end,
                      ModelElement const& element);
    /// Whether `end` of `holder` still holds `proxy`, or another proxy of its id: whether it still
    /// waits for what the proxy stands for. Changes nothing.
    static bool waitsWith(ModelElement::Impl const& holder, meta::Property const& end,
                          ModelElement const& proxy);

    /// Before a read by `road` meets the proxies at `place`: the returns that could not be linked
    /// when they happened are tried again, if the moment for it has come
    /// (`Model::Impl::retryReturns`).
    static void beforeRead(ProxyPlace const& place, Road road);

    /// The step: runs `put`, which puts an element in a proxy's place at `place` and answers
    /// whether it did, if the owner's model takes the change by `road` now. Otherwise a read
    /// answers false and an explicit road raises, before anything changes.
    template <class Put>
    static bool put(ProxyPlace const& place, Road road, Put const& put) {
        return admits(place, road) && put();
    }

    /// The step of a return: the element that `proxy`, held at `end` of `holder`, stands for by the
    /// road Return lists the holder at its own end, and takes the proxy's place at the holder's
    /// end. No when there is no such element, or the end no longer waits for it; Refused, with
    /// nothing changed, when the element's model does not take the change now. A holder whose model
    /// does not take the change keeps its proxy, which a read resolves once it does. Raises what an
    /// observer of the element's model raises.
    static Linked link(ModelElement::Impl& holder, meta::Property const& end,
                       ModelElement const& proxy);

private:
    static bool admits(ProxyPlace const& place, Road road);
};

}  // namespace qz::zero
