// The enumerations of the model, and what lets reflection carry their values.
#pragma once

#include <platform/qz0/value_traits.hpp>

#include <cstdint>
#include <string_view>

namespace Tindrel::model {

/// Which edge of its block a side is. y grows downwards, so `North` is the top edge.
enum class Direction : std::int32_t { North, East, South, West, NonCardinal };

/// How many of a bundle's connector groups can move: none, some or all.
enum class BundleMoveability : std::int32_t { NotMoveable, PartiallyMoveable, Moveable };

}  // namespace Tindrel::model

template <>
struct qz::zero::EnumTraits<Tindrel::model::Direction> {
    static constexpr std::u16string_view qualifiedName = u"model.Direction";
};

template <>
struct qz::zero::EnumTraits<Tindrel::model::BundleMoveability> {
    static constexpr std::u16string_view qualifiedName = u"model.BundleMoveability";
};
