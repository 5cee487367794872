/*
 * Exercises the rules a model keeps for its elements: which uuids and containers it accepts, what
 * a freeze blocks, and when dropped models go. The tests start from the fixture's empty model and
 * add siblings to its constellation where a second model is needed. Refused calls run inside
 * lambdas so that the matcher can catch their message, and later reads show that the refusal left
 * the state alone.
 */
#include <support/model_test.hpp>

#include <platform/qz0/meta/package.hpp>

namespace {

using namespace Tindrel::model;
using qz::zero::FindElementBehavior;
using qz::zero::Model;
using qz::zero::meta::Package;
using support::Raises;
using Models = support::ModelTest;

TEST_F(Models, OwnTheirElementsAndFindThemByUuid) {
    auto const uuid = make<Block>()->getUuid();
    auto const block = model->findElement(uuid);
    ASSERT_TRUE(block);
    // The uuid is still taken by the block, so the creation fails. With no model at all, the
    // missing model is what gets reported.
    EXPECT_THAT([&] { Line::create(model, uuid); }, Raises("DuplicateUuid"));
    EXPECT_THAT([&] { Line::create({}, uuid); }, Raises("CannotCreateWithoutModel"));
    EXPECT_EQ(model->findElement(uuid), block);

    auto const sibling = Model::create({}, constellation);
    EXPECT_TRUE(sibling->findElement(uuid).isEmpty());
    EXPECT_EQ(sibling->findElement(uuid, FindElementBehavior::WholeConstellation), block);

    // Destroying frees the uuid for a new element, here even one of another class, while the old
    // handle can still tell what its uuid was.
    block->destroy();
    EXPECT_EQ(block->getUuid(), uuid);
    EXPECT_TRUE(model->findElement(uuid).isEmpty());
    EXPECT_EQ(Line::create(model, uuid)->getUuid(), uuid);
}

TEST_F(Models, RefuseAContainerThatIsInsideElsewhereOrGone) {
    auto const outer = make<Package>();
    auto const inner = make<Package>();
    auto const gone = make<Package>();
    auto const sibling = Model::create({}, constellation);
    inner->setParentPackage(outer);
    gone->destroy();

    // The first two would close a ring: outer in itself, and outer in inner, which already lies in
    // outer. Outer stays at the top level after each refusal, so the cases do not depend on one
    // another.
    std::pair<Package, char const*> const cases[] = {
        {outer, "CircularContainment"},
        {inner, "CircularContainment"},
        {Package::create(sibling, {}), "CannotCreateCrossModelAssociation"},
        {gone, "ElementNoLongerValid"},
    };
    for (auto const& refused : cases) {
        EXPECT_THAT([&] { outer->setParentPackage(refused.first); }, Raises(refused.second));
        EXPECT_TRUE(outer->isTopLevel());
    }
}

TEST_F(Models, TheStepsOfARelationPassOverEmptyHandles) {
    auto const side = make<BlockSide>();
    auto const& farEnd = meta.blockBlockSides;
    auto const announced = announcedBy([&] {
        side->_inverseAddThis(nullptr, farEnd, true);
        side->_inverseRemoveThis(nullptr, farEnd);
        side->checkCompatibleModel(nullptr, farEnd);
        side->checkCircularContainment({});
    });
    // Not even a "begin" is recorded, so the empty handles are passed over before a transaction is
    // opened.
    EXPECT_THAT(announced, testing::IsEmpty());
}

TEST_F(Models, AFrozenOneChangesOnlyWhileThawed) {
    auto const channel = make<Channel>();
    auto const diagram = make<Diagram>();
    auto const block = make<Block>();
    std::function<void()> const changes[] = {
        [&] { make<Line>(); },
        [&] { Line::Builder(model).create({}); },
        [&] { channel->setStart(9); },
        [&] { channel->destroy(); },
        [&] { diagram->getBlocksMutable().add(block); },
        [&] { model->beginTransaction(true).commit(); },
    };
    {
        Model::Freezer freezer(model);
        {
            // Thaws nest: the end of the inner one does not freeze the model again while the outer
            // one lives, so the start can still become 1.
            auto const outer = freezer.thaw();
            { auto const inner = freezer.thaw(); }
            channel->setStart(1);
        }
        for (auto const& change : changes) EXPECT_THAT(change, Raises("CannotModifyFrozenModel"));
        EXPECT_EQ(channel->getStart(), 1);
        // The three are the channel, the diagram and the block. Neither refused creation left an
        // element behind, and the start is still 1, not 9.
        EXPECT_EQ(model->getElementCount(), 3U);
        EXPECT_TRUE(block->isTopLevel());
    }
    channel->setStart(2);
    EXPECT_EQ(channel->getStart(), 2);
}

TEST_F(Models, AFrozenOneRefusesALinkFromAnotherModel) {
    auto const sibling = Model::create({}, constellation);
    auto const line = Line::create(sibling, {});
    auto const connector = make<Connector>();
    // The frozen model is the line's, not the connector's. Setting the line changes both ends, so
    // the freeze on one side must stop the whole link, including the half in the model that is not
    // frozen.
    Model::Freezer const freezer(sibling);
    EXPECT_THAT([&] { connector->setLine(line); }, Raises("CannotModifyFrozenModel"));
    EXPECT_FALSE(connector->hasLine());
    EXPECT_FALSE(line->hasConnectors());
}

TEST_F(Models, ThoseDroppedInATransactionAllGoWhenItEnds) {
    auto second = Model::create({}, constellation);
    auto third = Model::create({}, constellation);
    auto const channel = make<Channel>();
    auto const connector = Connector::create(second, {});
    auto const line = Line::create(third, {});
    connector->setLine(line);  // so that the end of one model is a change to another

    // Begun on one model, the transaction also keeps the elements of the other two alive after the
    // last handles to their models are emptied. The element handles turn false only once it has
    // committed.
    auto transaction = model->beginTransaction(false);
    model = {};
    second = {};
    third = {};
    EXPECT_TRUE(channel && connector && line);
    transaction.commit();
    EXPECT_FALSE(channel);
    EXPECT_FALSE(connector);
    EXPECT_FALSE(line);
}

}  // namespace
