/*
 * Checks that the two ends of an association stay in step, whichever end is changed. Most tests
 * loop over a table of relations and reach both ends through generic properties and collections,
 * then compare the announcements and read the links back. Changes made inside `abandon` are
 * expected to be undone when it returns, so the next step starts from the original links. The
 * remaining tests take single elements of the scene and cover basic setters, invalid holders and
 * disassociation.
 */
#include "scene.hpp"

#include <functional>

namespace {

using namespace Tindrel::model;
using namespace scene;
using support::Raises;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives the text that the recorder writes for a change, such as "Connector 1" for the line of a
// connector.
std::string changeOf(ModelElement const& element, Property const& property) {
    return support::Recorder::classIndex(element, property->getPropertyIndex());
}

class Relations : public SceneTest {
protected:
    /// A member of `holder`, and another holder of the same class.
    struct Relation {
        ModelElement member, holder, other;
        Property collection;

        // Empty for the two collections of the diagram, whose members have no property naming
        // their holder. `memberChanges` and `setHolder` may only be used where it exists.
        Property const& singleEnd() const { return collection->getOpposite(); }
        /// As announced: the class, and the index of the property that changes.
        std::string memberChanges() const { return changeOf(member, singleEnd()); }
        // Also right for a change of `other`, since the text holds only the class and the property
        // index, which both holders share.
        std::string holderChanges() const { return changeOf(holder, collection); }
        ReferenceCollection& of(ModelElement const& owner) const {
            return collectionOf(owner, collection);
        }
        // An empty target unlinks the member.
        void setHolder(ModelElement const& target) const {
            member->setPropertyValue(singleEnd(), valueOf(singleEnd(), target));
        }
    };

    // In each row the member starts out linked to the second element, and the newly made third one
    // holds nothing. Every call makes new elements in the model.
    std::vector<Relation> twoWay() const {
        return {
            {side, block, make<Block>(), meta.blockBlockSides},
            {connector, side, make<BlockSide>(), meta.blockSideConnectors},
            {connector, line, make<Line>(), meta.lineConnectors},
            {group, bundle, make<Bundle>(), meta.bundleConnectorGroups},
        };
    }

    // Adds the containments that are visible at the member only through `container()`.
    std::vector<Relation> all() const {
        auto relations = twoWay();
        relations.push_back({block, diagram, make<Diagram>(), meta.diagramBlocks});
        relations.push_back({line, diagram, make<Diagram>(), meta.diagramLines});
        return relations;
    }

    // Checks both directions. The vector is built from a count and a value: the expected holder
    // must list the member exactly once, the other nothing, and with an empty `expected` both
    // lists must be empty. A stale entry at the old holder thus fails.
    static void expectHeldBy(Relation const& r, ModelElement const& expected) {
        EXPECT_EQ(r.singleEnd() ? r.member->getPropertyValue(r.singleEnd()).getValue<ModelElement>()
                                : r.member->container(),
                  expected);
        for (auto const& holder : {r.holder, r.other}) {
            EXPECT_EQ(r.of(holder).getAllValuesAndProxies(),
                      std::vector(holder == expected ? 1 : 0, r.member));
        }
    }

    /// What follows "modifying " in the announcements of a change.
    template <class Change>
    std::vector<std::string> modifiedBy(Change const& change) const {
        std::vector<std::string> modified;
        for (auto const& event : announcedBy(change)) {
            if (event.starts_with("modifying ")) modified.push_back(event.substr(10));
        }
        return modified;
    }
};

TEST_F(Relations, TheSingleEndMovesAndLeavesAndOnlyTheNewHolderAnnounces) {
    for (auto const& r : twoWay()) {
        SCOPED_TRACE(nameOf(r.collection));
        abandon([&] {
            // The match is exact and ordered: the member comes first, then the new holder, and the
            // loss of the old holder is not announced.
            EXPECT_THAT(modifiedBy([&] { r.setHolder(r.other); }),
                        ElementsAre(r.memberChanges(), r.holderChanges()));
            expectHeldBy(r, r.other);
            EXPECT_THAT(modifiedBy([&] { r.setHolder({}); }), ElementsAre(r.memberChanges()));
            expectHeldBy(r, {});
            // Clearing an end that is already empty must announce nothing at all, not even an
            // empty transaction, hence `announcedBy` instead of `modifiedBy`.
            EXPECT_THAT(announcedBy([&] { r.setHolder({}); }), IsEmpty());
        });
        expectHeldBy(r, r.holder);
    }
}

TEST_F(Relations, ACollectionTakesAMemberFromItsOldHolderAndLetsItGo) {
    for (auto const& r : all()) {
        SCOPED_TRACE(nameOf(r.collection));
        // A change begun at the collection announces only the single end of the member, not the
        // holder; without a single end no "modifying" is expected.
        auto const announced =
            r.singleEnd() ? std::vector{r.memberChanges()} : std::vector<std::string>();
        abandon([&] {
            EXPECT_EQ(modifiedBy([&] { r.of(r.other).genericAdd(r.member); }), announced);
            expectHeldBy(r, r.other);
            EXPECT_EQ(modifiedBy([&] { r.of(r.other).genericRemove(r.member); }), announced);
            expectHeldBy(r, {});
        });
        expectHeldBy(r, r.holder);
    }
}

TEST_F(Relations, AMoveIsOneTransactionAroundThoseOfBothCollections) {
    auto const other = make<Line>();
    // The outer transaction spans the whole move. Inside it the old line first lets the connector
    // go, then the new line announces itself and takes it, which makes three begins and three
    // commits.
    EXPECT_THAT(announcedBy([&] { connector->setLine(other); }),
                ElementsAre("begin", "modifying Connector 1",                              //
                            "begin", "changing Connectors", "commit",                      //
                            "modifying Line 1", "begin", "changing Connectors", "commit",  //
                            "commit"));
}

TEST_F(Relations, LinkingToTheSameHolderLeavesBothEndsLinked) {
    for (auto const& r : all()) {
        SCOPED_TRACE(nameOf(r.collection));
        auto& collection = r.of(r.holder);
        // Empties only the list, so the member still names this holder. Adding it again must fill
        // the list, neither skipping the work because the single end is already right nor removing
        // the new entry as one of an old holder.
        collection.basicClear();
        collection.genericAdd(r.member);
        expectHeldBy(r, r.holder);

        collection.basicClear();
        collection.basicAddWithProxy(
            model->getProxy(r.member->getMetaClass(), r.member->_getPersistentProxyId()));
        // The proxy is the only entry, at index 0, and already stands for this member by its
        // persistent id.
        collection.replaceProxy(r.member, 0);
        expectHeldBy(r, r.holder);
    }
}

// A basic member or a copy may list a member at a holder that it does not name, also in a
// containment, where it takes the member from no container. Letting it go there leaves the member
// where it is.
TEST_F(Relations, AHolderThatTheMemberDoesNotNameLetsItGoAlone) {
    for (auto const& r : all()) {
        auto& others = r.of(r.other);
        std::pair<char const*, std::function<void()>> const fillings[] = {
            {"basicAdd", [&] { others.basicAdd(r.member); }},
            {"copyContents", [&] { others.copyContents(r.of(r.holder)); }},
        };
        // For a containment, destroying the other holder is the critical ending: it must not
        // destroy a listed member whose container is someone else.
        std::pair<char const*, std::function<void()>> const endings[] = {
            {"genericRemove", [&] { others.genericRemove(r.member); }},
            {"genericClear", [&] { others.getGenericInterface()->genericClear(); }},
            {"destroy", [&] { r.other->destroy(); }},
        };
        for (auto const& [filling, fill] : fillings) {
            SCOPED_TRACE(nameOf(r.collection) + " " + filling);
            // Each filling meets each ending in its own `abandon`, so a holder destroyed in one
            // round is back for the next.
            for (auto const& [ending, end] : endings) {
                SCOPED_TRACE(ending);
                auto const expectKept = [&] {
                    EXPECT_TRUE(r.member);
                    EXPECT_EQ(
                        r.singleEnd()
                            ? r.member->getPropertyValue(r.singleEnd()).getValue<ModelElement>()
                            : r.member->container(),
                        r.holder);
                    EXPECT_THAT(r.of(r.holder).getAllValuesAndProxies(), ElementsAre(r.member));
                };
                abandon([&] {
                    fill();
                    EXPECT_THAT(others.getAllValuesAndProxies(), ElementsAre(r.member));
                    expectKept();
                    end();
                    expectKept();
                });
            }
        }
    }
}

TEST_F(Relations, AMemberMayBeNamedByTheVeryEntryThatItLeaves) {
    auto const other = make<Block>();
    // Gives up the fixture's own handle, so that the calls below reach the side through the
    // entries of the collections.
    side = {};
    // The argument comes from the list that this very addition empties, so the side must survive
    // the removal of that entry.
    other->getBlockSidesMutable().add(*block->getBlockSides().begin());
    // Stops the test on failure, as the next statement dereferences `begin()`.
    ASSERT_EQ(other->getBlockSides().size(), 1U);
    (*other->getBlockSides().begin())->setBlock(block);
    ASSERT_EQ(block->getBlockSides().size(), 1U);
    problem->destroy();
    (*block->getBlockSides().begin())->destroy();
    // The connector is contained in the destroyed side, so its handle must have become invalid
    // too.
    EXPECT_FALSE(block->hasBlockSides() || other->hasBlockSides() || connector);
}

TEST_F(Relations, BasicSettersTouchOneEndUnannouncedAndAreTakenBack) {
    auto const before = state();
    abandon([&] {
        auto const events = announcedBy([&] {
            side->basicSetBlock({});
            connector->basicSetBlockSide({});
            connector->basicSetLine({});
            group->basicSetBundle({});
        });
        EXPECT_THAT(events, IsEmpty());
        EXPECT_FALSE(side->hasBlock() || connector->hasBlockSide() || connector->hasLine() ||
                     group->hasBundle());
        // The far ends still list their members, since a basic setter leaves them to its caller.
        EXPECT_TRUE(block->hasBlockSides() && side->hasConnectors() && line->hasConnectors() &&
                    bundle->hasConnectorGroups());
    });
    // Although nothing was announced, the changes must have been logged, or abandoning could not
    // restore them.
    EXPECT_EQ(state(), before);
}

TEST_F(Relations, AnInvalidContainerIsHadButNotGiven) {
    block->invalidate();
    EXPECT_TRUE(side->hasBlock());
    EXPECT_TRUE(side->getBlock().isEmpty());
    EXPECT_FALSE(side->hasPropertyValue(meta.blockSideBlock));
    // Values that depend on the lost block fall back to zero instead of failing.
    EXPECT_EQ(side->getEnd(), 0);
    EXPECT_EQ(connector->getGlobalPosition(), (diagram::PointTemplate<double>{}));

    auto const other = make<Block>();
    // The side must be able to move on even though its old holder is invalid.
    side->setBlock(other);
    EXPECT_THAT(other->getBlockSides(), ElementsAre(side));
}

TEST_F(Relations, AnInvalidLineOfTheSameModelStaysReferenced) {
    line->invalidate();
    // The reverse of the container case above: here the reference counts as absent, yet the getter
    // still returns it.
    EXPECT_FALSE(connector->hasLine());
    EXPECT_EQ(connector->getLine(), line);
}

TEST_F(Relations, DisassociatingLeavesReferencesAtBothEndsButNotContainment) {
    abandon([&] {
        EXPECT_THAT(modifiedBy([&] { line->disassociateIncoming(); }), ElementsAre("Connector 1"));
        EXPECT_FALSE(line->hasConnectors() || connector->hasLine());
    });
    for (auto const& element : elements()) {
        // The line is left out, so its link with the connector has to be dissolved from the
        // connector's end.
        if (element != line) element->disassociateIncoming();
    }
    EXPECT_FALSE(line->hasConnectors() || connector->hasLine() || group->hasConnectors());
    EXPECT_THAT(State(problem).collections, testing::Each(IsEmpty()));
    EXPECT_TRUE(diagram->hasLines() && side->hasBlock() && side->hasConnectors() &&
                group->hasBundle());
}

}  // namespace
