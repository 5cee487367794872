// The data of the examples. The number before a row is the id of its block or line.
#include <tindrel/examples/diagrams.hpp>

#include <initializer_list>

namespace Tindrel::model::test {
namespace {

using enum Direction;

// These four names stand in for the two adjacent `bool` parameters of `ConnectorInfo`. Moveability
// comes first, then the origin of the position. The compiler accepts them in either order: `{East,
// 5, absolute, moveable}` would compile and mean a fixed connector with a relative position.
constexpr bool moveable = true;
constexpr bool fixed = false;
// A relative position is added to the start of the block's side. On a block whose y is 25, an East
// connector at 10 lies at y 35.
constexpr bool relative = true;
// An absolute position is already a diagram coordinate: y on an East or West side, x on a North or
// South side. It has to be kept within the block's span by hand, because changing the rectangle in
// a row doesn't shift it.
constexpr bool absolute = false;

/// Owns nothing, unlike a `BlockInfo`, so that a table of them compiles to data instead of code
/// that builds and unwinds a vector for each row.
struct BlockRow {
    // The values are x, y, width and height, and y grows toward South. `{200, -25, 100, 100}`
    // therefore spans x 200 to 300 and y -25 to 75.
    diagram::RectTemplate<double> rect;
    // The order of the entries matters, since a `ConnectorKey` counts them separately for each
    // side: after two East entries, the first West entry is still West 1. The list only refers to
    // an array that lives as long as the table expression, so a row must not be kept after the
    // call that reads it.
    std::initializer_list<ConnectorInfo> connectors;
    // Rows that leave this out get 0, which matches the default of `BlockInfo`.
    double edgeBuffer = 0;
};

using LineRow = std::initializer_list<ConnectorKey>;

// Turns rows into owning descriptions in the same order, which is what gives each block its id.
// The numbers written before the rows are not checked by anything here: a row inserted in the
// middle shifts the id of every later block, and the keys in `lines` must be renumbered to match.
std::vector<BlockInfo> blocks(std::initializer_list<BlockRow> rows) {
    std::vector<BlockInfo> infos;
    // Passing `row.connectors` converts the list to a temporary vector, which `BlockInfo` then
    // copies. After that the result no longer depends on the arrays behind the table.
    for (auto const& row : rows) infos.emplace_back(row.rect, row.connectors, row.edgeBuffer);
    return infos;
}

// Does the same for lines, whose ids also follow from the order of the rows. `lines({})` gives an
// empty vector, for a diagram without lines.
std::vector<LineInfo> lines(std::initializer_list<LineRow> rows) {
    std::vector<LineInfo> infos;
    // `emplace_back` calls the `LineInfo` constructor directly, so the list needs just one
    // implicit conversion, to a `std::set`. `push_back(row)` would need two in a row and would not
    // compile. The set sorts the keys and drops repeated ones, so the order of the ends within a
    // row carries no meaning.
    for (auto const& row : rows) infos.emplace_back(row);
    return infos;
}

}  // namespace

// clang-format off

MOneBlockPortOnAllSides::MOneBlockPortOnAllSides() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 0, 100, 100},
                 {{East, 50, moveable, relative}, {South, 50, moveable, relative},
                  {West, 50, moveable, relative}, {North, 50, moveable, relative}}},
    }),
    lines({})) {}

// The three blocks equal blocks 1 to 3 of `MBundleTestingModel`, but here every connector is left
// unconnected. The connectors at 0 and 300 sit exactly on the ends of sides that are 300 long.
MNoLines::MNoLines() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 0, 100, 300},
                 {{East, 0, moveable, relative}, {East, 100, moveable, relative},
                  {East, 200, moveable, relative}, {East, 300, moveable, relative}}},
        /* 2 */ {{400, 0, 100, 300},
                 {{West, 0, moveable, relative}, {West, 100, moveable, relative},
                  {West, 300, moveable, relative}}},
        /* 3 */ {{200, 150, 100, 100}, {{West, 50, moveable, relative}}},
    }),
    lines({})) {}

// The line runs from y 25 + 10 = 35 to y -25 + 90 = 65. The facing sides share y 25 to 75 and both
// ends lie inside that range, so moving either end, or both, can make the line level.
MBasicModelTwoBlocksHorizontal::MBasicModelTwoBlocksHorizontal() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 25, 100, 100},    {{East, 10, moveable, relative}}},
        /* 2 */ {{200, -25, 100, 100}, {{West, 90, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
    })) {}

// This is not the horizontal model with its axes swapped, because the offsets of the blocks are
// exchanged. The ends lie at x -25 + 10 = -15 and x 25 + 90 = 115, both outside the shared range
// of 25 to 75. A straight line needs each end to move by at least 40.
MBasicModelTwoBlocksVertical::MBasicModelTwoBlocksVertical() : ModelBuilder(
    blocks({
        /* 1 */ {{-25, 0, 100, 100},  {{South, 10, moveable, relative}}},
        /* 2 */ {{25, 200, 100, 100}, {{North, 90, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, South, 1}, {2, North, 1}},
    })) {}

// The rectangles and positions are those of `MBasicModelTwoBlocksHorizontal`, but the connectors
// are on the outer sides, at x 0 and x 300. The ends still lie at y 35 and 65, yet they face away
// from each other, so the line has to lead around the blocks.
MFeedbackLoop::MFeedbackLoop() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 25, 100, 100},    {{West, 10, moveable, relative}}},
        /* 2 */ {{200, -25, 100, 100}, {{East, 90, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, West, 1}, {2, East, 1}},
    })) {}

MThreeBlocksOneSideEach::MThreeBlocksOneSideEach() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 0, 100, 200},
                 {{East, 50, moveable, relative}, {East, 125, moveable, relative}}},
        /* 2 */ {{200, 0, 100, 100}, {{West, 50, moveable, relative}}},
        /* 3 */ {{400, 0, 100, 200}, {{West, 175, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
        /* 2 */ {{1, East, 2}, {3, West, 1}},
    })) {}

// The East ends lie at y 35, 45, 55 and 65 and the West ends at -15, -5, 5 and 15. Each line thus
// rises by 50, and as the order is the same on both sides, no two need to cross. The sides share y
// 25 to 75, which holds the East ends but none of the West ends.
MFourLineBundle::MFourLineBundle() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 25, 100, 100},
                 {{East, 10, moveable, relative}, {East, 20, moveable, relative},
                  {East, 30, moveable, relative}, {East, 40, moveable, relative}}},
        /* 2 */ {{200, -25, 100, 100},
                 {{West, 10, moveable, relative}, {West, 20, moveable, relative},
                  {West, 30, moveable, relative}, {West, 40, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
        /* 2 */ {{1, East, 2}, {2, West, 2}},
        /* 3 */ {{1, East, 3}, {2, West, 3}},
        /* 4 */ {{1, East, 4}, {2, West, 4}},
    })) {}

// Has the same lines as `MFourLineBundle` on sides of 35, with connectors 5 apart. The East ends
// lie at y 15 to 30 and the West ends at 5 to 20, a difference of 10 for each line. The sides
// share just y 5 to 30, and all eight ends are already within it.
MFourLineBundleSmall::MFourLineBundleSmall() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 5, 35, 35},
                 {{East, 10, moveable, relative}, {East, 15, moveable, relative},
                  {East, 20, moveable, relative}, {East, 25, moveable, relative}}},
        /* 2 */ {{200, -5, 35, 35},
                 {{West, 10, moveable, relative}, {West, 15, moveable, relative},
                  {West, 20, moveable, relative}, {West, 25, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
        /* 2 */ {{1, East, 2}, {2, West, 2}},
        /* 3 */ {{1, East, 3}, {2, West, 3}},
        /* 4 */ {{1, East, 4}, {2, West, 4}},
    })) {}

MBundleTestingModel::MBundleTestingModel() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 0, 100, 300},
                 {{East, 0, moveable, relative}, {East, 100, moveable, relative},
                  {East, 200, moveable, relative}, {East, 300, moveable, relative}}},
        /* 2 */ {{400, 0, 100, 300},
                 {{West, 0, moveable, relative}, {West, 100, moveable, relative},
                  {West, 300, moveable, relative}}},
        /* 3 */ {{200, 150, 100, 100}, {{West, 50, moveable, relative}}},
        /* 4 */ {{0, 500, 100, 300},
                 {{East, 0, moveable, relative}, {East, 100, moveable, relative},
                  {East, 200, moveable, relative}, {East, 300, moveable, relative}}},
        /* 5 */ {{200, 500, 100, 300},
                 {{West, 200, moveable, relative}, {West, 300, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
        /* 2 */ {{1, East, 2}, {2, West, 2}},
        /* 3 */ {{1, East, 3}, {3, West, 1}},
        /* 4 */ {{1, East, 4}, {2, West, 3}},
        /* 5 */ {{4, East, 3}, {5, West, 1}},
        /* 6 */ {{4, East, 4}, {5, West, 2}},
    })) {}

MMergeTwoBundles::MMergeTwoBundles() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 0, 50, 80},
                 {{East, 25, moveable, relative}, {East, 40, moveable, relative},
                  {East, 55, moveable, relative}, {East, 70, moveable, relative}}},
        /* 2 */ {{100, 0, 50, 25},  {{West, 10, moveable, relative}}},
        /* 3 */ {{175, 85, 50, 25}, {{West, 10, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
        /* 2 */ {{1, East, 3}, {3, West, 1}},
    })) {}

MLargeGraphWalkBundleCrossingLines::MLargeGraphWalkBundleCrossingLines() : ModelBuilder(
    blocks({
        /*  1 */ {{0, 0, 100, 150},
                  {{East, 10, moveable, relative}, {East, 20, moveable, relative},
                   {East, 30, moveable, relative}, {East, 40, moveable, relative},
                   {East, 50, moveable, relative}, {East, 60, moveable, relative},
                   {East, 70, moveable, relative}, {East, 80, moveable, relative},
                   {East, 90, moveable, relative}, {East, 100, moveable, relative},
                   {East, 120, moveable, relative}}},
        /*  2 */ {{200, 0, 100, 150},
                  {{West, 40, moveable, relative}, {West, 50, moveable, relative},
                   {West, 60, moveable, relative}, {West, 20, moveable, relative},
                   {West, 30, moveable, relative}, {West, 10, moveable, relative},
                   {West, 80, moveable, relative}, {West, 70, moveable, relative},
                   {West, 100, moveable, relative}, {West, 90, moveable, relative},
                   {West, 120, moveable, relative}, {West, 110, moveable, relative}}},
    }),
    lines({
        /*  1 */ {{1, East, 1}, {2, West, 1}},
        /*  2 */ {{1, East, 2}, {2, West, 2}},
        /*  3 */ {{1, East, 3}, {2, West, 3}},
        /*  4 */ {{1, East, 4}, {2, West, 4}},
        /*  5 */ {{1, East, 5}, {2, West, 5}},
        /*  6 */ {{1, East, 6}, {2, West, 6}},
        /*  7 */ {{1, East, 7}, {2, West, 7}},
        /*  8 */ {{1, East, 8}, {2, West, 8}},
        /*  9 */ {{1, East, 9}, {2, West, 9}},
        /* 10 */ {{1, East, 10}, {2, West, 10}},
        /* 11 */ {{1, East, 11}, {2, West, 11}},
    })) {}

MOneLineCanBeStraightenedOneLineCanNot::MOneLineCanBeStraightenedOneLineCanNot() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 0, 50, 65},    {{East, 30, moveable, relative}}},
        /* 2 */ {{100, 40, 50, 30}, {{East, 15, moveable, relative}}},
        /* 3 */ {{210, 0, 50, 95},
                 {{West, 15, moveable, relative}, {West, 30, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {3, West, 2}},
        /* 2 */ {{2, East, 1}, {3, West, 1}},
    })) {}

// The line goes from y 45 to y 10, with the unconnected West 2 at 20 in between. Block 1 covers
// just y 35 to 55, so the line can be level only if West 1 moves to at least 35, beyond where West
// 2 starts.
MUnconnectedPortMustMove::MUnconnectedPortMustMove() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 35, 50, 20},  {{East, 10, moveable, relative}}},
        /* 2 */ {{100, 0, 50, 75},
                 {{West, 10, moveable, relative}, {West, 20, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
    })) {}

// The East connectors lie at y 35, 40 and 45 and the West ones at 55, 60 and 65. The line joins
// the middle ones, 40 to 60, so each of its ends has an unconnected neighbour 5 away on either
// side.
MUnconnectedAboveAndBelowOnBothSides::MUnconnectedAboveAndBelowOnBothSides() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 25, 100, 100},
                 {{East, 10, moveable, relative}, {East, 15, moveable, relative},
                  {East, 20, moveable, relative}}},
        /* 2 */ {{200, -25, 100, 100},
                 {{West, 80, moveable, relative}, {West, 85, moveable, relative},
                  {West, 90, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 2}, {2, West, 2}},
    })) {}

// The line goes from y 25 to 45, and the unconnected East 2 lies below it at 70. The blocks are
// the same as in `MMakeRoomInChannelBelow`, so a change to one table probably belongs in the other
// too.
MMakeRoomInChannelAbove::MMakeRoomInChannelAbove() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 0, 50, 80},
                 {{East, 25, moveable, relative}, {East, 70, moveable, relative}}},
        /* 2 */ {{100, 0, 50, 80}, {{West, 45, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
    })) {}

// Differs from `MMakeRoomInChannelAbove` just in the index that the line names. East 2 makes it go
// from y 70 to 45, which leaves the unconnected East 1 above it, at 25.
MMakeRoomInChannelBelow::MMakeRoomInChannelBelow() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 0, 50, 80},
                 {{East, 25, moveable, relative}, {East, 70, moveable, relative}}},
        /* 2 */ {{100, 0, 50, 80}, {{West, 45, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 2}, {2, West, 1}},
    })) {}

MMakeRoomInChannelAboveAndBelow::MMakeRoomInChannelAboveAndBelow() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 0, 50, 80},
                 {{East, 25, moveable, relative}, {East, 60, moveable, relative},
                  {East, 70, moveable, relative}}},
        /* 2 */ {{100, 0, 50, 45},  {{West, 10, moveable, relative}}},
        /* 3 */ {{100, 45, 50, 45}, {{West, 10, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
        /* 2 */ {{1, East, 3}, {3, West, 1}},
    })) {}

// The line goes from y 55 to 45. On block 1 it has an unconnected connector on each side, East 1
// at 15 and East 3 at 70, which is why it names index 2.
MChannelResizedFromAboveAndBelow::MChannelResizedFromAboveAndBelow() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 0, 50, 80},
                 {{East, 15, moveable, relative}, {East, 55, moveable, relative},
                  {East, 70, moveable, relative}}},
        /* 2 */ {{100, 0, 50, 80}, {{West, 45, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 2}, {2, West, 1}},
    })) {}

MChannelResizedWithAdjacentConnectedBundle::MChannelResizedWithAdjacentConnectedBundle()
: ModelBuilder(
    blocks({
        /* 1 */ {{235, 264, 100, 42}, {{East, 285, moveable, absolute}}},
        /* 2 */ {{235, 54, 100, 42},  {{East, 75, moveable, absolute}}},
        /* 3 */ {{355, 124, 95, 132},
                 {{East, 145, moveable, absolute}, {East, 190, moveable, absolute},
                  {East, 235, moveable, absolute}}},
        /* 4 */ {{515, 65, 75, 280},
                 {{West, 110, moveable, absolute}, {West, 205, moveable, absolute},
                  {West, 300, moveable, absolute}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {4, West, 3}},
        /* 2 */ {{2, East, 1}, {4, West, 1}},
        /* 3 */ {{3, East, 2}, {4, West, 2}},
    })) {}

// Block 1 and the line's heights, y 55 to 45, are those of `MChannelResizedFromAboveAndBelow`.
// Block 2 starts at y -35, so its West 3 lies at -35 + 80 = 45. It also has unconnected pairs
// above, at -20 and -10, and below, at 95 and 105, which are what sets this diagram apart.
MBundlesAdjacentToResizedBundlesReprocessed::MBundlesAdjacentToResizedBundlesReprocessed()
: ModelBuilder(
    blocks({
        /* 1 */ {{0, 0, 50, 80},
                 {{East, 15, moveable, relative}, {East, 55, moveable, relative},
                  {East, 70, moveable, relative}}},
        /* 2 */ {{100, -35, 50, 150},
                 {{West, 15, moveable, relative}, {West, 25, moveable, relative},
                  {West, 80, moveable, relative}, {West, 130, moveable, relative},
                  {West, 140, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 2}, {2, West, 3}},
    })) {}

// The West end is fixed at y -20 + 90 = 70, so just the East end, at 35, can make the line level.
// Block 1 covers y 25 to 125, which leaves room for it to reach 70.
MConnectorCanNotMove::MConnectorCanNotMove() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 25, 100, 100},    {{East, 10, moveable, relative}}},
        /* 2 */ {{200, -20, 100, 100}, {{West, 90, fixed, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
    })) {}

// Like `MConnectorCanNotMove`, except that the fixed end lies at y -20 + 91 = 71. That isn't a
// multiple of 5, so a level line needs the moveable end at 71 as well.
MConnectorCanNotMoveNotOnGrid::MConnectorCanNotMoveNotOnGrid() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 25, 100, 100},    {{East, 10, moveable, relative}}},
        /* 2 */ {{200, -20, 100, 100}, {{West, 91, fixed, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
    })) {}

MThreeConnectorsCanNotMove::MThreeConnectorsCanNotMove() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 25, 100, 100},
                 {{East, 10, moveable, relative}, {East, 15, moveable, relative},
                  {East, 20, moveable, relative}}},
        /* 2 */ {{200, -20, 100, 100},
                 {{West, 55, fixed, relative}, {West, 80, fixed, relative},
                  {West, 90, fixed, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
        /* 2 */ {{1, East, 2}, {2, West, 2}},
        /* 3 */ {{1, East, 3}, {2, West, 3}},
    })) {}

MThreeConnectorsCanNotMoveOneConnectorNotInChannel::
MThreeConnectorsCanNotMoveOneConnectorNotInChannel()
: ModelBuilder(
    blocks({
        /* 1 */ {{0, 25, 100, 100},
                 {{East, 10, moveable, relative}, {East, 15, moveable, relative},
                  {East, 20, moveable, relative}}},
        /* 2 */ {{200, -20, 100, 100},
                 {{West, 10, fixed, relative}, {West, 80, fixed, relative},
                  {West, 90, fixed, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
        /* 2 */ {{1, East, 2}, {2, West, 2}},
        /* 3 */ {{1, East, 3}, {2, West, 3}},
    })) {}

MTwoBlockHasMoveablePortsOneDoesNot::MTwoBlockHasMoveablePortsOneDoesNot() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 40, 50, 65},   {{East, 15, moveable, relative}}},
        /* 2 */ {{100, 40, 50, 35}, {{East, 5, fixed, relative}}},
        /* 3 */ {{210, 0, 50, 95},
                 {{West, 15, moveable, relative}, {West, 30, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {3, West, 2}},
        /* 2 */ {{2, East, 1}, {3, West, 1}},
    })) {}

MCrossingLinesAttachedToConnectorsCanNotMove::MCrossingLinesAttachedToConnectorsCanNotMove()
: ModelBuilder(
    blocks({
        /* 1 */ {{0, 40, 50, 90},   {{East, 15, moveable, relative}}},
        /* 2 */ {{100, 40, 50, 60},
                 {{East, 10, fixed, relative}, {East, 25, fixed, relative},
                  {East, 40, fixed, relative}}},
        /* 3 */ {{210, 0, 50, 130},
                 {{West, 25, moveable, relative}, {West, 55, moveable, relative},
                  {West, 85, moveable, relative}, {West, 115, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {3, West, 4}},
        /* 2 */ {{2, East, 1}, {3, West, 2}},
        /* 3 */ {{2, East, 2}, {3, West, 1}},
        /* 4 */ {{2, East, 3}, {3, West, 3}},
    })) {}

// Block 1 is the one on the right, so its West side faces the fixed East side of block 2. On both
// blocks the topmost connector, at y 75, is listed last and so has the highest index. From top to
// bottom the lines are 6, 1, 2, 3, 4 and 5, in the same order on both sides. East 2 and East 5, at
// 145 and 250, are unconnected, which is why the indices of a line's two ends drift apart.
MMultiplePartiallyMoveableBundlesBetweenTwoBlocks::
MMultiplePartiallyMoveableBundlesBetweenTwoBlocks()
: ModelBuilder(
    blocks({
        /* 1 */ {{375, 52, 100, 296},
                 {{West, 125, moveable, absolute}, {West, 175, moveable, absolute},
                  {West, 225, moveable, absolute}, {West, 275, moveable, absolute},
                  {West, 325, moveable, absolute}, {West, 75, moveable, absolute}}},
        /* 2 */ {{80, 49, 100, 297},
                 {{East, 110, fixed, absolute}, {East, 145, fixed, absolute},
                  {East, 180, fixed, absolute}, {East, 215, fixed, absolute},
                  {East, 250, fixed, absolute}, {East, 285, fixed, absolute},
                  {East, 320, fixed, absolute}, {East, 75, fixed, absolute}}},
    }),
    lines({
        /* 1 */ {{1, West, 1}, {2, East, 1}},
        /* 2 */ {{1, West, 2}, {2, East, 3}},
        /* 3 */ {{1, West, 3}, {2, East, 4}},
        /* 4 */ {{1, West, 4}, {2, East, 6}},
        /* 5 */ {{1, West, 5}, {2, East, 7}},
        /* 6 */ {{1, West, 6}, {2, East, 8}},
    })) {}

// The fixed end lies at y 115 and the moveable one at 100. Ten unconnected connectors follow it at
// steps of 10, so a level line would put West 1 at 115, between where West 2 and West 3 start, at
// 110 and 120.
MMustShrinkChannelForPartiallyMoveableBundle::MMustShrinkChannelForPartiallyMoveableBundle()
: ModelBuilder(
    blocks({
        /* 1 */ {{0, 4, 130, 222},    {{East, 115, fixed, absolute}}},
        /* 2 */ {{265, 77, 140, 146},
                 {{West, 100, moveable, absolute}, {West, 110, moveable, absolute},
                  {West, 120, moveable, absolute}, {West, 130, moveable, absolute},
                  {West, 140, moveable, absolute}, {West, 150, moveable, absolute},
                  {West, 160, moveable, absolute}, {West, 170, moveable, absolute},
                  {West, 180, moveable, absolute}, {West, 190, moveable, absolute},
                  {West, 200, moveable, absolute}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
    })) {}

MBlockWithEdgeBuffers::MBlockWithEdgeBuffers() : ModelBuilder(
    blocks({
        /* 1 */ {{0, 30, 50, 80},
                 {{East, 25, moveable, relative}, {East, 40, moveable, relative},
                  {East, 55, moveable, relative}, {East, 70, moveable, relative}}},
        /* 2 */ {{100, 0, 50, 40},   {{West, 10, moveable, relative}}},
        /* 3 */ {{175, 100, 50, 40}, {{West, 20, moveable, relative}}, /*edgeBuffer=*/12},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
        /* 2 */ {{1, East, 4}, {3, West, 1}},
    })) {}

// Block 1 has 26 connectors, 1 apart, from y 35 to 60. Its side covers y 25 to 125, which holds 21
// multiples of 5 counting both ends, so they can't all have one of their own. The line joins the
// topmost, at 35, to y 65, with the other 25 unconnected in between.
MConnectorsCantBePlacedOn5pxGrid_OnSameSideInvalidated::
MConnectorsCantBePlacedOn5pxGrid_OnSameSideInvalidated()
: ModelBuilder(
    blocks({
        /* 1 */ {{0, 25, 100, 100},
                 {{East, 10, moveable, relative}, {East, 11, moveable, relative},
                  {East, 12, moveable, relative}, {East, 13, moveable, relative},
                  {East, 14, moveable, relative}, {East, 15, moveable, relative},
                  {East, 16, moveable, relative}, {East, 17, moveable, relative},
                  {East, 18, moveable, relative}, {East, 19, moveable, relative},
                  {East, 20, moveable, relative}, {East, 21, moveable, relative},
                  {East, 22, moveable, relative}, {East, 23, moveable, relative},
                  {East, 24, moveable, relative}, {East, 25, moveable, relative},
                  {East, 26, moveable, relative}, {East, 27, moveable, relative},
                  {East, 28, moveable, relative}, {East, 29, moveable, relative},
                  {East, 30, moveable, relative}, {East, 31, moveable, relative},
                  {East, 32, moveable, relative}, {East, 33, moveable, relative},
                  {East, 34, moveable, relative}, {East, 35, moveable, relative}}},
        /* 2 */ {{200, -25, 100, 100}, {{West, 90, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
    })) {}

MConnectorsCantBePlacedOn5pxGrid_OthersCanStraighten::
MConnectorsCantBePlacedOn5pxGrid_OthersCanStraighten()
: ModelBuilder(
    blocks({
        /* 1 */ {{0, 0, 10, 3},
                 {{East, 0, moveable, relative}, {East, 1, moveable, relative},
                  {East, 2, moveable, relative}}},
        /* 2 */ {{200, 0, 10, 100},
                 {{West, 0, moveable, relative}, {West, 5, moveable, relative},
                  {West, 10, moveable, relative}, {West, 30, moveable, relative}}},
        /* 3 */ {{0, 50, 10, 20},   {{East, 10, moveable, relative}}},
    }),
    lines({
        /* 1 */ {{1, East, 1}, {2, West, 1}},
        /* 2 */ {{1, East, 2}, {2, West, 2}},
        /* 3 */ {{1, East, 3}, {2, West, 3}},
        /* 4 */ {{2, West, 4}, {3, East, 1}},
    })) {}

MGraphWalkingModel::MGraphWalkingModel() : ModelBuilder(
    blocks({
        /*  1 */ {{10, 40, 100, 40},
                  {{East, 15, moveable, relative}, {East, 35, moveable, relative}}},
        /*  2 */ {{440, 80, 200, 120},
                  {{West, 25, moveable, relative}, {West, 95, moveable, relative},
                   {East, 25, moveable, relative}, {South, 150, moveable, relative},
                   {South, 40, moveable, relative}}},
        /*  3 */ {{440, 10, 100, 40},  {{West, 25, moveable, relative}}},
        /*  4 */ {{260, 150, 100, 40},
                  {{East, 25, moveable, relative}, {West, 15, moveable, relative},
                   {West, 35, moveable, relative}}},
        /*  5 */ {{150, 10, 200, 120},
                  {{West, 45, moveable, relative}, {West, 65, moveable, relative},
                   {East, 25, moveable, relative}, {East, 95, moveable, relative}}},
        /*  6 */ {{690, 80, 100, 40},  {{West, 25, moveable, relative}}},
        /*  7 */ {{690, 140, 100, 40}, {{West, 25, moveable, relative}}},
        /*  8 */ {{690, 210, 100, 40},
                  {{West, 15, moveable, relative}, {West, 35, moveable, relative},
                   {East, 15, moveable, relative}, {East, 35, moveable, relative}}},
        /*  9 */ {{10, 210, 100, 40},
                  {{East, 15, moveable, relative}, {East, 35, moveable, relative},
                   {West, 25, moveable, relative}}},
        /* 10 */ {{10, 150, 100, 40},  {{East, 15, moveable, relative}}},
        /* 11 */ {{860, 210, 160, 40}, {{NonCardinal, 15, moveable, absolute}}},
        /* 12 */ {{440, 300, 90, 30},  {{North, 40, moveable, relative}}},
    }),
    lines({
        /*  1 */ {{1, East, 1}, {5, West, 1}},
        /*  2 */ {{1, East, 2}, {5, West, 2}},
        /*  3 */ {{3, West, 1}, {5, East, 1}},
        /*  4 */ {{2, West, 1}, {5, East, 2}},
        /*  5 */ {{2, West, 2}, {4, East, 1}},
        /*  6 */ {{2, East, 1}, {6, West, 1}, {7, West, 1}},
        /*  7 */ {{2, South, 1}, {8, West, 1}},
        /*  8 */ {{4, West, 2}, {9, East, 1}},
        /*  9 */ {{8, West, 2}, {9, East, 2}},
        /* 10 */ {{4, West, 1}, {10, East, 1}},
        /* 11 */ {{8, East, 2}, {9, West, 1}},
        /* 12 */ {{8, East, 1}, {11, NonCardinal, 1}},
        /* 13 */ {{2, South, 2}, {12, North, 1}},
    })) {}

M_zefk31_Vehicle::M_zefk31_Vehicle() : ModelBuilder(
    blocks({
        /*  1 */ {{15, 383, 30, 14},    {{East, 390, fixed, absolute}}},
        /*  2 */ {{235, 265, 65, 20},   {{West, 275, fixed, absolute}}},
        /*  3 */ {{235, 295, 65, 20},   {{West, 305, fixed, absolute}}},
        /*  4 */ {{235, 510, 65, 20},   {{West, 520, fixed, absolute}}},
        /*  5 */ {{25, 240, 10, 10},    {{East, 245, fixed, absolute}}},
        /*  6 */ {{25, 270, 10, 10},    {{East, 275, fixed, absolute}}},
        /*  7 */ {{25, 460, 10, 10},    {{East, 465, fixed, absolute}}},
        /*  8 */ {{25, 490, 10, 10},    {{East, 495, fixed, absolute}}},
        /*  9 */ {{330, 230, 30, 30},
                  {{East, 245, fixed, absolute}, {South, 345, fixed, absolute},
                   {West, 245, fixed, absolute}, {NonCardinal, 0, fixed, absolute}}},
        /* 10 */ {{425, 123, 10, 244},
                  {{East, 185, moveable, absolute}, {East, 305, moveable, absolute},
                   {West, 245, moveable, absolute}}},
        /* 11 */ {{425, 95, 10, 10},    {{East, 100, fixed, absolute}}},
        /* 12 */ {{480, 170, 30, 30},
                  {{North, 495, fixed, absolute}, {East, 185, fixed, absolute},
                   {West, 185, fixed, absolute}}},
        /* 13 */ {{485, 389, 65, 32},
                  {{East, 405, fixed, absolute}, {West, 405, fixed, absolute}}},
        /* 14 */ {{530, 124, 175, 242},
                  {{East, 135, fixed, absolute}, {East, 155, fixed, absolute},
                   {East, 175, fixed, absolute}, {East, 195, fixed, absolute},
                   {East, 215, fixed, absolute}, {East, 235, fixed, absolute},
                   {East, 255, fixed, absolute}, {East, 275, fixed, absolute},
                   {East, 295, fixed, absolute}, {East, 315, fixed, absolute},
                   {East, 335, fixed, absolute}, {East, 355, fixed, absolute},
                   {West, 185, fixed, absolute}, {West, 305, fixed, absolute}}},
        /* 15 */ {{605, 520, 75, 20},   {{East, 530, fixed, absolute}}},
        /* 16 */ {{605, 640, 75, 20},   {{East, 650, fixed, absolute}}},
        /* 17 */ {{605, 675, 75, 20},   {{East, 685, fixed, absolute}}},
        /* 18 */ {{725, 345, 20, 20},   {{West, 355, fixed, absolute}}},
        /* 19 */ {{730, 285, 20, 20},   {{West, 295, fixed, absolute}}},
        /* 20 */ {{765, 245, 20, 20},   {{West, 255, fixed, absolute}}},
        /* 21 */ {{775, 416, 10, 223},
                  {{East, 440, moveable, absolute}, {East, 475, moveable, absolute},
                   {East, 510, moveable, absolute}, {East, 545, moveable, absolute},
                   {East, 580, moveable, absolute}, {East, 615, moveable, absolute},
                   {West, 530, moveable, absolute}}},
        /* 22 */ {{780, 60, 80, 55},
                  {{East, 90, fixed, absolute}, {West, 100, fixed, absolute},
                   {West, 75, fixed, absolute}}},
        /* 23 */ {{895, 79, 15, 617},
                  {{East, 390, moveable, absolute}, {West, 125, moveable, absolute},
                   {West, 160, moveable, absolute}, {West, 195, moveable, absolute},
                   {West, 230, moveable, absolute}, {West, 265, moveable, absolute},
                   {West, 300, moveable, absolute}, {West, 335, moveable, absolute},
                   {West, 370, moveable, absolute}, {West, 405, moveable, absolute},
                   {West, 440, moveable, absolute}, {West, 475, moveable, absolute},
                   {West, 510, moveable, absolute}, {West, 545, moveable, absolute},
                   {West, 580, moveable, absolute}, {West, 615, moveable, absolute},
                   {West, 650, moveable, absolute}, {West, 685, moveable, absolute},
                   {West, 90, moveable, absolute}}},
        /* 24 */ {{90, 230, 85, 90},
                  {{East, 245, fixed, absolute}, {East, 275, fixed, absolute},
                   {East, 305, fixed, absolute}, {West, 245, fixed, absolute},
                   {West, 275, fixed, absolute}, {West, 305, fixed, absolute}}},
        /* 25 */ {{90, 346, 85, 88},
                  {{East, 390, fixed, absolute}, {West, 390, fixed, absolute}}},
        /* 26 */ {{90, 451, 85, 88},
                  {{East, 475, fixed, absolute}, {East, 520, fixed, absolute},
                   {West, 465, fixed, absolute}, {West, 495, fixed, absolute},
                   {West, 525, fixed, absolute}}},
        /* 27 */ {{990, 383, 30, 14},   {{West, 390, fixed, absolute}}},
    }),
    lines({
        /*  1 */ {{1, East, 1}, {25, West, 1}},
        /*  2 */ {{10, East, 1}, {12, West, 1}, {13, West, 1}},
        /*  3 */ {{10, East, 2}, {14, West, 2}},
        /*  4 */ {{9, East, 1}, {10, West, 1}},
        /*  5 */ {{11, East, 1}, {12, North, 1}},
        /*  6 */ {{12, East, 1}, {14, West, 1}},
        /*  7 */ {{13, East, 1}, {23, West, 9}},
        /*  8 */ {{14, East, 10}, {23, West, 7}},
        /*  9 */ {{14, East, 11}, {23, West, 8}},
        /* 10 */ {{14, East, 12}, {18, West, 1}},
        /* 11 */ {{14, East, 1}, {23, West, 1}},
        /* 12 */ {{14, East, 2}, {23, West, 2}},
        /* 13 */ {{14, East, 3}, {22, West, 1}},
        /* 14 */ {{14, East, 4}, {23, West, 3}},
        /* 15 */ {{14, East, 5}, {23, West, 4}},
        /* 16 */ {{14, East, 6}, {23, West, 5}},
        /* 17 */ {{14, East, 7}, {20, West, 1}},
        /* 18 */ {{14, East, 8}, {23, West, 6}},
        /* 19 */ {{14, East, 9}, {19, West, 1}},
        /* 20 */ {{15, East, 1}, {21, West, 1}},
        /* 21 */ {{16, East, 1}, {23, West, 16}},
        /* 22 */ {{17, East, 1}, {23, West, 17}},
        /* 23 */ {{2, West, 1}, {24, East, 2}},
        /* 24 */ {{21, East, 1}, {23, West, 10}},
        /* 25 */ {{21, East, 2}, {23, West, 11}},
        /* 26 */ {{21, East, 3}, {23, West, 12}},
        /* 27 */ {{21, East, 4}, {23, West, 13}},
        /* 28 */ {{21, East, 5}, {23, West, 14}},
        /* 29 */ {{21, East, 6}, {23, West, 15}},
        /* 30 */ {{22, East, 1}, {23, West, 18}},
        /* 31 */ {{5, East, 1}, {22, West, 2}, {24, West, 1}},
        /* 32 */ {{23, East, 1}, {24, West, 3}, {26, West, 3}, {27, West, 1}},
        /* 33 */ {{9, West, 1}, {24, East, 1}},
        /* 34 */ {{3, West, 1}, {24, East, 3}},
        /* 35 */ {{6, East, 1}, {24, West, 2}},
        /* 36 */ {{9, NonCardinal, 1}, {25, East, 1}},
        /* 37 */ {{9, South, 1}, {26, East, 1}},
        /* 38 */ {{4, West, 1}, {26, East, 2}},
        /* 39 */ {{7, East, 1}, {26, West, 1}},
        /* 40 */ {{8, East, 1}, {26, West, 2}},
    })) {}

// clang-format on

}  // namespace Tindrel::model::test
