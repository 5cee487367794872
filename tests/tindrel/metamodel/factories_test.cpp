/*
 * Checks the factories that metamodel types offer for collections and for element builders. A
 * collection factory takes an owner and a property, and the property's flags decide between
 * sequence and set. What it makes stands apart from the owner's real property: adding to it
 * neither sets the opposite end nor contains the element, which the later tests show by setting
 * such a collection beside the real one.
 */
#include <support/model_test.hpp>
#include <tindrel/collections/primitive_collections.hpp>

namespace {

using namespace qz::zero;
using namespace Tindrel::model;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Factories : public support::ModelTest {
protected:
    /// What the factory of `type` makes for a property with those flags.
    template <class Collection>
    std::unique_ptr<Collection> collectionOf(meta::Type const& type, bool ordered, bool unique) {
        // A fresh property for each call, so that the flags can be varied without touching the
        // metamodel that the tests share.
        auto const property = make<meta::Property>();
        property->setIsOrdered(ordered);
        property->setIsUnique(unique);
        auto made = type->getCollectionFactory()(owner, property);
        EXPECT_EQ(made->getCollectionType(), type);
        EXPECT_EQ(made->getOwner(), owner.get());
        EXPECT_EQ(made->getCollectionProperty(), property);
        EXPECT_TRUE(made->empty());
        // The cast is to a reference, so a collection of another kind throws bad_cast, which is
        // what the EXPECT_NO_THROW checks below rely on.
        return std::unique_ptr<Collection>(&dynamic_cast<Collection&>(*made.release()));
    }

    Line owner = make<Line>();
};

TEST_F(Factories, EachClassGetsCollectionsAndBuildersOfItself) {
    for (auto const& type : {meta.block, meta.blockSide, meta.bundle, meta.channel, meta.connector,
                             meta.connectorGroup, meta.diagram, meta.element, meta.line,
                             meta.obstruction, meta.problem}) {
        SCOPED_TRACE(type->getNativeName());
        for (bool const ordered : {false, true}) {
            auto const collection = collectionOf<ReferenceCollection>(type, ordered, false);
            EXPECT_EQ(collection->getGenericInterface()->isSequenceInterface(), ordered);
        }
        // Element is abstract: it has collections, as a property may refer to any element, but it
        // cannot be built.
        if (type == meta.element) continue;
        auto const built = type->instantiateBuilder(model)->create({});
        EXPECT_EQ(built->getMetaClass(), type);
        EXPECT_EQ(built->getModel(), model);
    }
}

TEST_F(Factories, OnlyConcreteClassesHaveBuildersAndTheMapHasNoCollections) {
    EXPECT_THAT([&] { meta.element->instantiateBuilder(model); },
                support::Raises("CannotCreateAbstractClass"));
    EXPECT_FALSE(meta.direction->getBuilderFactory());
    EXPECT_FALSE(meta.blockSideToOrderedBundlesMap->getBuilderFactory());
    EXPECT_FALSE(meta.blockSideToOrderedBundlesMap->getCollectionFactory());
}

TEST_F(Factories, ASequenceIsAsUniqueAsItsPropertyAndASetIgnoresTheFlag) {
    for (bool const unique : {false, true}) {
        EXPECT_EQ(collectionOf<ElementSequence<Line>>(meta.line, true, unique)->isUnique(), unique);
        EXPECT_EQ(
            collectionOf<PrimitiveSequence<Direction>>(meta.direction, true, unique)->isUnique(),
            unique);
        // Both flags must lead to the same class here, as a set cannot hold duplicates in any
        // case.
        EXPECT_NO_THROW(collectionOf<UnorderedElementSet<Line>>(meta.line, false, unique));
        EXPECT_NO_THROW(
            collectionOf<PrimitiveSet<BundleMoveability>>(meta.bundleMoveability, false, unique));
    }
}

TEST_F(Factories, TheirCollectionsLeaveTheOppositeEndAlone) {
    // Connectors of a line have Connector.Line as their opposite. Adding to the line's own
    // property would set it, while adding to this set leaves the connector without a line.
    auto const made = meta.connector->getCollectionFactory()(owner, meta.lineConnectors);
    auto const connector = make<Connector>();
    EXPECT_TRUE(dynamic_cast<UnorderedElementSet<Connector>&>(*made).add(connector).second);
    EXPECT_FALSE(connector->hasLine());
}

// Containment stays what the owner's own property lists, at both ends and on destruction.
TEST_F(Factories, TheirCollectionsHoldWithoutContaining) {
    auto const side = make<BlockSide>();
    // One connector is in the side's own property and the other is not. Both go into the detached
    // set, so that any difference in their fate comes from the property alone.
    auto const listed = make<Connector>(), held = make<Connector>();
    side->getConnectorsMutable().add(listed);
    auto const made = meta.connector->getCollectionFactory()(side, meta.blockSideConnectors);
    auto& connectors = dynamic_cast<ReferenceCollection&>(*made);
    for (auto const& connector : {held, listed}) connectors.genericAdd(connector);
    EXPECT_TRUE(held->isTopLevel());
    EXPECT_EQ(listed->getBlockSide(), side);
    EXPECT_THAT(side->getConnectors(), ElementsAre(listed));
    // Takes the contained connector along and leaves the other one.
    side->destroy();
    EXPECT_FALSE(listed);
    EXPECT_TRUE(held);
    // The set still lists the destroyed connector, since it holds handles and is not told of the
    // end of an element.
    EXPECT_THAT(connectors.getAllValues(), UnorderedElementsAre(listed, held));
    // The connector is still valid, so it is the destroyed owner that makes the set refuse.
    EXPECT_THAT([&] { connectors.genericAdd(held); }, support::Raises("ElementNoLongerValid"));

    // The sequence is what the factory makes for an ordered property.
    for (bool const ordered : {false, true}) {
        auto const first = make<Diagram>(), second = make<Diagram>();
        auto const block = make<Block>();
        first->getBlocksMutable().add(block);
        // The blocks of a diagram are an unordered property, for which the factory would give a
        // set, so the sequence has to be constructed directly.
        auto const blocks = ordered ? std::make_unique<ElementSequence<Block>>(
                                          first.get(), false, meta.diagramBlocks, meta::Property())
                                    : meta.block->getCollectionFactory()(first, meta.diagramBlocks);
        auto& apart = *dynamic_cast<ReferenceCollection&>(*blocks).getGenericInterface();
        apart.genericAdd(block);
        // Removing must not end the containment either: the block is still in the first diagram's
        // own property.
        apart.genericRemove(block);
        EXPECT_EQ(block->container(), first);
        // A real change of container, made while the detached collection still belongs to the
        // first diagram. The block must follow its new container and so survive the destruction of
        // the old one.
        second->getBlocksMutable().add(block);
        EXPECT_THAT(first->getBlocks(), IsEmpty());
        first->destroy();
        EXPECT_TRUE(block);
        EXPECT_EQ(block->container(), second);
        EXPECT_THAT(second->getBlocks(), ElementsAre(block));
    }
}

TEST_F(Factories, TheirCollectionsMayHoldElementsOfASiblingModel) {
    auto const diagram = make<Diagram>();
    // Another model in the same constellation. The detached set takes an element from there, while
    // the real property refuses the link between models.
    auto const siblingModel = Model::create({}, constellation);
    auto const sibling = Block::create(siblingModel, {});
    auto const blocks = meta.block->getCollectionFactory()(diagram, meta.diagramBlocks);
    EXPECT_TRUE(dynamic_cast<UnorderedElementSet<Block>&>(*blocks).add(sibling).second);
    EXPECT_TRUE(sibling->isTopLevel());
    EXPECT_THAT([&] { diagram->getBlocksMutable().add(sibling); },
                support::Raises("CannotCreateCrossModelAssociation"));
}

}  // namespace
