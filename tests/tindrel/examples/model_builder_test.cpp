/*
 * Feeds small descriptions of blocks and lines to a ModelBuilder and checks the diagram that comes
 * out. Elements are looked up by keys that count from 1: a block by its id, a side by block and
 * direction, a connector by block, direction and index on that side. A key that matches nothing
 * raises out_of_range with a message that names the element.
 */
#include <tindrel/examples/model_builder.hpp>

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

using namespace Tindrel::model;
using namespace Tindrel::model::test;
using enum Direction;
using jxboost::variant2::in_place_index;
using testing::UnorderedElementsAre;

constexpr diagram::RectTemplate<double> rect{5, 25, 100, 100};

// The last flag is false, so the position is absolute and the tests read back the very number they
// gave.
ConnectorInfo at(Direction side, double position) { return {side, position, true, false}; }

// Only the end of the message is compared, so what comes before the element's name may change
// freely.
auto Lacks(std::string const& element) {
    return testing::ThrowsMessage<std::out_of_range>(testing::EndsWith("no " + element));
}

TEST(ModelBuilder, NoDescriptionsGiveAnEmptyDiagram) {
    ModelBuilder const builder({}, {});
    EXPECT_TRUE(builder.getDiagram());
    // The one element is the diagram itself.
    EXPECT_EQ(builder.getModel()->getElementCount(), 1);
}

TEST(ModelBuilder, ARelativePositionCountsFromTheStartOfItsSide) {
    struct Case {
        ConnectorInfo info;
        double position;
    };
    // The rectangle starts at 5 horizontally and 25 vertically. A relative 10 therefore becomes 25
    // + 10 = 35 on the east side and 5 + 10 = 15 on the north side. NonCardinal adds nothing, and
    // neither does an absolute position.
    Case const cases[] = {
        {{East, 10, true, true}, 35},
        {{East, 10, true, false}, 10},
        {{North, 10, false, true}, 15},
        {{NonCardinal, 10, false, true}, 10},
    };
    for (auto const& [info, position] : cases) {
        ModelBuilder const builder({{rect, {info}}}, {});
        auto const connector = builder.getConnector({1, info.side, 1});
        EXPECT_EQ(connector->getPosition(), position);
        EXPECT_EQ(connector->getIsMoveable(), info.isMoveable);
        EXPECT_EQ(connector->getBlockSide()->getDirection(), info.side);
    }
}

class ThreeBlocks : public testing::Test {
protected:
    // Declared before the builder, which reads it during its own initialization. The two east
    // connectors of the first block have a west one between them and descend in position, so that
    // neither the neighbour nor sorting could pass for the order of description.
    std::vector<BlockInfo> const blocks{
        {rect, {at(East, 90), at(West, 50), at(East, 30)}, 12},
        {{200, 0, 50, 60}, {at(West, 20), at(West, 40)}},
        {rect, {}},
    };
    ModelBuilder const builder{
        blocks,
        {LineInfo({{2, West, 2}, {1, East, 1}}), LineInfo({{1, East, 2}, {2, West, 1}})},
    };
};

TEST_F(ThreeBlocks, ABlockHasJustTheSidesOfItsConnectorsAllWithItsEdgeBuffer) {
    auto const east = builder.getBlockSide({1, East});
    auto const west = builder.getBlockSide({1, West});
    EXPECT_THAT(builder.getBlock(1)->getBlockSides(), UnorderedElementsAre(east, west));
    EXPECT_FALSE(builder.getBlock(3)->hasBlockSides());

    EXPECT_EQ(east->getEdgeBuffer(), 12);
    EXPECT_EQ(west->getEdgeBuffer(), 12);
    EXPECT_EQ(builder.getBlockSide({2, West})->getEdgeBuffer(), 0);
}

// The index counts along one side only: 30 is the third connector described for block 1, but its
// second on the east side.
TEST_F(ThreeBlocks, IdsAndIndicesFollowTheOrderOfDescription) {
    EXPECT_EQ(builder.getBlock(2)->getRect(), blocks[1].rect);
    EXPECT_EQ(builder.getConnector({1, East, 1})->getPosition(), 90);
    EXPECT_EQ(builder.getConnector({1, West, 1})->getPosition(), 50);
    EXPECT_EQ(builder.getConnector({1, East, 2})->getPosition(), 30);
    EXPECT_THAT(builder.getLine(1)->getConnectors(),
                UnorderedElementsAre(builder.getConnector({1, East, 1}),
                                     builder.getConnector({2, West, 2})));
}

TEST_F(ThreeBlocks, ASpecifierNamesAnyElementAndTellsBlockIdsFromLineIds) {
    EXPECT_EQ(builder.getElement(DiagramSpecifier{}), builder.getDiagram());
    // Block and line ids are both plain numbers, so the place in the variant has to be given: 2 at
    // index 1 is a block, 2 at index 4 is a line.
    EXPECT_EQ(builder.getElement(ElementSpecifier(in_place_index<1>, 2)), builder.getBlock(2));
    EXPECT_EQ(builder.getElement(SideKey{1, West}), builder.getBlockSide({1, West}));
    EXPECT_EQ(builder.getElement(ConnectorKey{1, East, 2}), builder.getConnector({1, East, 2}));
    EXPECT_EQ(builder.getElement(ElementSpecifier(in_place_index<4>, 2)), builder.getLine(2));
}

TEST_F(ThreeBlocks, LookingUpWhatWasNotBuiltNamesIt) {
    std::pair<ElementSpecifier, char const*> const cases[] = {
        {ElementSpecifier(in_place_index<1>, 0), "block 0"},
        {SideKey{2, East}, "block side (2, East)"},
        {SideKey{2, Direction{9}}, "block side (2, 9)"},
        {ConnectorKey{1, East, 3}, "connector (1, East, 3)"},
        {ElementSpecifier(in_place_index<4>, 3), "line 3"},
    };
    for (auto const& missing : cases) {
        EXPECT_THAT([&] { builder.getElement(missing.first); }, Lacks(missing.second));
    }
}

// The first end is linked by the time the second fails, a cycle for the leak sanitizer to watch.
TEST_F(ThreeBlocks, ALineToAConnectorThatNoBlockDescribesIsRefused) {
    // Block 3 exists but has no connectors, so its north side was not built either.
    LineInfo const line({{1, East, 1}, {3, North, 1}});
    EXPECT_THAT([&] { ModelBuilder(blocks, {line}); }, Lacks("connector (3, North, 1)"));
}

}  // namespace
