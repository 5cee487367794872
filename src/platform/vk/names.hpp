// The names under which the host knows the framework's types, and two helpers that every part of
// the binding uses.
#pragma once

#include <platform/pyxl/array.hpp>
#include <platform/qz0/meta/type.hpp>

namespace qz::zero::vk {

inline constexpr char const* setClassName = "qz.zero.Set";
inline constexpr char const* sequenceClassName = "qz.zero.Sequence";
inline constexpr char const* mapClassName = "qz.zero.Map";
inline constexpr char const* multimapClassName = "qz.zero.Multimap";

/// As in "Tindrel.model.Block".
inline std::string const& hostNameOf(meta::Type const& type) { return type->getDottedName(); }

/// Null and the empty text give the empty name.
inline pyxl::Name internName(char const* text) {
    return text ? pyxl::internal::makeInterned(text) : pyxl::Name();
}
inline pyxl::Name internName(std::string_view text) { return pyxl::internal::makeInterned(text); }

inline std::size_t numberOfElements(qvArray const* array) noexcept { return array->size(); }

}  // namespace qz::zero::vk
