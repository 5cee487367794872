// How a reference names an element that is not at hand.
#pragma once

#include <platform/foundation/boost.hpp>

#include <boost/optional/optional.hpp>

#include <functional>
#include <string>

namespace qz::zero {

struct ElementId {
    std::u16string className;  ///< qualified
    std::u16string uuid;       ///< in canonical form

    bool operator==(ElementId const&) const = default;
};

struct ProxyId {
    ElementId element;
    /// Present for a reference into another model. Without it the element is sought only in the
    /// proxy's own model.
    jxboost::optional<std::u16string> constellation;

    bool isLocal() const noexcept { return !constellation; }
    bool operator==(ProxyId const&) const = default;
};

}  // namespace qz::zero

template <>
struct std::hash<qz::zero::ProxyId> {
    std::size_t operator()(qz::zero::ProxyId const& id) const;
};
