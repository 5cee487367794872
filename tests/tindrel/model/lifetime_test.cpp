// Creating and destroying elements, and the end of a model.

#include "scene.hpp"

namespace {

using namespace Tindrel::model;
using namespace scene;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Takes elements into the scene's model and out of it again, by destroying them, by abandoning the
// transaction or by dropping the model, and checks what remains. The tests work on the scene's
// shared handles, which can still be asked for validity, contents and reference counts after their
// elements have gone. invalid() gives the handles of such elements in the order of elements(), so
// expected lists must keep that order. Destruction that must not affect later steps runs inside
// abandon().
class Lifetime : public SceneTest {
protected:
    std::vector<ModelElement> invalid() const {
        auto all = elements();
        std::erase_if(all, [](auto const& element) { return element->isValid(); });
        return all;
    }
};

TEST_F(Lifetime, CreationIsAnnouncedAndTheModelKeepsTheElement) {
    auto const uuid = qz::zero::ElementImpl::generateNewUuid();
    EXPECT_THAT(announcedBy([&] { Block::create(model, uuid); }),
                ElementsAre("begin", "created Block", "commit"));
    auto const found = Block::narrow(model->findElement(uuid));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->This(), found);
    EXPECT_EQ(found->getModel(), model);
}

TEST_F(Lifetime, DestroyingTakesTheContentsAlongAndCanBeAbandoned) {
    // Each row pairs an element with all that must go with it, itself included. A line does not go
    // with a block: the connector that joins them is contained in the block's side and merely
    // refers to the line.
    std::pair<ModelElement, std::vector<ModelElement>> const cases[] = {
        {diagram, {diagram, block, side, connector, line}},
        {obstruction, {obstruction}},
        {block, {block, side, connector}},
        {side, {side, connector}},
        {connector, {connector}},
        {line, {line}},
        {bundle, {bundle, group}},
        {group, {group}},
        {channel, {channel}},
        {problem, {problem}},
    };
    auto const before = state();
    for (auto const& row : cases) {
        SCOPED_TRACE(nameOf(row.first->getMetaClass()));
        abandon([&] {
            row.first->destroy();
            EXPECT_EQ(invalid(), row.second);
            EXPECT_EQ(model->getElementCount(), before.size() - row.second.size());
            for (auto const& gone : row.second) {
                EXPECT_TRUE(model->findElement(gone->getUuid()).isEmpty());
                EXPECT_TRUE(gone->isTopLevel());
                EXPECT_THAT(State(gone).collections, Each(IsEmpty()));
            }
        });
        EXPECT_EQ(state(), before);
        // The lookup by uuid must lead to the original element again, not to an equal one.
        EXPECT_EQ(model->findElement(row.first->getUuid()), row.first);
    }
}

TEST_F(Lifetime, ADiagramDestroysItsBlocksBeforeItsLines) {
    auto events = announcedBy([&] { diagram->destroy(); });
    std::erase_if(events, [](auto const& event) { return !event.starts_with("destroying"); });
    EXPECT_THAT(events,
                ElementsAre("destroying Diagram", "destroying Block", "destroying BlockSide",
                            "destroying Connector", "destroying Line"));
}

TEST_F(Lifetime, TwoWayRelationsLoseADestroyedElementAndOneWayReferencesKeepIt) {
    abandon([&] {
        line->destroy();
        EXPECT_TRUE(connector->getLine().isEmpty());
        EXPECT_EQ(connector->getBlockSide(), side);
        EXPECT_FALSE(diagram->hasLines());
        EXPECT_TRUE(problem->getLines().contains(line));
    });
    // This time for good. The connector goes with its side, which is why line loses it, while the
    // group and the problem refer one way and keep their entries.
    side->destroy();
    EXPECT_FALSE(block->hasBlockSides() || line->hasConnectors());
    EXPECT_THAT(group->getConnectors(), ElementsAre(connector));
    EXPECT_THAT(problem->getElementsToStraighten(), ElementsAre(side));
}

TEST_F(Lifetime, AProxyAmongTheContentsIsLeftAlone) {
    auto const absent = proxy<BlockSide>();
    block->getBlockSidesMutable().add(absent);
    block->destroy();
    EXPECT_TRUE(absent);
}

TEST_F(Lifetime, TheUuidOfADestroyedElementCanBeUsedAgain) {
    abandon([&] {
        channel->destroy();
        // The uuid is free at once, even for an element of another class, and the channel regains
        // it when the creation is undone.
        auto const successor = Line::create(model, channel->getUuid());
        EXPECT_EQ(model->findElement(channel->getUuid()), successor);
    });
    EXPECT_EQ(model->findElement(channel->getUuid()), channel);
}

TEST_F(Lifetime, TheHookIsToldOfEachCollectionInOrderWhileItIsStillFull) {
    // Static so that the hook's lambda can reach it without a capture. It outlives the test and is
    // therefore cleared first.
    static std::vector<std::string> told;
    told.clear();
    qz::zero::ElementImpl::m_callback = [](auto const& element, auto const& collection) {
        EXPECT_EQ(&element, collection.getOwner());
        EXPECT_FALSE(collection.empty());
        told.push_back(nameOf(collection.getCollectionProperty()));
    };
    diagram->invalidate();
    connector->invalidate();
    // The hook is a static member and would otherwise go on writing to told in later tests.
    qz::zero::ElementImpl::m_callback = nullptr;
    EXPECT_THAT(told, ElementsAre("model.Diagram.Blocks", "model.Diagram.Lines"));
}

TEST_F(Lifetime, WhatIsDestroyedOrAbandonedIsFreed) {
    BlockSideToOrderedBundlesMap map;
    map.addOrderedBundlesForBlockSide(side, {bundle});
    problem->setBlockSideToOrderedBundlesMap(map);
    // The assignment in the argument empties the local map too. Otherwise the map could still hold
    // side and bundle, and the counts below would be too high.
    problem->setBlockSideToOrderedBundlesMap(map = {});
    problem->destroy();
    bundle->destroy();
    diagram->destroy();
    for (auto const& gone : invalid()) EXPECT_EQ(gone->getRefCount(), 2);  // ours and the list's

    abandon([&] {
        side = make<BlockSide>();
        line = make<Line>();
        connector = side->createIntoConnectors(Connector::Builder(), {});
        connector->setLine(line);
    });
    // Five went with the diagram, two with the bundle, and the problem makes eight. The new side,
    // line and connector count in place of the old ones, because their creation was abandoned.
    EXPECT_EQ(invalid().size(), 8U);
    for (auto const& gone : invalid()) EXPECT_EQ(gone->getRefCount(), 2);
}

TEST_F(Lifetime, DroppingTheModelInvalidatesAndUnlinksEverything) {
    auto const absent = proxy<Line>();
    // No handle of this connector is kept here. It must release the proxy when its model goes,
    // which the count of 1 below shows.
    make<Connector>()->setLine(absent);
    // Holds the third reference to line, besides the fixture's and the list's, and must still find
    // the handle once the line is invalid.
    std::unordered_set<Line> const lines{line};
    model = {};

    EXPECT_EQ(invalid(), elements());
    for (auto const& gone : elements()) {
        EXPECT_EQ(gone->getRefCount(), gone == line ? 3 : 2) << nameOf(gone->getMetaClass());
        EXPECT_TRUE(gone->getModel().isEmpty());
    }
    EXPECT_FALSE(absent);
    EXPECT_EQ(absent->getRefCount(), 1);
    EXPECT_TRUE(lines.contains(line));
    EXPECT_EQ(block->getRect().width, 100);
    EXPECT_THAT(block->getBlockSides(), IsEmpty());
}

}  // namespace
