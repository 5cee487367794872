/*
 * Checks that element builders create the same elements as direct creation, with the values,
 * references and children given to them beforehand. A builder only collects what it is given;
 * create then makes the element, links it and works through the child builders, and the builder
 * can be used again. The tests watch this through announced events and snapshots of the model's
 * state. Creation is all or nothing: a link that is refused must leave the state and the element
 * count as they were.
 */
#include "scene.hpp"

namespace {

using namespace Tindrel::model;
using namespace scene;
using frame::ChildBuilder;
using support::Raises;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Rect = diagram::RectTemplate<double>;

class Builders : public SceneTest {
protected:
    template <class Change>
    std::vector<std::string> createdBy(Change const& change) const {
        // Only the creation events are kept, in order. From "begin", "created BlockSide", "commit"
        // just the middle one remains, so tests of creation order need not mention transactions.
        auto events = announcedBy(change);
        std::erase_if(events, [](auto const& event) { return !event.starts_with("created"); });
        return events;
    }

    // The parent builder takes ownership of the connector's builder. No element exists yet: the
    // link to the target is made, or refused, when the side is finally created.
    static ChildBuilder sideWithConnectorOf(Line const& target) {
        auto child = std::make_unique<Connector::Builder>();
        child->doSetLine(target);
        auto parent = std::make_unique<BlockSide::Builder>();
        parent->doAddConnectors(std::move(child));
        return parent;
    }

    // Links between elements of two models are refused, so this second model supplies partners
    // that make a creation fail.
    Model unrelated = Model::create();
};

TEST_F(Builders, OneThatWasGivenNothingMakesWhatCreateMakes) {
    std::vector<ModelElement> const plain{
        make<Obstruction>(), make<Block>(),   make<BlockSide>(), make<Connector>(),
        make<Line>(),        make<Diagram>(), make<Bundle>(),    make<ConnectorGroup>(),
        make<Channel>(),     make<Problem>()};
    for (auto const& element : plain) {
        SCOPED_TRACE(nameOf(element->getMetaClass()));
        // The builder is obtained through the element's metaclass, so one loop covers every class
        // in the list without naming its builder type.
        auto const built = element->getMetaClass()->instantiateBuilder(model)->create({});
        EXPECT_EQ(built->getMetaClass(), element->getMetaClass());
        EXPECT_EQ(State(built), State(element));
    }
    // The getters answer the defaults even on a builder that has no model and was given nothing.
    EXPECT_TRUE(Connector::Builder().getIsMoveable());
    EXPECT_FALSE(Connector::Builder().getLine());
}

TEST_F(Builders, NamedMembersGiveValuesThatAreNotAnnouncedAsChanges) {
    BlockSide::Builder sides(model);
    sides.doSetDirection(Direction::West);
    sides.doSetEdgeBuffer(5);
    auto const uuid = qz::zero::ElementImpl::generateNewUuid();
    // No change event may appear between the creation and the commit: the values are already part
    // of the new element when it is announced.
    EXPECT_THAT(announcedBy([&] { side = sides.create(uuid); }),
                ElementsAre("begin", "created BlockSide", "commit"));
    EXPECT_EQ(side->getUuid(), uuid);
    EXPECT_EQ(std::pair(side->getDirection(), side->getEdgeBuffer()),
              std::pair(Direction::West, 5.0));
    // Creating does not use up the builder's values, so its getters still answer them afterwards.
    EXPECT_EQ(std::pair(sides.getDirection(), sides.getEdgeBuffer()),
              std::pair(Direction::West, 5.0));

    Connector::Builder connectors(model);
    connectors.doSetPosition(30);
    connectors.doSetIsMoveable(false);
    connector = connectors.create({});
    EXPECT_EQ(std::pair(connector->getPosition(), connector->getIsMoveable()),
              std::pair(30.0, false));
    EXPECT_EQ(std::pair(connectors.getPosition(), connectors.getIsMoveable()),
              std::pair(30.0, false));

    Channel::Builder channels(model);
    channels.doSetStart(1);
    channels.doSetEnd(2);
    channels.doSetOriginalSize(3);
    channel = channels.create({});
    EXPECT_THAT((std::array{channel->getStart(), channel->getEnd(), channel->getOriginalSize(),
                            channels.getStart(), channels.getEnd(), channels.getOriginalSize()}),
                ElementsAre(1, 2, 3, 1, 2, 3));
}

TEST_F(Builders, AnInheritedPropertyIsTakenByItsOwnLevel) {
    Block::Builder builder(model);
    auto const rect = valueOf(meta.obstructionRect, Rect{1, 2, 3, 4});
    // The property belongs to the superclass Obstruction but is offered to a Block builder. After
    // both calls exactly one bit is set, the second lowest, so giving the same property twice is
    // not recorded twice.
    EXPECT_EQ(builder.doSetOrAdd(meta.obstructionRect, rect), -1);
    builder.setOrAdd(meta.obstructionRect, rect);
    EXPECT_EQ(builder.getSetProperties().to_ulong(), 0b010U);
    EXPECT_EQ(builder.create({})->getRect(), builder.getRect());
    EXPECT_EQ(builder.getRect(), (Rect{1, 2, 3, 4}));
}

TEST_F(Builders, AnObjectOfASuperclassTakesOnlyWhatItsClassHas) {
    BlockSide::Builder builder(model);
    builder.doSetEdgeBuffer(5);
    // Building the superclass part directly from a BlockSide builder gives a plain element. The
    // edge buffer the builder holds is no obstacle and is not carried over.
    Element const element(new Element::Impl(builder, {}));
    EXPECT_EQ(element->getMetaClass(), meta.element);
}

TEST_F(Builders, WhatDoesNotFitIsRefusedAndLeavesNoTrace) {
    BlockSide::Builder builder(model);
    auto const number = valueOf(meta.channelStart, 1.0);
    // The argument is passed by reference so that the test can see whether a refused child builder
    // was taken from the caller.
    auto const offer = [&](Property const& property, auto& offered) {
        return [&] { builder.setOrAdd(property, offered); };
    };
    auto const aBlock = valueOf(meta.blockSideBlock, block);
    EXPECT_THAT(offer(meta.blockSideDirection, number), Raises("CannotCastIncompatibleTypes"));
    EXPECT_THAT(offer(meta.blockSideStart, number), Raises("CannotSetReadOnlyProperty"));
    EXPECT_THAT(offer(meta.channelStart, number), Raises("UnknownMember"));
    // The owning block is a property of the side, yet its builder does not accept it. The owner
    // comes from creating the side inside a block.
    EXPECT_THAT(offer(meta.blockSideBlock, aBlock), Raises("UnknownMember"));

    ChildBuilder stray = std::make_unique<Line::Builder>(), none;
    EXPECT_THAT(offer(meta.blockSideConnectors, stray), Raises("CannotAddIncompatibleTypes"));
    EXPECT_THAT(offer(meta.diagramLines, stray), Raises("UnknownMember"));
    EXPECT_THAT(offer(meta.blockSideConnectors, none), Raises("InvalidValue"));
    // A refusal must come before the move: the caller still owns the child builder, and no
    // property is marked as set.
    EXPECT_NE(stray, nullptr);
    EXPECT_TRUE(builder.getSetProperties().none());

    Problem::Builder problems(model);
    EXPECT_THAT([&] { problems.setOrAdd(meta.problemLines, aBlock); },
                Raises("CannotCastIncompatibleTypes"));
    // A builder may be filled without a model, but creating from it at the top level needs one.
    EXPECT_THAT([&] { Block::Builder().create({}); }, Raises("CannotCreateWithoutModel"));
}

TEST_F(Builders, ChildrenAreMadeDepthFirstBlocksBeforeLinesAndAfreshEachTime) {
    auto blocks = std::make_unique<Block::Builder>();
    blocks->doAddBlockSides(sideWithConnectorOf(line));
    // This child's builder is tied to the other model, yet its side must be made in the parent's
    // model; the checks below find it contained in the new block.
    blocks->doAddBlockSides(std::make_unique<BlockSide::Builder>(unrelated));
    Diagram::Builder builder(model);
    // The line is added first but created last, because blocks are created before lines whatever
    // the order of adding.
    builder.doAddLines(std::make_unique<Line::Builder>());
    builder.doAddBlocks(std::move(blocks));

    for (std::size_t made = 1; made <= 2; ++made) {
        EXPECT_THAT(createdBy([&] { diagram = builder.create({}); }),
                    ElementsAre("created Diagram", "created Block", "created BlockSide",
                                "created Connector", "created BlockSide", "created Line"));
        ASSERT_EQ(diagram->getBlocks().size(), 1U);
        block = *diagram->getBlocks().begin();
        EXPECT_EQ(block->container(), diagram);
        EXPECT_EQ(block->getBlockSides().size(), 2U);
        for (auto const& child : block->getBlockSides()) EXPECT_EQ(child->getBlock(), block);
        // The line starts with one connector and each round adds one, giving 2 and then 3. The
        // second round therefore makes new children instead of reusing the first ones.
        EXPECT_EQ(line->getConnectors().size(), 1 + made);
    }

    builder.doClearBlocks();
    EXPECT_THAT(createdBy([&] { builder.create({}); }),
                ElementsAre("created Diagram", "created Line"));
}

TEST_F(Builders, ABareElementIsUnannouncedAndGetsItsChildrenLater) {
    Bundle::Builder builder(model);
    builder.doAddConnectorGroups(std::make_unique<ConnectorGroup::Builder>());
    // The bare form makes the element without an event and without its children. The
    // cascadeCreation call below, given the same builder, adds the children afterwards.
    EXPECT_THAT(createdBy([&] { bundle = Bundle::narrow(builder.doCreate(true, {})); }), IsEmpty());
    EXPECT_FALSE(bundle->hasConnectorGroups());
    bundle->cascadeCreation(builder);
    EXPECT_TRUE(bundle->getIsUnconnected());
}

TEST_F(Builders, WithinOneCreationABuilderAnswersItsElementWhileThatIsValid) {
    Channel::Builder builder(model);
    {
        // While this scope is open, the builder returns the element it already made. Once that
        // element is destroyed, the next call makes a new one. The scope ends without a commit, so
        // the new channel is undone and its handle reads as false.
        ModelElement::Builder::Orchestrator const uncommitted(builder);
        auto const first = builder.create({});
        EXPECT_EQ(builder.create({}), first);
        first->destroy();
        channel = builder.create({});
        EXPECT_TRUE(channel);
    }
    EXPECT_FALSE(channel);
}

TEST_F(Builders, ReferencesAreAddedInOrderAsTheirCollectionsWould) {
    auto const second = make<Bundle>();
    BlockSideToOrderedBundlesMap first, last;
    first.addOrderedBundlesForBlockSide(side, {bundle});
    last.addOrderedBundlesForBlockSide(side, {second});

    Problem::Builder builder(model);
    // The sequence holds a duplicate and an empty handle. The plain collection keeps each bundle
    // once, while the sorted one keeps the duplicate and the order: second, bundle, second. Both
    // drop the empty handle.
    for (auto const& given : {second, Bundle(), bundle, second}) {
        builder.doAddBundles(given);
        builder.doAddSortedBundles(given);
    }
    builder.doAddElementsToStraighten(block);
    builder.doAddObstructions(block);
    builder.doAddLines(make<Line>());
    // Clearing discards the line added before it, so only the one added after it reaches the
    // problem. For the map, which is a single value, the last one set wins.
    builder.doClearLines();
    builder.doAddLines(line);
    builder.doSetBlockSideToOrderedBundlesMap(first);
    builder.doSetBlockSideToOrderedBundlesMap(last);

    problem = builder.create({});
    EXPECT_THAT(problem->getBundles(), UnorderedElementsAre(bundle, second));
    EXPECT_THAT(problem->getSortedBundles(), ElementsAre(second, bundle, second));
    EXPECT_THAT(problem->getElementsToStraighten(), ElementsAre(block));
    EXPECT_THAT(problem->getObstructions(), ElementsAre(block));
    EXPECT_THAT(problem->getLines(), ElementsAre(line));
    EXPECT_EQ(problem->getBlockSideToOrderedBundlesMap(), last);
}

TEST_F(Builders, ANewLineTakesItsConnectorsFromTheirOldOnes) {
    Line::Builder builder(model);
    // A connector belongs to one line at a time, so linking it to the new line must also remove it
    // from the old one.
    builder.doAddConnectors(connector);
    auto const built = builder.create({});
    EXPECT_THAT(built->getConnectors(), ElementsAre(connector));
    EXPECT_EQ(connector->getLine(), built);
    EXPECT_FALSE(line->hasConnectors());
}

TEST_F(Builders, ARefusedLinkUndoesTheWholeCreation) {
    Line::Builder lines(model);
    // The valid link comes first on purpose: by the time the second one is refused there is
    // already work to undo, namely the connector moved away from its line.
    lines.doAddConnectors(connector);
    lines.doAddConnectors(Connector::create(unrelated, {}));
    Block::Builder blocks(model);
    blocks.doAddBlockSides(sideWithConnectorOf(line));
    blocks.doAddBlockSides(sideWithConnectorOf(Line::create(unrelated, {})));

    auto const before = state();
    for (auto* builder : std::array<ModelElement::Builder*, 2>{&lines, &blocks}) {
        EXPECT_THAT([&] { builder->create({}); }, Raises("CannotCreateCrossModelAssociation"));
        // The failure is repeated inside an open scope that is then committed. The failed creation
        // must have been undone by itself, or the commit would keep its remains.
        ModelElement::Builder::Orchestrator goesOn(*builder);
        EXPECT_THAT([&] { builder->create({}); }, Raises("CannotCreateCrossModelAssociation"));
        goesOn.commit();
        EXPECT_EQ(state(), before);
        EXPECT_EQ(model->getElementCount(), before.size());
    }
}

TEST_F(Builders, CreateIntoMakesAContainedElementInTheOwnersModel) {
    auto const uuid = qz::zero::ElementImpl::generateNewUuid();
    // The owner decides the model: although the builder is tied to the unrelated one, the block is
    // found in the diagram's model. The builders below have no model at all.
    block = diagram->createIntoBlocks(Block::Builder(unrelated), uuid);
    EXPECT_EQ(model->findElement(uuid), block);
    EXPECT_EQ(block->container(), diagram);
    EXPECT_TRUE(diagram->getLines().contains(diagram->createIntoLines(Line::Builder(), {})));
    EXPECT_EQ(block->createIntoBlockSides(BlockSide::Builder(), {})->getBlock(), block);
    EXPECT_EQ(side->createIntoConnectors(Connector::Builder(), {})->getBlockSide(), side);

    ConnectorGroup::Builder groups;
    groups.doAddConnectors(connector);
    group = bundle->createIntoConnectorGroups(groups, {});
    EXPECT_EQ(group->getBundle(), bundle);
    EXPECT_THAT(group->getConnectors(), ElementsAre(connector));
}

TEST_F(Builders, CreateIntoAProxyLeavesNothingBehind) {
    auto const before = state();
    Connector::Builder builder;
    // The link to the line gives the refused creation a second place where it could leave a trace,
    // so the line's state matters as well as the element count.
    builder.doSetLine(line);
    EXPECT_THAT([&] { proxy<BlockSide>()->createIntoConnectors(builder, {}); },
                Raises("CannotModifyProxy"));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(model->getElementCount(), before.size());
}

}  // namespace
