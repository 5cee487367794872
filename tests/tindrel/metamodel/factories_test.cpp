#include <support/model_test.hpp>
#include <tindrel/collections/primitive_collections.hpp>

namespace {

using namespace qz::zero;
using namespace Tindrel::model;

class Factories : public support::ModelTest {
protected:
    /// What the factory of `type` makes for a property with those flags.
    template <class Collection>
    std::unique_ptr<Collection> collectionOf(meta::Type const& type, bool ordered, bool unique) {
        auto const property = make<meta::Property>();
        property->setIsOrdered(ordered);
        property->setIsUnique(unique);
        auto made = type->getCollectionFactory()(owner, property);
        EXPECT_EQ(made->getCollectionType(), type);
        EXPECT_EQ(made->getOwner(), owner.get());
        EXPECT_EQ(made->getCollectionProperty(), property);
        EXPECT_TRUE(made->empty());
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
        EXPECT_NO_THROW(collectionOf<UnorderedElementSet<Line>>(meta.line, false, unique));
        EXPECT_NO_THROW(
            collectionOf<PrimitiveSet<BundleMoveability>>(meta.bundleMoveability, false, unique));
    }
}

TEST_F(Factories, TheirCollectionsLeaveTheOppositeEndAlone) {
    auto const made = meta.connector->getCollectionFactory()(owner, meta.lineConnectors);
    auto const connector = make<Connector>();
    EXPECT_TRUE(dynamic_cast<UnorderedElementSet<Connector>&>(*made).add(connector).second);
    EXPECT_FALSE(connector->hasLine());
}

}  // namespace
