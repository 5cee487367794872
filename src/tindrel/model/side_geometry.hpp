// Where the edges of a rectangle lie, by direction: the rules from which the derived coordinates of
// sides and connectors follow. Inline, since a straightening reads those coordinates over and over.
#pragma once

#include <platform/plexary/geometry.hpp>
#include <tindrel/metamodel/enumerations.hpp>

namespace Tindrel::model {

/// Whether positions along an edge of this direction are x coordinates.
constexpr bool isHorizontal(Direction direction) noexcept {
    return direction == Direction::North || direction == Direction::South;
}
/// Whether positions along an edge of this direction are y coordinates.
constexpr bool isVertical(Direction direction) noexcept {
    return direction == Direction::East || direction == Direction::West;
}

/// Where an edge of a rectangle begins and ends along its own axis; 0 unless it is cardinal.
constexpr double getSideStart(Direction direction,
                              diagram::RectTemplate<double> const& rect) noexcept {
    return isHorizontal(direction) ? rect.x : isVertical(direction) ? rect.y : 0;
}
constexpr double getSideEnd(Direction direction,
                            diagram::RectTemplate<double> const& rect) noexcept {
    if (isHorizontal(direction)) return rect.x + rect.width;
    return isVertical(direction) ? rect.y + rect.height : 0;
}

/// Where an edge of a rectangle lies across its own axis; 0 unless it is cardinal.
constexpr double getSideOffset(Direction direction,
                               diagram::RectTemplate<double> const& rect) noexcept {
    switch (direction) {
        case Direction::North:
            return rect.y;
        case Direction::East:
            return rect.x + rect.width;
        case Direction::South:
            return rect.y + rect.height;
        case Direction::West:
            return rect.x;
        default:
            return 0;
    }
}

/// The point at `position` along an edge of a rectangle, in diagram coordinates; (0, 0) unless the
/// edge is cardinal.
constexpr diagram::PointTemplate<double> getSidePoint(Direction direction,
                                                      diagram::RectTemplate<double> const& rect,
                                                      double position) noexcept {
    auto const offset = getSideOffset(direction, rect);
    if (isHorizontal(direction)) return {position, offset};
    if (isVertical(direction)) return {offset, position};
    return {};
}

}  // namespace Tindrel::model
