// Which marshaler serves which meta type.
#pragma once

#include <platform/vk/marshaler.hpp>

#include <unordered_map>

namespace qz::zero::vk {

/// Usable during static initialisation and never destroyed. It starts with the marshalers of
/// "Real", "Boolean" and "QvArray", of the point (a 1x2 double: x, y) and of the rectangle (a 1x4
/// double: x, y, width, height).
class MetaMarshalerRegistry {
public:
    static MetaMarshalerRegistry& getInstance();

    /// Raises "CannotCastIncompatibleTypes" for a type that has none.
    std::shared_ptr<ValueMarshaler const> getPropertyMarshaler(meta::Type const& type) const;

    /// Replaces the marshaler that the type has, if any. Whoever has fetched that one keeps it.
    void add(meta::Type const& type, std::unique_ptr<ValueMarshaler> marshaler);
    void remove(meta::Type const& type) noexcept { marshalers_.erase(type); }

private:
    MetaMarshalerRegistry();

    std::unordered_map<meta::Type, std::shared_ptr<ValueMarshaler const>> marshalers_;
};

}  // namespace qz::zero::vk
