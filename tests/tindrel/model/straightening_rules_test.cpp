/*
 * Checks the values that lines, connector groups and bundles derive from their links: which block
 * sides they touch and whether they can move. Connectors are placed on sides, gathered into groups
 * and the groups into bundles; each level is then asked for what follows from the one below. A
 * group answers with its first connector, and a bundle combines the answers of its groups. Links
 * are changed between reads, so the answers must follow the current links. An empty BlockSide is
 * an answer of its own and differs from an empty set.
 */
#include <support/model_test.hpp>

namespace {

using namespace Tindrel::model;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Straightening : public support::ModelTest {
protected:
    // An empty `side` is allowed and gives a connector that is on no side.
    Connector connectorOn(BlockSide const& side, bool isMoveable = true) const {
        auto connector = make<Connector>();
        connector->setBlockSide(side);
        connector->setIsMoveable(isMoveable);
        return connector;
    }

    // Connectors are added in the order given, and the first decides the group's answers. Some
    // callers drop the returned handle; the bundle counts the group all the same.
    ConnectorGroup groupOf(std::vector<Connector> const& connectors, Bundle const& bundle = {}) {
        auto group = make<ConnectorGroup>();
        for (auto const& connector : connectors) group->getConnectorsMutable().add(connector);
        group->setBundle(bundle);
        return group;
    }

    BlockSide north = make<BlockSide>();
    BlockSide south = make<BlockSide>();
};

TEST_F(Straightening, ALineTouchesEachSideOnceAndNoSideOnce) {
    auto const line = make<Line>();
    EXPECT_THAT(line->getBlockSides(), IsEmpty());
    for (auto const& side : {north, north, south}) connectorOn(side)->setLine(line);
    EXPECT_THAT(line->getBlockSides(), UnorderedElementsAre(north, south));
    // Two connectors without a side add a single empty BlockSide. Whoever walks these sides must
    // expect that entry, while a line without connectors gives no entry.
    for (int i = 0; i < 2; ++i) connectorOn({})->setLine(line);
    EXPECT_THAT(line->getBlockSides(), UnorderedElementsAre(north, south, BlockSide()));
}

TEST_F(Straightening, TheFirstConnectorSpeaksForItsGroup) {
    auto const fixed = connectorOn(north, false), free = connectorOn(south);
    auto const group = groupOf({fixed, free, free});
    EXPECT_FALSE(group->getIsMoveable());
    EXPECT_EQ(group->getBlockSide(), north);

    // With `free` in front, both answers switch to it, though `fixed` is still in the group.
    group->getConnectorsMutable().insertAt(group->getConnectors().begin(), free);
    EXPECT_TRUE(group->getIsMoveable());
    EXPECT_EQ(group->getBlockSide(), south);

    // The first connector has lost its side, and the group does not fall back to north, the side
    // of `fixed` behind it.
    south->destroy();
    EXPECT_TRUE(group->getBlockSide().isEmpty());
}

TEST_F(Straightening, AGroupWithoutConnectorsIsNotMoveableAndOnNoSide) {
    auto const bundle = make<Bundle>();
    auto const group = groupOf({}, bundle);
    EXPECT_FALSE(group->getIsMoveable());
    EXPECT_TRUE(group->getBlockSide().isEmpty());
    EXPECT_EQ(bundle->getIsMoveable(), BundleMoveability::NotMoveable);
    // The one group without a side counts as an empty BlockSide, so the result has one entry; a
    // bundle without groups has none.
    EXPECT_THAT(bundle->getBlockSides(), UnorderedElementsAre(BlockSide()));
}

TEST_F(Straightening, ABundleCountsItsGroupsAndThoseThatCanMove) {
    using enum BundleMoveability;
    struct Case {
        // One entry per group: whether its only connector, and so the group, can move.
        std::vector<bool> groups;
        BundleMoveability moveability;
        bool isUnconnected, isConnected;
    };
    // Unconnected means exactly one group and connected exactly two, so with none or three both
    // are false and neither is the negation of the other. Moveable needs at least one group and
    // all of them moveable; {true, false, true} has two of three and is partial.
    Case const cases[] = {
        {{}, NotMoveable, false, false},
        {{true}, Moveable, true, false},
        {{false}, NotMoveable, true, false},
        {{true, true}, Moveable, false, true},
        {{true, false}, PartiallyMoveable, false, true},
        {{false, false}, NotMoveable, false, true},
        {{true, false, true}, PartiallyMoveable, false, false},
    };
    for (auto const& [groups, moveability, isUnconnected, isConnected] : cases) {
        SCOPED_TRACE(testing::PrintToString(groups));
        auto const bundle = make<Bundle>();
        for (bool const isMoveable : groups) groupOf({connectorOn(north, isMoveable)}, bundle);
        EXPECT_EQ(bundle->getIsMoveable(), moveability);
        EXPECT_EQ(bundle->getIsUnconnected(), isUnconnected);
        EXPECT_EQ(bundle->getIsConnected(), isConnected);
    }
}

TEST_F(Straightening, ABundleTouchesTheSidesOfItsFirstConnectors) {
    auto const bundle = make<Bundle>();
    EXPECT_THAT(bundle->getBlockSides(), IsEmpty());
    // Both groups have north first and south second, so south is not reported until a group starts
    // with it.
    for (int i = 0; i < 2; ++i) groupOf({connectorOn(north), connectorOn(south)}, bundle);
    EXPECT_THAT(bundle->getBlockSides(), UnorderedElementsAre(north));
    for (auto const& side : {south, BlockSide(), BlockSide()}) groupOf({connectorOn(side)}, bundle);
    EXPECT_THAT(bundle->getBlockSides(), UnorderedElementsAre(north, south, BlockSide()));
}

}  // namespace
