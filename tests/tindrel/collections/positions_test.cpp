// Positions in collections. In a walk whose body changes what it walks, what the body was given
// stays readable, and the next step raises instead of reading what may be gone; a position at the
// end, or of another collection, is refused. The address sanitizer sees the faults that
// these guard against; a plain build sees some of them.

#include "collection_test.hpp"

#include <tindrel/collections/primitive_collections.hpp>

#include <functional>
#include <optional>

namespace {

using namespace Tindrel::model;
using support::Raises;
using testing::ElementsAre;

// The key raised when a stale position is read or stepped. A position at an end, of another
// collection, or stale but passed as an argument is refused with "InvalidValue" instead, so the
// tests tell the two outcomes apart by key.
constexpr auto changed = "CollectionChangedWhileWalked";

// Puts the same three connectors in a set, through `side`, and in a sequence, through `group`, so
// that one body can be tried on either kind of collection. Tests that change them inside `abandon`
// find them restored afterwards; changes made outside it last until the test ends.
class Positions : public support::CollectionTest {
protected:
    /// Walks `collection` as a loop does, handing each entry to `body`, and answers how many
    /// entries the body was given.
    template <class Collection, class Body>
    static int walk(Collection const& collection, Body const& body) {
        // The count is lost if the walk raises, since it is answered only after the last step.
        // Tests that expect a raise keep a count of their own.
        int visits = 0;
        for (auto const& entry : collection) {
            ++visits;
            body(entry);
        }
        return visits;
    }

    BlockSide side = make<BlockSide>(), otherSide = make<BlockSide>();
    ConnectorGroup group = make<ConnectorGroup>();
    std::vector<Connector> connectors = {make<Connector>(), make<Connector>(), make<Connector>()};

    void SetUp() override {
        for (auto const& connector : connectors) {
            // This alone fills the set that `side` answers; nothing is added to that set directly.
            connector->setBlockSide(side);
            // The first test reads this 10 back through an entry after the collection has changed.
            connector->setPosition(10);
            group->getConnectorsMutable().add(connector);
        }
    }
};

TEST_F(Positions, TheBodyKeepsTheEntryItWasGivenWhateverItDoesToTheCollection) {
    auto& sequence = group->getConnectorsMutable();
    // Works from the far end: the connector's own setter takes it out of the set that is being
    // walked.
    auto const moveAway = [&](Connector const& c) {
        c->setBlockSide(otherSide);
        EXPECT_EQ(c->getBlockSide(), otherSide);
    };
    auto const destroy = [&](Connector const& c) {
        c->destroy();
        EXPECT_FALSE(c);
    };
    // If the walk handed out a reference into the sequence's storage, growing from 3 entries to 67
    // would leave that reference behind.
    auto const growSequence = [&](Connector const&) {
        for (int i = 0; i < 64; ++i) sequence.add(make<Connector>());  // the entries move
    };
    // With a, b, c held, erasing a brings b to the front. A reference to the first slot would then
    // show b, which the comparison with `element` in the body would catch.
    auto const eraseFirstOfSequence = [&](Connector const&) { sequence.eraseAt(sequence.begin()); };

    struct Case {
        char const* name;
        bool walksTheSequence;
        std::function<void(Connector const&)> change;
    };
    Case const cases[] = {
        {"a side's connector moves to another side", false, moveAway},
        {"a side's connector is destroyed", false, destroy},
        {"the sequence grows", true, growSequence},
        {"the sequence loses its first entry", true, eraseFirstOfSequence},
    };
    for (auto const& [name, walksTheSequence, change] : cases) {
        SCOPED_TRACE(name);
        abandon([&, &change = change, walksTheSequence = walksTheSequence] {
            std::vector<Connector> given;
            auto const body = [&](Connector const& c) {
                // Taken before the change, so that the comparison afterwards does not depend on
                // what the change did to `c`.
                auto const* const element = c.get();
                change(c);
                EXPECT_EQ(c.get(), element);
                EXPECT_EQ(c->getPosition(), 10);
                // Reached only once `change` and the reads have returned. One entry in `given`
                // therefore shows that the raise came from the step after the body, not from
                // within it.
                given.push_back(c);
            };
            auto const walkAll = [&] {
                walksTheSequence ? walk(group->getConnectors(), body)
                                 : walk(side->getConnectors(), body);
            };
            EXPECT_THAT(walkAll, Raises(changed));
            EXPECT_EQ(given.size(), 1U);
        });
    }
}

// Destroying a connector takes it out of its side's set, but the group merely refers to it. The
// group keeps the entry, which now tests false, so the walk stays current and visits all three.
TEST_F(Positions, AOneWayReferenceToADestroyedElementIsNoChange) {
    auto const visits = walk(group->getConnectors(), [](Connector const& c) {
        c->destroy();
        EXPECT_FALSE(c);
    });
    EXPECT_EQ(visits, 3);
    EXPECT_EQ(group->getConnectors().size(), 3U);
}

TEST_F(Positions, AWalkWhoseCollectionGoesAwayRaisesAtTheNextStep) {
    // Nothing but the model, and then the walk, holds the line and the group.
    auto const line = make<Line>();
    for (auto const& connector : connectors) connector->setLine(line);
    // A bare pointer holds nothing, so once `group` is emptied the fixture no longer keeps the
    // group. The pointer serves to make short-lived handles while the model still holds the
    // object.
    ConnectorGroup::Impl const* const groupObject = group.get();
    group = {};

    int visits = 0;
    EXPECT_THAT(
        [&] {
            for (Connector const& c : connectors[0]->getLine()->getConnectors()) {
                ++visits;
                // The line goes while its own set is being walked, on the first of three
                // connectors, so the step to the second must raise without reading a set that may
                // be gone.
                c->getLine()->destroy();
            }
        },
        Raises(changed));
    EXPECT_EQ(visits, 1);
    EXPECT_FALSE(line);

    visits = 0;
    auto const groupOf = [&] { return ConnectorGroup(groupObject); };
    EXPECT_THAT(
        [&] {
            // Before C++23 the temporary handle from `groupOf()` ends before the body first runs,
            // and the reference to the connectors does not prolong it. The walk cannot count on
            // that handle to keep the group.
            for (Connector const& c : groupOf()->getConnectors()) {
                ++visits;
                groupOf()->destroy();
                // Destroying the group does not destroy the connectors it lists, so the entry
                // still tests true.
                EXPECT_TRUE(c);
            }
        },
        Raises(changed));
    EXPECT_EQ(visits, 1);

    // So does one that a collection made apart from any owner hands out.
    std::optional<qz::zero::UnorderedElementSet<Connector>> set(
        std::in_place, nullptr, meta.lineConnectors, qz::zero::meta::Property());
    std::optional<qz::zero::ElementSequence<Connector>> sequence(
        std::in_place, nullptr, false, meta.connectorGroupConnectors, qz::zero::meta::Property());
    for (auto const& connector : connectors) {
        set->add(connector);
        sequence->add(connector);
    }
    // The optionals let the test end each collection's life while positions into it live on. The
    // sequence's position stands at its second entry, so more than the beginning is tried.
    auto setPosition = set->begin();
    auto sequencePosition = sequence->begin() + 1;
    // Copied while the set still exists: a copy must learn of the set's end just as the position
    // it came from does.
    auto const copied = setPosition;
    set.reset();
    sequence.reset();
    EXPECT_THAT([&] { ++setPosition; }, Raises(changed));
    EXPECT_THAT([&] { return *copied; }, Raises(changed));
    EXPECT_THAT([&] { return *sequencePosition; }, Raises(changed));
}

// Each change is made behind a position at the first entry, and each makes it stale, even one that
// leaves that entry alone. `assignAt`, for instance, replaces only b and keeps the size at 3, yet
// reading the first entry raises.
TEST_F(Positions, ASequenceThatChangesUnderAPositionNeverSkipsAnEntry) {
    auto& sequence = group->getConnectorsMutable();
    // The cast is to a reference, so an interface of another kind throws `std::bad_cast` here
    // rather than giving a null pointer to be used later.
    auto& generic =
        dynamic_cast<qz::zero::GenericSequenceInterface&>(*sequence.getGenericInterface());
    auto const other = make<Connector>();
    auto const& [a, b, c] = std::tie(connectors[0], connectors[1], connectors[2]);
    std::function<void()> const changes[] = {
        [&] { sequence.add(other); },
        [&] { sequence.insertAt(sequence.end(), other); },
        [&] { sequence.assignAt(sequence.begin() + 1, other); },
        [&] { sequence.eraseAt(sequence.begin() + 2); },
        [&] { generic.genericEnsureAt(c, 0); },
        [&] { generic.genericClear(); },
        [&] { sequence.basicAdd(other); },
        [&] { sequence.basicRemove(b); },
        [&] { sequence.basicClear(); },
        [&] {
            sequence.copyContents(qz::zero::ElementSequence<Connector>(nullptr, false, {}, {}));
        },
    };
    for (auto const& change : changes) {
        SCOPED_TRACE(testing::Message() << "change " << &change - changes);
        abandon([&] {
            // Taken anew for each change, because taking back the previous one has made any
            // earlier position stale.
            auto position = sequence.begin();
            change();
            EXPECT_THAT([&] { return *position; }, Raises(changed));
            EXPECT_THAT([&] { ++position; }, Raises(changed));
            EXPECT_THAT([&] { return position[1]; }, Raises(changed));
            // As an argument, the stale position is refused with the other key: the fault lies in
            // what the call was given, not in a step of a walk.
            EXPECT_TRUE(refuses("InvalidValue", [&] { sequence.eraseAt(position); }));
        });
    }

    // Taking a change back is a change too.
    auto position = sequence.end();
    // `insertAt` answers a position that is current when assigned; it goes stale when `abandon`
    // takes the insertion back. The `end()` it starts from only gives the variable its type.
    abandon([&] { position = sequence.insertAt(sequence.begin(), other); });
    EXPECT_THAT([&] { return *position; }, Raises(changed));
    EXPECT_THAT(sequence, ElementsAre(a, b, c));

    // A loop that erases as it goes is refused at its next step, having read the first entry only.
    std::vector<Connector> read;
    EXPECT_THAT(
        [&] {
            for (Connector const& entry : sequence) {
                read.push_back(entry);
                // Erasing a leaves b, c. A walk that went on to its second place would read c and
                // never see b, which is the skip that the raise prevents.
                sequence.eraseAt(sequence.begin());
            }
        },
        Raises(changed));
    EXPECT_THAT(read, ElementsAre(a));
    // The proper way to erase in a loop: it goes on from the position that `eraseAt` answers and
    // asks for the end again each time. Two rounds empty the sequence, which still holds b and c.
    for (auto at = sequence.begin(); at != sequence.end();) at = sequence.eraseAt(at);
    EXPECT_EQ(sequence.size(), 0U);
}

TEST_F(Positions, AProxyThatGivesWayToItsElementLeavesTheWalkCurrent) {
    auto& sequence = group->getConnectorsMutable();
    auto const proxy = proxyForAbsent<Connector>();
    sequence.add(proxy);
    // Taken before the element exists, so that the exchange of proxy for element happens behind a
    // position already in use.
    auto position = sequence.begin();
    auto const element = Connector::create(siblingModel, proxy->getUuid());

    EXPECT_EQ(position[3], element);  // read in its place, as the element
    EXPECT_THAT(stored(sequence),
                ElementsAre(connectors[0], connectors[1], connectors[2], element));
    // The exchange keeps the number and order of entries, so it does not count as a change and the
    // old position can still step.
    EXPECT_EQ(*++position, connectors[1]);
}

TEST_F(Positions, EnumerationCollectionsRaiseAsElementCollectionsDo) {
    using enum Direction;
    qz::zero::PrimitiveSet<Direction> set{side.get(), meta.blockSideDirection};
    qz::zero::PrimitiveSequence<Direction> sequence{side.get(), false, meta.blockSideDirection};
    for (auto const direction : {North, East, South}) {
        set.genericAdd(qz::zero::Value::create(meta.direction, direction));
        sequence.push_back(direction);
    }

    int visits = 0;
    EXPECT_THAT(
        [&] {
            for (Direction const direction : set) {
                ++visits;
                // The loop variable is a copy, so the value passed to `erase` does not lie in the
                // entry being erased.
                set.erase(direction);
            }
        },
        Raises(changed));
    EXPECT_EQ(visits, 1);
    visits = 0;
    EXPECT_THAT(
        [&] {
            for (Direction const direction : sequence) {
                ++visits;
                // Each insertion moves North one place on, so an unchecked walk would meet it
                // again at every step and never end.
                sequence.insert(sequence.begin(), direction);
            }
        },
        Raises(changed));
    EXPECT_EQ(visits, 1);

    auto setPosition = set.begin();
    auto sequencePosition = sequence.begin();
    abandon([&] {
        set.clear();
        sequence.clear();
    });
    EXPECT_THAT([&] { return *setPosition; }, Raises(changed));
    EXPECT_THAT([&] { ++sequencePosition; }, Raises(changed));
    // The clearing was taken back, but North stays gone: the walk above erased it outside
    // `abandon`.
    EXPECT_THAT(set, ElementsAre(East, South));
}

TEST_F(Positions, APositionAtTheEndOrOfAnotherCollectionIsRefused) {
    using enum Direction;
    auto const& connectorsOfSide = side->getConnectors();
    // Given no side, so `find` answers the end, which must not be read.
    auto const absent = make<Connector>();
    EXPECT_TRUE(refuses("InvalidValue", [&] { return *connectorsOfSide.find(absent); }));
    EXPECT_TRUE(refuses("InvalidValue", [&] { ++connectorsOfSide.end(); }));
    // Both sets get the same owner, property and values, so only their identity can tell a
    // position of one from a position of the other.
    qz::zero::PrimitiveSet<Direction> set{side.get(), meta.blockSideDirection},
        otherSet{side.get(), meta.blockSideDirection};
    for (auto const direction : {North, East}) {
        set.genericAdd(qz::zero::Value::create(meta.direction, direction));
        otherSet.genericAdd(qz::zero::Value::create(meta.direction, direction));
    }
    EXPECT_TRUE(refuses("InvalidValue", [&] { return *set.end(); }));
    EXPECT_TRUE(refuses("InvalidValue", [&] { ++set.end(); }));

    // A loop that runs towards another collection's end is refused before its first step. The
    // bound keeps each loop within its own collection, where a fault would otherwise run on.
    auto const runTowardsTheEndOf = [](auto const& walked, auto const& other) {
        auto position = walked.begin();
        // The size is tested first, so the ends are compared only if `walked` has an entry. An
        // empty one would leave the loop without the refusal that the test expects.
        for (std::size_t steps = 0; steps < walked.size() && position != other.end(); ++steps) {
            ++position;
        }
    };
    auto const& connectorsOfGroup = group->getConnectors();
    auto const otherGroup = make<ConnectorGroup>();
    otherGroup->getConnectorsMutable().add(connectors[0]);
    qz::zero::PrimitiveSequence<Direction> sequence{side.get(), false, meta.blockSideDirection},
        otherSequence{side.get(), false, meta.blockSideDirection};
    // One entry is enough to bring the loop over `sequence` to its comparison; `otherSequence` can
    // stay empty.
    sequence.push_back(North);
    std::function<void()> const loops[] = {
        [&] { runTowardsTheEndOf(set, otherSet); },
        [&] { runTowardsTheEndOf(connectorsOfSide, otherSide->getConnectors()); },
        [&] { runTowardsTheEndOf(connectorsOfGroup, otherGroup->getConnectors()); },
        [&] { runTowardsTheEndOf(sequence, otherSequence); },
        [&] { return connectorsOfGroup.end() - otherGroup->getConnectors().begin(); },
        [&] { return connectorsOfGroup.begin() < otherGroup->getConnectors().end(); },
    };
    for (auto const& loop : loops) {
        SCOPED_TRACE(testing::Message() << "loop " << &loop - loops);
        EXPECT_TRUE(refuses("InvalidValue", loop));
    }
}

TEST_F(Positions, AContainerThatIsMovedFromLeavesItsPositionsStale) {
    qz::zero::Watched<std::set<int>> entries;
    entries.edit() = {1, 2};
    qz::zero::SetPosition<qz::zero::Watched<std::set<int>>> const position{entries,
                                                                           entries.begin()};
    auto const copied = position;
    // Moving a `std::set` hands over its nodes, so a plain iterator would still read 1, now from
    // `moved`. The position raises all the same, because the container it was taken from has given
    // its entries up.
    qz::zero::Watched const moved(std::move(entries));
    EXPECT_EQ(moved.size(), 2U);
    EXPECT_THAT([&] { return *position; }, Raises(changed));
    EXPECT_THAT([&] { return *copied; }, Raises(changed));
}

// An erase outside a transaction frees the entry's node, which the next entry may take: a stale
// position must not then pass for the new entry's. It equals only an end, so that a loop that keeps
// the end it began with still ends.
TEST_F(Positions, AStalePositionOfASetEqualsOnlyAnEnd) {
    auto& set = side->getConnectorsMutable();
    // Made before the erase, so that its own allocation cannot take the freed node ahead of the
    // entry that `add` makes.
    auto const newcomer = make<Connector>();
    auto const stale = set.begin(), staleEnd = set.end();
    // Erases through a second position found by value, leaving `stale` to go out of date
    // untouched.
    set.eraseElement(set.find(*stale));
    auto const fresh = set.add(newcomer).first;
    EXPECT_FALSE(stale == fresh);
    EXPECT_FALSE(stale == staleEnd);
    EXPECT_TRUE(staleEnd == set.end());

    std::size_t erased = 0;
    // `end` goes stale at the first erase, and the loop ends only because a stale end still equals
    // a current one. Otherwise the bound stops it after a fourth erase, and the count below fails.
    // One connector went and the newcomer came, so three are expected.
    for (auto at = set.begin(), end = set.end(); at != end && erased <= connectors.size();) {
        at = set.eraseElement(at);
        ++erased;
    }
    EXPECT_EQ(erased, connectors.size());
    EXPECT_TRUE(set.empty());
}

}  // namespace
