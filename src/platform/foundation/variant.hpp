// A `std::variant` that survives a failed copy.
#pragma once

#include <variant>

namespace foundation {

/// When all alternatives are strings, vectors or trivial, libstdc++ 12 runs the destructor of an
/// alternative whose copy has thrown. Copying the alternative first and moving it in avoids that.
template <class... Alternatives>
struct Variant : std::variant<Alternatives...> {
    using Base = std::variant<Alternatives...>;
    using Base::Base;

    Variant() = default;
    Variant(Variant const& other)
        : Base(std::visit([](auto copy) -> Base { return copy; }, other)) {}
    Variant(Variant&&) noexcept = default;
    Variant& operator=(Variant const&) = default;
    Variant& operator=(Variant&&) noexcept = default;
    ~Variant() = default;
};

}  // namespace foundation
