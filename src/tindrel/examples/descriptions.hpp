// Plain values that describe a diagram to a `ModelBuilder`, and that name its elements. Ids and
// indices count from 1, in the order of description.
#pragma once

#include <platform/foundation/boost.hpp>
#include <platform/plexary/geometry.hpp>
#include <tindrel/metamodel/enumerations.hpp>

#include <boost/variant2/variant.hpp>

#include <cstdint>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace Tindrel::model::test {

using BlockId = std::uint64_t;
using LineId = std::uint64_t;
using SideKey = std::pair<BlockId, Direction>;
/// Ends with the connector's index on its side, which has nothing to do with its position.
using ConnectorKey = std::tuple<BlockId, Direction, std::uint64_t>;

/// Names the diagram itself.
struct DiagramSpecifier {};

/// Names any element. The two kinds of id have one type, so they are given by position:
/// `ElementSpecifier(jxboost::variant2::in_place_index<4>, 2)` is line 2.
using ElementSpecifier =
    jxboost::variant2::variant<DiagramSpecifier, BlockId, SideKey, ConnectorKey, LineId>;

struct ConnectorInfo {
    constexpr ConnectorInfo(Direction const& side, double const& position, bool isMoveable,
                            bool isPositionRelative) noexcept
        : side(side),
          position(position),
          isMoveable(isMoveable),
          isPositionRelative(isPositionRelative) {}

    Direction side;
    double position;
    bool isMoveable;
    /// Whether `position` counts from the start of the side instead of the diagram's origin.
    bool isPositionRelative;
};

/// A block gets just the sides that its connectors name, all with the same edge buffer.
struct BlockInfo {
    BlockInfo(diagram::RectTemplate<double> const& rect,
              std::vector<ConnectorInfo> const& connectorInfos, double edgeBuffer = 0)
        : rect(rect), connectorInfos(connectorInfos), edgeBuffer(edgeBuffer) {}

    diagram::RectTemplate<double> rect;
    std::vector<ConnectorInfo> connectorInfos;
    double edgeBuffer;
};

/// A connector that several lines name ends up on the last of them.
struct LineInfo {
    LineInfo(std::set<ConnectorKey> const& connectorKeys) : connectorKeys(connectorKeys) {}

    std::set<ConnectorKey> connectorKeys;
};

}  // namespace Tindrel::model::test
