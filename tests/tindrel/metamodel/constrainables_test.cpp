/*
 * Checks the objects by which queries refer to properties. A class offers them twice: as static
 * accessors for the class as a whole, and as members of its Constrainables, which belong to one
 * query. The first test sends the pairs through expect, which also collects the properties it has
 * seen, and then walks the metamodel to find any that lack a row. The second checks what a
 * Constrainables passes on and how long it holds on to its property.
 */
#include <support/metamodel_walk.hpp>
#include <support/model_test.hpp>

#include <unordered_set>

namespace {

using namespace qz::zero::query;
using namespace Tindrel::model;
using qz::zero::meta::Property;

// Relation and Plain both take just a value type and an attachment, whatever further parameters
// the library's templates have, so that expect can accept either one as its Kind.
template <class T, class Attachment>
using Relation = ConstrainableRelationWithAttachment<T, Attachment>;
template <class T, class Attachment>
using Plain = ConstrainableWithAttachment<T, Attachment, false, void>;

class Constrainables : public support::ModelTest {
protected:
    /// The accessor and the member are both of that kind and type, and name the same property.
    template <template <class, class> class Kind, class T, class X>
    void expect(Property const& property, Kind<T, MetaclassAttachment<X>> const& (*accessor)(),
                Kind<T, InstanceAttachment> X::Constrainables::*member) {
        // A row names Kind and T, the type of the value. The owning class X is deduced from the
        // accessor's attachment: for Block::blockSides, T is BlockSide and X is Block. The member
        // must then be of the same Kind and T, or the row does not compile.
        SCOPED_TRACE(zq::i18n::ustring_to_utf8(property->getQualifiedName()));
        // Remembered for the completeness check that ends the first test.
        named.insert(property);
        EXPECT_EQ(property->getOwningType(), X::metaClass());
        EXPECT_EQ(accessor().getProperty(), property);
        // Two calls have to give the same object and not equal copies, since the accessor returns
        // a reference.
        EXPECT_EQ(&accessor(), &accessor());

        // Must outlive the two checks below, because the member refers back to the object it sits
        // in.
        typename X::Constrainables const owner(query, X::metaClass(),
                                               SearchClassMatchMode::ExactClass);
        EXPECT_EQ((owner.*member).getProperty(), property);
        EXPECT_EQ(&(owner.*member).getAttachment().getOwner(), &owner);
    }

    AbstractQuery query;
    std::unordered_set<Property> named;
};

TEST_F(Constrainables, NameTheirPropertyForTheClassAndForAQuery) {
    expect<Relation, BlockSide>(meta.blockBlockSides, Block::blockSides,
                                &Block::Constrainables::blockSides);
    expect<Relation, Block>(meta.blockSideBlock, BlockSide::block,
                            &BlockSide::Constrainables::block);
    expect<Relation, Connector>(meta.blockSideConnectors, BlockSide::connectors,
                                &BlockSide::Constrainables::connectors);
    // Plain is for numbers, truth values and enumerations, Relation for references to elements,
    // whether one or many.
    expect<Plain, Direction>(meta.blockSideDirection, BlockSide::direction,
                             &BlockSide::Constrainables::direction);
    expect<Plain, double>(meta.blockSideEdgeBuffer, BlockSide::edgeBuffer,
                          &BlockSide::Constrainables::edgeBuffer);
    expect<Relation, ConnectorGroup>(meta.bundleConnectorGroups, Bundle::connectorGroups,
                                     &Bundle::Constrainables::connectorGroups);
    expect<Plain, double>(meta.channelStart, Channel::start, &Channel::Constrainables::start);
    expect<Plain, double>(meta.channelEnd, Channel::end, &Channel::Constrainables::end);
    expect<Plain, double>(meta.channelOriginalSize, Channel::originalSize,
                          &Channel::Constrainables::originalSize);
    expect<Relation, Line>(meta.connectorLine, Connector::line, &Connector::Constrainables::line);
    expect<Relation, BlockSide>(meta.connectorBlockSide, Connector::blockSide,
                                &Connector::Constrainables::blockSide);
    expect<Plain, double>(meta.connectorPosition, Connector::position,
                          &Connector::Constrainables::position);
    expect<Plain, bool>(meta.connectorIsMoveable, Connector::isMoveable,
                        &Connector::Constrainables::isMoveable);
    expect<Relation, Bundle>(meta.connectorGroupBundle, ConnectorGroup::bundle,
                             &ConnectorGroup::Constrainables::bundle);
    expect<Relation, Connector>(meta.connectorGroupConnectors, ConnectorGroup::connectors,
                                &ConnectorGroup::Constrainables::connectors);
    expect<Relation, Block>(meta.diagramBlocks, Diagram::blocks, &Diagram::Constrainables::blocks);
    expect<Relation, Line>(meta.diagramLines, Diagram::lines, &Diagram::Constrainables::lines);
    expect<Relation, Connector>(meta.lineConnectors, Line::connectors,
                                &Line::Constrainables::connectors);
    expect<Relation, Element>(meta.problemElementsToStraighten, Problem::elementsToStraighten,
                              &Problem::Constrainables::elementsToStraighten);
    expect<Relation, Line>(meta.problemLines, Problem::lines, &Problem::Constrainables::lines);
    expect<Relation, Bundle>(meta.problemBundles, Problem::bundles,
                             &Problem::Constrainables::bundles);
    expect<Relation, Bundle>(meta.problemSortedBundles, Problem::sortedBundles,
                             &Problem::Constrainables::sortedBundles);
    expect<Relation, Obstruction>(meta.problemObstructions, Problem::obstructions,
                                  &Problem::Constrainables::obstructions);

    // Every reference, number, truth value and enumeration that is stored has its names, and so
    // a row above.
    for (auto const& property : support::allProperties()) {
        auto const& type = property->getType();
        // Of the remaining types, the map of a problem is one example: it is stored, but being
        // neither a class, an enumeration, a real nor a boolean it needs no row.
        bool const isQueried = qz::zero::meta::Class::narrow(type) ||
                               qz::zero::meta::Enum::narrow(type) ||
                               type == qz::zero::meta::StandardTypes::realMeta ||
                               type == qz::zero::meta::StandardTypes::booleanMeta;
        // Passes for a property that is derived, one of a type that is not queried, or one that a
        // row has put into the set. A new stored Real without a row fails here under its own name.
        EXPECT_TRUE(property->isDerived() || !isQueried || named.contains(property))
            << zq::i18n::ustring_to_utf8(property->getQualifiedName()) << " has no row";
    }
}

TEST_F(Constrainables, PassTheSearchDownAndCountTheirPropertyWhileTheyLive) {
    // The count is compared with its earlier value, since the metamodel and others hold the
    // property too and the absolute number means nothing.
    auto const before = meta.blockBlockSides->getRefCount();
    {
        // The metaclass is deliberately not Block's own, so that a Constrainables which ignored
        // its argument and used Block would be noticed.
        Block::Constrainables const block(query, meta.obstruction,
                                          SearchClassMatchMode::IncludeSubclasses);
        EXPECT_EQ(&block.getQuery(), &query);
        EXPECT_EQ(block.getMetaClass(), meta.obstruction);
        EXPECT_EQ(block.getMatchMode(), SearchClassMatchMode::IncludeSubclasses);
        // Exactly one more: the blockSides member holds the property for as long as the object
        // lives, and the end of this scope gives it back.
        EXPECT_EQ(meta.blockBlockSides->getRefCount(), before + 1);
    }
    EXPECT_EQ(meta.blockBlockSides->getRefCount(), before);
}

}  // namespace
