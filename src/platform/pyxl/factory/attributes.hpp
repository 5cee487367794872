// The attribute words of methods and properties.
#pragma once

#include <platform/pyxl/member_info.hpp>

#include <cstdint>

namespace pyxl::factory {

struct Attributes {
    constexpr bool has(std::uint32_t flag) const noexcept { return (word & flag) != 0; }

    /// An access takes three bits in a row: nobody, the own class, subclasses. The own class wins
    /// over subclasses, and these over nobody.
    constexpr Access accessFrom(std::uint32_t nobody) const noexcept {
        if (has(nobody << 1)) return Access::ownClass;
        if (has(nobody << 2)) return Access::subclasses;
        return has(nobody) ? Access::nobody : Access::everyone;
    }

    std::uint32_t word = 0;
};

struct MethodAttributes : Attributes {
    static constexpr std::uint32_t unlocked = 1U << 0;
    static constexpr std::uint32_t hidden = 1U << 1;
    static constexpr std::uint32_t sealed = 1U << 2;
    static constexpr std::uint32_t isStatic = 1U << 3;
    static constexpr std::uint32_t abstract = 1U << 4;
    static constexpr std::uint32_t destructible = 1U << 5;
    static constexpr std::uint32_t calledByNobody = 1U << 6;
    static constexpr std::uint32_t overridesAllSignatures = 1U << 9;
    /// Keeps a `MethodImpl` from being static.
    static constexpr std::uint32_t keepNonStatic = 1U << 12;

    constexpr MethodAttributes(std::uint32_t flags = 0) noexcept : Attributes{flags} {}
};

struct PropertyAttributes : Attributes {
    static constexpr std::uint32_t unlocked = 1U << 0;
    static constexpr std::uint32_t hidden = 1U << 1;
    static constexpr std::uint32_t dependent = 1U << 13;
    static constexpr std::uint32_t readByNobody = 1U << 20;
    static constexpr std::uint32_t setByNobody = 1U << 23;

    constexpr PropertyAttributes(std::uint32_t flags = 0) noexcept : Attributes{flags} {}
};

}  // namespace pyxl::factory
