/*
 * Builds the example diagrams of a table and holds them against the counts in their rows, then
 * looks at a few examples more closely. The walk over a diagram goes down from blocks through
 * sides to connectors and, separately, from lines to connectors, so a relation that is set at one
 * end only shows up as a mismatch. The last two tests are about lifetime: a model ends with its
 * builder unless a handle to the model itself is still held.
 */
#include <tindrel/examples.hpp>

#include <gmock/gmock.h>

#include <boost/core/demangle.hpp>

#include <memory>

namespace {

using namespace Tindrel::model;
using namespace Tindrel::model::test;
using enum Direction;

// The result is the base class, so the instantiations for different examples share one function
// type and fit into one table.
template <class Example>
std::unique_ptr<ModelBuilder> make() {
    return std::make_unique<Example>();
}

// A line end is a connector seen from its line: a line between two connectors adds 1 to lines and
// 2 to lineEnds.
struct Counts {
    std::size_t blocks = 0, sides = 0, connectors = 0, lines = 0, lineEnds = 0;
};

struct Example {
    // A function rather than a finished builder, so that the table can be constexpr and a model
    // exists only while its row is tested.
    std::unique_ptr<ModelBuilder> (*make)();
    Counts counts;
};

// Connectors without a line make the third number larger than the fifth, as the 8 and 0 of
// MNoLines do. The fifth need not be twice the fourth: MGraphWalkingModel has 13 lines but 27
// ends, so at least one line there joins more than two connectors.
constexpr Example examples[] = {
    {make<MOneBlockPortOnAllSides>, {1, 4, 4, 0, 0}},
    {make<MNoLines>, {3, 3, 8, 0, 0}},
    {make<MBasicModelTwoBlocksHorizontal>, {2, 2, 2, 1, 2}},
    {make<MBasicModelTwoBlocksVertical>, {2, 2, 2, 1, 2}},
    {make<MFeedbackLoop>, {2, 2, 2, 1, 2}},
    {make<MThreeBlocksOneSideEach>, {3, 3, 4, 2, 4}},
    {make<MFourLineBundle>, {2, 2, 8, 4, 8}},
    {make<MFourLineBundleSmall>, {2, 2, 8, 4, 8}},
    {make<MBundleTestingModel>, {5, 5, 14, 6, 12}},
    {make<MMergeTwoBundles>, {3, 3, 6, 2, 4}},
    {make<MLargeGraphWalkBundleCrossingLines>, {2, 2, 23, 11, 22}},
    {make<MOneLineCanBeStraightenedOneLineCanNot>, {3, 3, 4, 2, 4}},
    {make<MUnconnectedPortMustMove>, {2, 2, 3, 1, 2}},
    {make<MUnconnectedAboveAndBelowOnBothSides>, {2, 2, 6, 1, 2}},
    {make<MMakeRoomInChannelAbove>, {2, 2, 3, 1, 2}},
    {make<MMakeRoomInChannelBelow>, {2, 2, 3, 1, 2}},
    {make<MMakeRoomInChannelAboveAndBelow>, {3, 3, 5, 2, 4}},
    {make<MChannelResizedFromAboveAndBelow>, {2, 2, 4, 1, 2}},
    {make<MChannelResizedWithAdjacentConnectedBundle>, {4, 4, 8, 3, 6}},
    {make<MBundlesAdjacentToResizedBundlesReprocessed>, {2, 2, 8, 1, 2}},
    {make<MConnectorCanNotMove>, {2, 2, 2, 1, 2}},
    {make<MConnectorCanNotMoveNotOnGrid>, {2, 2, 2, 1, 2}},
    {make<MThreeConnectorsCanNotMove>, {2, 2, 6, 3, 6}},
    {make<MThreeConnectorsCanNotMoveOneConnectorNotInChannel>, {2, 2, 6, 3, 6}},
    {make<MTwoBlockHasMoveablePortsOneDoesNot>, {3, 3, 4, 2, 4}},
    {make<MCrossingLinesAttachedToConnectorsCanNotMove>, {3, 3, 8, 4, 8}},
    {make<MMultiplePartiallyMoveableBundlesBetweenTwoBlocks>, {2, 2, 14, 6, 12}},
    {make<MMustShrinkChannelForPartiallyMoveableBundle>, {2, 2, 12, 1, 2}},
    {make<MBlockWithEdgeBuffers>, {3, 3, 6, 2, 4}},
    {make<MConnectorsCantBePlacedOn5pxGrid_OnSameSideInvalidated>, {2, 2, 27, 1, 2}},
    {make<MConnectorsCantBePlacedOn5pxGrid_OthersCanStraighten>, {3, 3, 8, 4, 8}},
    {make<MGraphWalkingModel>, {12, 18, 27, 13, 27}},
    {make<M_zefk31_Vehicle>, {27, 41, 84, 40, 84}},
};

void expectConsistent(Diagram const& diagram, Counts const& expected) {
    std::size_t sides = 0, connectors = 0, connected = 0, lineEnds = 0;
    for (Block const& block : diagram->getBlocks()) {
        EXPECT_EQ(block->container(), diagram);
        for (BlockSide const& side : block->getBlockSides()) {
            ++sides;
            EXPECT_EQ(side->getBlock(), block);
            for (Connector const& connector : side->getConnectors()) {
                ++connectors;
                if (connector->hasLine()) ++connected;
                EXPECT_EQ(connector->getBlockSide(), side);
            }
        }
    }
    for (Line const& line : diagram->getLines()) {
        EXPECT_EQ(line->container(), diagram);
        for (Connector const& connector : line->getConnectors()) {
            ++lineEnds;
            EXPECT_EQ(connector->getLine(), line);
        }
    }
    EXPECT_EQ(diagram->getBlocks().size(), expected.blocks);
    EXPECT_EQ(sides, expected.sides);
    EXPECT_EQ(connectors, expected.connectors);
    EXPECT_EQ(diagram->getLines().size(), expected.lines);
    EXPECT_EQ(lineEnds, expected.lineEnds);
    // Both numbers count the same links, once from the connectors and once from the lines. A
    // connector that named a line which does not list it would make the first one larger.
    EXPECT_EQ(connected, expected.lineEnds);
}

TEST(Examples, AllHaveTheirElementsAndAgreeAtBothEndsOfEveryRelation) {
    for (auto const& [make, counts] : examples) {
        auto const example = make();
        // Through a reference to the base, typeid yields the dynamic type, so a failure is traced
        // to the example and not to ModelBuilder.
        ModelBuilder const& builder = *example;
        SCOPED_TRACE(jxboost::core::demangle(typeid(builder).name()));
        expectConsistent(builder.getDiagram(), counts);
    }
}

TEST(Examples, RowsCarryPositionsMoveabilityAndEdgeBuffers) {
    // The builder is a temporary that is gone after this statement. The handle still keeps the
    // connector object, and its own values stay readable.
    auto const relative = MGraphWalkingModel().getConnector({2, South, 1});
    EXPECT_EQ(relative->getPosition(), 590);
    EXPECT_TRUE(relative->getIsMoveable());

    auto const absolute = M_zefk31_Vehicle().getConnector({22, West, 2});
    EXPECT_EQ(absolute->getPosition(), 75);
    EXPECT_FALSE(absolute->getIsMoveable());

    MBlockWithEdgeBuffers const buffered;
    EXPECT_EQ(buffered.getBlockSide({2, West})->getEdgeBuffer(), 0);
    EXPECT_EQ(buffered.getBlockSide({3, West})->getEdgeBuffer(), 12);
}

TEST(Examples, EachHasAModelOfItsOwnThatEndsWithIt) {
    auto example = make<MFeedbackLoop>();
    // A second instance of the same example, to show that ending the first leaves its model alone.
    MFeedbackLoop const twin;
    auto const line = example->getLine(1);
    auto const connector = example->getConnector({1, West, 1});

    example.reset();

    // A handle turns false once its element has ended with the model, even though the object
    // behind it lives on for as long as the handle does.
    EXPECT_FALSE(line);
    EXPECT_FALSE(connector);
    // The two referred to each other, and now nothing but these handles keeps them.
    EXPECT_EQ(line->getRefCount(), 1);
    EXPECT_EQ(connector->getRefCount(), 1);
    EXPECT_TRUE(twin.getLine(1));
}

TEST(Examples, AHandleToTheModelKeepsTheDiagramBeyondItsBuilder) {
    auto example = make<MFeedbackLoop>();
    auto const model = example->getModel();
    auto const diagram = example->getDiagram();

    example.reset();

    EXPECT_EQ(diagram->getModel(), model);
    expectConsistent(diagram, {2, 2, 2, 1, 2});
}

}  // namespace
