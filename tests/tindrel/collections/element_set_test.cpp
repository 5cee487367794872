/*
 * Pins down how an unordered set of model elements behaves as a field of its owner and as a
 * collection standing apart from one. The fixture supplies a two-way reference, whose changes also
 * write the far end, and a one-way reference, which leaves the element untouched. Tests change
 * these sets and then compare the elements a walk shows, the raw entries including proxies, the
 * far ends and the recorded announcements. Several run tables of changes inside abandoned
 * transactions, so that the starting state comes back before the next entry runs.
 */
#include "collection_test.hpp"

#include <platform/foundation/messages.hpp>
#include <tindrel/metamodel/factories.hpp>

#include <functional>

namespace {

using namespace Tindrel::model;
using qz::zero::UnorderedElementSet;
using support::Raises;
using support::RaisesMessage;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Runs a function whenever a collection is about to change.
class BeforeChange : public qz::zero::ModelObserver {
public:
    explicit BeforeChange(std::function<void()> action) : action_(std::move(action)) {}

private:
    // The collection argument is ignored, so the action runs for far-end collections as well as
    // for the one a test has in mind.
    void modifyingCollection(qz::zero::AbstractOwnedCollection const&) override { action_(); }

    std::function<void()> action_;
};

class ElementSet : public support::CollectionTest {
protected:
    // Members are initialised in declaration order, so the elements must come before the
    // references below that are bound to their fields.
    Connector a = make<Connector>(), b = make<Connector>(), c = make<Connector>();
    Line line = make<Line>();
    Problem problem = make<Problem>();
    UnorderedElementSet<Connector>& twoWay = line->getConnectorsMutable();
    UnorderedElementSet<Element>& oneWay = problem->getElementsToStraightenMutable();
    // The same set as twoWay, reached through an interface that takes plain model elements and
    // therefore has to check their class at run time.
    qz::zero::GenericCollectionInterface& generic = *twoWay.getGenericInterface();
};

TEST_F(ElementSet, HoldsEachValidElementOnce) {
    auto const [position, isNew] = twoWay.add(a);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(*position, a);

    auto const destroyed = makeDestroyed<Connector>();
    // Three additions that change nothing: a duplicate reports the position already held, while an
    // empty handle and a destroyed element have no position and report end().
    auto const addNothing = [&] {
        EXPECT_EQ(twoWay.add(a), std::pair(twoWay.find(a), false));
        EXPECT_EQ(twoWay.add({}), std::pair(twoWay.end(), false));
        EXPECT_EQ(twoWay.add(destroyed), std::pair(twoWay.end(), false));
    };
    // Nothing at all is announced, not even the start of a transaction, so the check for useless
    // input has to come before the announcements.
    EXPECT_THAT(announcedBy(addNothing), IsEmpty());
    EXPECT_THAT(twoWay, ElementsAre(a));
}

TEST_F(ElementSet, KeepsTheOppositeEndInStep) {
    // The set announces its own change before the connector's far end is modified, and both lie
    // within one transaction. Erasing must give the same sequence as adding.
    Events const change{"begin", "changing Connectors", "modifying Connector 1", "commit"};
    EXPECT_EQ(announcedBy([&] { twoWay.add(a); }), change);
    EXPECT_EQ(a->getLine(), line);

    auto const other = make<Line>();
    auto& others = other->getConnectorsMutable();
    // A connector has room for one line, so adding it here takes it out of twoWay. The argument is
    // read through a position in the very set that loses the entry during the call.
    others.add(*twoWay.begin());
    EXPECT_EQ(a->getLine(), other);
    EXPECT_THAT(twoWay, IsEmpty());

    EXPECT_EQ(announcedBy([&] { EXPECT_EQ(others.eraseElement(others.begin()), others.end()); }),
              change);
    EXPECT_FALSE(a->hasLine());
}

TEST_F(ElementSet, KeepsContainersInStepOnlyWhereItContains) {
    auto const first = make<Diagram>(), second = make<Diagram>();
    first->getLinesMutable().add(line);
    EXPECT_TRUE(line->isContainedBy(first.get(), meta.diagramLines));

    second->getLinesMutable().add(line);
    EXPECT_THAT(first->getLines(), IsEmpty());
    // Adding to and removing from a one-way reference must leave the container alone: the line
    // stays in second throughout.
    oneWay.add(line);
    oneWay.genericRemove(line);
    EXPECT_EQ(line->container(), second);

    // Removal from the set that does contain the line clears its container, which makes it
    // top-level.
    second->getLinesMutable().genericRemove(line);
    EXPECT_TRUE(line->isTopLevel());
}

TEST_F(ElementSet, ErasesARangeInOneChange) {
    auto const side = make<BlockSide>();
    auto& set = side->getConnectorsMutable();
    for (auto const& connector : {a, b, c}) set.add(connector);
    // The order of the set is unspecified, so the survivor is whichever connector comes first, not
    // necessarily a.
    auto const kept = *set.begin();

    // An empty range is not skipped: it is still announced as a change of the collection.
    EXPECT_EQ(announcedBy([&] { set.eraseRange(set.end(), set.end()); }), changesOf("Connectors"));
    // Two connectors leave under a single "changing Connectors", followed by one far-end
    // modification for each. Erasing them one by one would announce the collection twice.
    EXPECT_THAT(announcedBy([&] { set.eraseRange(std::next(set.begin()), set.end()); }),
                ElementsAre("begin", "changing Connectors", "modifying Connector 2",
                            "modifying Connector 2", "commit"));
    EXPECT_THAT(set, ElementsAre(kept));
    for (auto const& connector : {a, b, c}) EXPECT_EQ(connector->hasBlockSide(), connector == kept);
}

TEST_F(ElementSet, ADestroyedElementOfAOneWayReferenceCanBeErasedOnlyByPosition) {
    oneWay.add(a);
    a->destroy();
    // Removal by value treats a destroyed element as nothing to remove, so the entry survives the
    // call.
    oneWay.genericRemove(a);
    ASSERT_THAT(oneWay, ElementsAre(a));
    // find still locates the destroyed entry, and erasing by position does not ask whether the
    // element is valid.
    oneWay.eraseElement(oneWay.find(a));
    EXPECT_THAT(oneWay, IsEmpty());
}

TEST_F(ElementSet, ARefusedChangeAnnouncesNothing) {
    twoWay.add(a);
    auto const side = make<BlockSide>();
    // The two elements test different limits: twoWay refuses foreign but admits sibling, while the
    // connectors of a block side refuse even sibling.
    auto const foreign = Connector::create(unrelatedModel, {});
    auto const sibling = Connector::create(siblingModel, {});
    auto const crossModel = "CannotCreateCrossModelAssociation";

    EXPECT_TRUE(refuses(crossModel, [&] { twoWay.add(foreign); }));
    EXPECT_TRUE(refuses(crossModel, [&] { side->getConnectorsMutable().add(sibling); }));
    EXPECT_TRUE(refuses(crossModel, [&] { twoWay.basicAdd(foreign); }));
    EXPECT_TRUE(refuses(crossModel, [&] { side->getConnectorsMutable().basicAdd(sibling); }));
    EXPECT_TRUE(refuses(crossModel, [&] {
        // The proxy carries the id of a connector already in the set, but comes from
        // unrelatedModel. A matching id does not make up for the wrong model.
        twoWay.basicAddWithProxy(
            unrelatedModel->getProxy(meta.connector, *proxyFor(a)->getProxyId()));
    }));
    EXPECT_TRUE(refuses("CannotAddIncompatibleTypes", [&] { twoWay.genericAdd(line); }));
    EXPECT_TRUE(refuses("CannotAddIncompatibleTypes", [&] { twoWay.replaceProxy(line, 0); }));
    // oneWay is empty here, so the refusal rests on the element classes of the two sets and not on
    // an entry that fails to convert.
    EXPECT_TRUE(refuses("CannotCastIncompatibleTypes", [&] { twoWay.copyContents(oneWay); }));
    EXPECT_TRUE(refuses("InvalidValue", [&] { twoWay.eraseElement(twoWay.end()); }));
    EXPECT_THAT(twoWay, ElementsAre(a));
    // Shows that sibling itself is acceptable to a line, so the refusals above come from the block
    // side's field.
    EXPECT_TRUE(twoWay.add(sibling).second);

    // The set is still reachable through the reference after its owner is destroyed, but it no
    // longer takes additions.
    line->destroy();
    EXPECT_TRUE(refuses("ElementNoLongerValid", [&] { twoWay.add(b); }));
}

TEST_F(ElementSet, ErasingPositionsOfAnotherSetOrABackwardRangeChangesNothing) {
    auto const first = make<Problem>(), second = make<Problem>();
    auto& lines = first->getLinesMutable();
    auto& others = second->getLinesMutable();
    lines.add(line);
    others.add(make<Line>());
    others.add(make<Line>());
    // A snapshot in walking order: the comparison at the end would notice a lost entry as well as
    // a reordered one.
    auto const before = others.getAllValues();

    EXPECT_TRUE(refuses("InvalidValue", [&] { lines.eraseRange(others.begin(), others.end()); }));
    // The mixed range starts in the right set, so checking its first position alone would not be
    // enough.
    EXPECT_TRUE(refuses("InvalidValue", [&] { lines.eraseRange(lines.begin(), others.end()); }));
    EXPECT_TRUE(refuses("InvalidValue", [&] { lines.eraseElement(others.begin()); }));
    // Both positions belong to this set, but the end lies before the start. Walking forward from
    // the second entry would never meet the first.
    EXPECT_TRUE(refuses("InvalidValue",
                        [&] { others.eraseRange(std::next(others.begin()), others.begin()); }));
    EXPECT_THAT(lines, ElementsAre(line));
    EXPECT_EQ(others.getAllValues(), before);
}

static_assert(std::forward_iterator<UnorderedElementSet<Connector>::iterator>);

// Cutting the far ends of elements that stay in the set would leave the two ends disagreeing.
template <class Set>
concept DetachesFromOutside = requires(Set& set) {
    set.detachElements(set.begin(), set.end());
};
// Access is checked from the concept's own scope, so a private or protected member fails the
// requirement just as an absent one does.
static_assert(!DetachesFromOutside<UnorderedElementSet<Connector>>);

// Only an element's own class names it the owner of a field: a collection built anywhere else
// stands apart from its owner, and so changes no far end.
static_assert(!std::is_constructible_v<qz::zero::FieldOf, qz::zero::ModelElement::Impl&>);

TEST_F(ElementSet, DestroyingWhileWalkingStopsTheWalkAfterOneWholeDestruction) {
    auto const side = make<BlockSide>();
    for (auto const& connector : {a, b, c}) connector->setBlockSide(side);
    qz0::messages::CollectionChangedWhileWalked const changed;

    std::vector<Connector> destroyed;
    EXPECT_THAT(
        [&] {
            for (Connector const& connector : side->getConnectors()) {
                // The handle is copied first because connector refers into the set, and destroying
                // the element takes its entry out.
                destroyed.push_back(connector);
                connector->destroy();
            }
        },
        RaisesMessage(changed));
    // The first destruction runs to its end, and the loop then raises when it uses its position
    // again. One connector is gone, two remain, and both ends agree on which.
    ASSERT_EQ(destroyed.size(), 1U);
    EXPECT_FALSE(destroyed[0]);
    EXPECT_EQ(side->getConnectors().size(), 2U);
    for (auto const& connector : {a, b, c}) {
        EXPECT_EQ(side->getConnectors().contains(connector), connector != destroyed[0]);
        EXPECT_EQ(connector->getBlockSide() == side, connector != destroyed[0]);
    }

    auto const& connectors = side->getConnectors();
    // Walking a copy keeps the loop independent of the set, so the two remaining connectors can be
    // destroyed without raising.
    for (auto const& connector : std::vector<Connector>(connectors.begin(), connectors.end())) {
        connector->destroy();
    }
    EXPECT_THAT(connectors, IsEmpty());
}

TEST_F(ElementSet, APositionTakenBeforeAnyChangeRaisesInsteadOfReading) {
    auto const other = make<Line>();
    twoWay.add(a);
    twoWay.add(b);
    // Both kinds of proxy for c are stored so that the resolving and replacing changes below have
    // something to work on.
    for (bool const local : {false, true}) twoWay.add(proxyFor(c, local));
    // The table covers direct changes, changes made from the far end, destruction, basic members
    // and proxy resolution. Even basicContainsProxyTo belongs here: when it finds a proxy it puts
    // the element in its place, which changes the entries.
    std::function<void()> const changes[] = {
        [&] { twoWay.add(c); },
        [&] {
            for (int i = 0; i < 100; ++i) twoWay.add(make<Connector>());
        },
        [&] { twoWay.genericRemove(a); },
        [&] { generic.genericClear(); },
        [&] { c->setLine(line); },
        [&] { b->setLine(other); },
        [&] { b->destroy(); },
        [&] { twoWay.basicClear(); },
        [&] { twoWay.copyContents(other->getConnectors()); },
        [&] { twoWay.resolveLocal(); },
        [&] { twoWay.replaceProxy(c, 0); },
        [&] { twoWay.basicContainsProxyTo(c); },
    };
    for (auto const& change : changes) {
        // change is a reference into the array, so the subtraction gives the index of the failing
        // entry.
        SCOPED_TRACE(testing::Message() << "change " << &change - changes);
        // Abandoning takes the change back, so the next entry again starts from a, b and the two
        // proxies for c.
        abandon([&] {
            auto position = twoWay.begin();
            change();
            EXPECT_THAT([&] { return *position; }, Raises("CollectionChangedWhileWalked"));
            EXPECT_THAT([&] { ++position; }, Raises("CollectionChangedWhileWalked"));
            // A stale position raises a different message when it is handed back to the set: there
            // it is an invalid argument, not an interrupted walk.
            EXPECT_TRUE(refuses("InvalidValue", [&] { twoWay.eraseElement(position); }));
            EXPECT_TRUE(
                refuses("InvalidValue", [&] { twoWay.eraseRange(position, twoWay.end()); }));
        });
    }

    auto position = twoWay.end();
    // This position was fresh when add returned it, but taking the addition back is itself a
    // change and makes it stale.
    abandon([&] { position = twoWay.add(c).first; });
    EXPECT_THAT([&] { return *position; }, Raises("CollectionChangedWhileWalked"));
    EXPECT_THAT(twoWay, UnorderedElementsAre(a, b));

    // What the set answers after a change is fresh.
    EXPECT_EQ(*twoWay.add(c).first, c);
    // Each erasure makes the old position stale, so the loop can go on only from the one
    // eraseElement returns.
    for (auto at = twoWay.begin(); at != twoWay.end();) at = twoWay.eraseElement(at);
    EXPECT_THAT(twoWay, IsEmpty());
    EXPECT_FALSE(a->hasLine() || b->hasLine() || c->hasLine());
}

TEST_F(ElementSet, BasicMembersLeaveFarEndsAndProxiesAlone) {
    auto const proxy = proxyForAbsent<Connector>();
    twoWay.add(a);
    auto const changeAndRepeat = [&] {
        // The second pass finds b and the proxy present and a gone, yet basic members announce
        // regardless: three calls in two passes make six changes.
        for (int i = 0; i < 2; ++i) {
            twoWay.basicAddWithProxy(b);
            twoWay.basicAddWithProxy(proxy);
            twoWay.basicRemove(a);
        }
    };
    EXPECT_EQ(announcedBy(changeAndRepeat), changesOf("Connectors", 6));
    EXPECT_THAT(stored(twoWay), ElementsAre(b, proxy));
    // The two ends now disagree on purpose: a still names the line that dropped it, and b is in
    // the set without naming a line.
    EXPECT_EQ(a->getLine(), line);
    EXPECT_FALSE(b->hasLine());

    twoWay.add(c);
    EXPECT_THAT(announcedBy([&] { generic.genericBasicClear(); }),
                ElementsAre("changing Connectors"));
    // The basic clear drops the elements b and c but keeps the proxy, whereas genericClear removes
    // proxies as well.
    EXPECT_THAT(stored(twoWay), ElementsAre(proxy));
    EXPECT_EQ(c->getLine(), line);
}

TEST_F(ElementSet, CopyingTakesElementsAndProxiesAndSurvivesItself) {
    auto const proxy = proxyForAbsent<Connector>();
    twoWay.add(a);
    twoWay.add(proxy);
    // Copying a set onto itself must not empty the target before reading the source, since both
    // are the same object.
    twoWay.copyContents(twoWay);
    twoWay.basicCopyValues(twoWay);

    // With no owner there is nothing for a far end to name, so naming the opposite property is
    // accepted here and adding an element leaves its line alone.
    UnorderedElementSet<Connector> copy(nullptr, meta.lineConnectors, meta.connectorLine);
    copy.add(b);
    copy.add(proxyFor(c));
    // The copy replaces rather than merges: b and the proxy for c give way to a and the absent
    // proxy.
    copy.copyContents(twoWay);
    EXPECT_EQ(a->getLine(), line);

    generic.genericClear();
    EXPECT_THAT(stored(twoWay), IsEmpty());
    EXPECT_FALSE(a->hasLine());
    // The copy has its own entries, so clearing the source cuts a from its line but leaves a in
    // the copy.
    EXPECT_THAT(stored(copy), ElementsAre(a, proxy));

    copy.copyContents(make<Line>()->getConnectors());
    EXPECT_THAT(stored(copy), IsEmpty());
}

TEST_F(ElementSet, TheGenericInterfaceChecksTheClass) {
    EXPECT_FALSE(generic.isSequenceInterface() || generic.isMapInterface() ||
                 generic.isMultimapInterface());
    EXPECT_EQ(oneWay.getCollectionType(), meta.element);
    oneWay.genericAdd(line);
    EXPECT_THAT(oneWay, ElementsAre(line));

    // A set has no positions to honour, so the index 7 is accepted although it lies far beyond the
    // single entry.
    generic.genericEnsureAt(a, 7);
    EXPECT_EQ(generic.genericSize(), 1U);
    EXPECT_TRUE(generic.genericContains(a));
    // Asking about a wrong class or an empty handle just answers no, while adding or removing a
    // wrong class raises.
    for (auto const& other : std::vector<ModelElement>{b, line, {}}) {
        EXPECT_FALSE(generic.genericContains(other));
    }

    qz0::messages::CannotAddIncompatibleTypes const wrongClass(u"model.Line", u"model.Connector");
    EXPECT_THAT([&] { generic.genericAdd(line); }, RaisesMessage(wrongClass));
    EXPECT_THAT([&] { generic.genericRemove(line); }, RaisesMessage(wrongClass));

    // The destroyed element is a Line, the wrong class for this set, but it is ignored instead of
    // refused. Making it in the capture keeps its creation and destruction out of the recorded
    // announcements.
    auto const changeNothing = [&, destroyed = makeDestroyed<Line>()] {
        generic.genericAdd({});
        generic.genericAdd(destroyed);
        generic.genericRemove({});
        generic.genericRemove(b);
    };
    EXPECT_THAT(announcedBy(changeNothing), IsEmpty());
}

TEST_F(ElementSet, KeepsProxiesApart) {
    auto const proxy = proxyForAbsent<Connector>();
    EXPECT_THAT(announcedBy([&] { generic.genericRemove(proxy); }), IsEmpty());

    // The proxy is stored, but the result reads as if nothing were added, because a proxy is not
    // among the elements and has no position to return.
    EXPECT_EQ(twoWay.add(proxy), std::pair(twoWay.end(), false));
    // The same id asked for through siblingModel adds no second entry: the stored entries further
    // down show one proxy.
    twoWay.add(Connector::narrow(siblingModel->getProxy(meta.connector, *proxy->getProxyId())));
    twoWay.resolveAll();
    EXPECT_TRUE(twoWay.empty());
    EXPECT_EQ(generic.genericSize(), 0U);
    EXPECT_FALSE(generic.genericContains(proxy));
    EXPECT_FALSE(proxy->hasLine());

    twoWay.add(a);
    EXPECT_THAT(twoWay.getAllValues(), ElementsAre(a));
    EXPECT_THAT(stored(twoWay), ElementsAre(a, proxy));
    // Removal does find the proxy and announces a change, even though genericContains denied
    // holding it.
    EXPECT_EQ(announcedBy([&] { generic.genericRemove(proxy); }), changesOf("Connectors"));
    EXPECT_THAT(stored(twoWay), ElementsAre(a));
}

// A proxy that the set keeps beside its element goes with the element: otherwise the next read
// would put back what was removed.
TEST_F(ElementSet, AnElementTakesItsProxiesAlongWhenItLeaves) {
    std::function<void()> const removals[] = {
        [&] { oneWay.getGenericInterface()->genericRemove(a); },
        [&] { oneWay.eraseElement(oneWay.find(a)); },
        [&] { oneWay.eraseRange(oneWay.begin(), oneWay.end()); },
        [&] { oneWay.basicRemove(a); },
    };
    for (auto const& remove : removals) {
        SCOPED_TRACE(testing::Message() << "removal " << &remove - removals);
        abandon([&] {
            // One element is stored three ways: as itself, as a cross-model proxy and as a local
            // one. Removing a has to take out three entries.
            for (auto const& entry : {Element(a), Element(proxyFor(a)), Element(proxyFor(a, true))})
                oneWay.add(entry);
            oneWay.add(proxyFor(b));
            remove();
            // Resolving would bring a back if either of its proxies had stayed behind. The proxy
            // for b shows that resolving did take place.
            oneWay.resolveAll();
            EXPECT_FALSE(oneWay.contains(a));
            EXPECT_THAT(stored(oneWay), ElementsAre(b));
        });
    }
}

TEST_F(ElementSet, APropertyMayForbidProxiesIntoOtherModels) {
    auto const property = qz::zero::meta::Property::create(unrelatedModel, {});
    property->setForbidsCrossModel(true);
    // The set follows the property it is given: this one refuses cross-model proxies, while a
    // proxy into the same model is still accepted.
    UnorderedElementSet<Connector> set(problem.get(), property, {});

    EXPECT_TRUE(refuses("CannotCreateCrossModelAssociation", [&] { set.add(proxyFor(a)); }));
    set.add(proxyFor(a, true));
    EXPECT_THAT(stored(set), ElementsAre(proxyFor(a, true)));

    // This set has a property without the ban, so it can hold the proxy that both ways of copying
    // must then refuse.
    UnorderedElementSet<Connector> admitting(nullptr, meta.lineConnectors, {});
    admitting.add(proxyFor(b));
    for (auto const& copy : std::vector<std::function<void()>>{
             [&] { set.copyContents(admitting); }, [&] { set.basicCopyValues(admitting); }}) {
        EXPECT_TRUE(refuses("CannotCreateCrossModelAssociation", copy));
    }
    // A refused copy leaves the target's earlier entry in place, so the source has to be checked
    // before the target is emptied, or the change taken back.
    EXPECT_THAT(stored(set), ElementsAre(proxyFor(a, true)));
}

TEST_F(ElementSet, AProxyResolvesUnannouncedOnceItsElementIsThere) {
    auto const proxy = proxyForAbsent<Connector>();
    oneWay.add(proxy);
    oneWay.add(proxyFor(a));
    oneWay.add(a);
    // Creating the element with the proxy's id is what makes the proxy resolvable.
    auto const arrived = Connector::create(siblingModel, proxy->getUuid());

    EXPECT_THAT(announcedBy([&] { oneWay.resolveAll(); }), IsEmpty());
    // The arrived element takes its proxy's place, but the proxy for a stays because a is already
    // an entry of its own.
    EXPECT_THAT(stored(oneWay), UnorderedElementsAre(a, arrived, proxyFor(a)));
}

TEST_F(ElementSet, ResolveAllAsksTheFarEndAndResolveLocalOnlyTheId) {
    for (auto const& proxy : {proxyFor(a), proxyFor(b, true), proxyFor(c)}) twoWay.add(proxy);
    // Sets the far end alone, so that a names this line while the set still holds just its proxy.
    a->basicSetLine(line);
    UnorderedElementSet<Connector> detached(nullptr, meta.lineConnectors, {});
    detached.copyContents(twoWay);

    // Of the three, a alone names this line, so its proxy resolves. The elements behind the other
    // two exist but name no line.
    twoWay.resolveAll();
    EXPECT_THAT(stored(twoWay), UnorderedElementsAre(a, proxyFor(b, true), proxyFor(c)));
    // Here the id within the set's own model decides: b resolves although it names no line, and
    // the proxy for c stays because it is a cross-model one.
    twoWay.resolveLocal();
    EXPECT_THAT(stored(twoWay), UnorderedElementsAre(a, b, proxyFor(c)));
    EXPECT_FALSE(b->hasLine());

    // This set has no owner that a could name, so resolveAll leaves its three proxies alone, while
    // resolveLocal still finds b.
    detached.resolveAll();
    EXPECT_THAT(detached, IsEmpty());
    detached.resolveLocal();
    EXPECT_THAT(detached, ElementsAre(b));
}

TEST_F(ElementSet, AnElementTakesItsProxysPlaceOnlyIfItIsNew) {
    for (auto const& connector : {a, b, c}) twoWay.add(proxyFor(connector));
    twoWay.basicAdd(c);
    auto const stranger = make<Connector>();

    // The index 99 is accepted because the set is unordered. Only the far end is announced: a
    // taking its proxy's place does not count as a change of the collection.
    EXPECT_THAT(announcedBy([&] { twoWay.replaceProxy(a, 99); }),
                ElementsAre("modifying Connector 1"));
    EXPECT_EQ(a->getLine(), line);
    // Answering yes puts b in the place of its proxy without setting its line. The replaceProxy
    // call below then finds b already present and leaves the far end unset.
    EXPECT_TRUE(twoWay.basicContainsProxyTo(b));
    // None of these is new: b and c are already elements, and stranger has no proxy to replace.
    // For c the proxy even stays beside the element.
    for (auto const& connector : {b, c, stranger}) {
        twoWay.replaceProxy(connector, 0);
        EXPECT_FALSE(twoWay.basicContainsProxyTo(connector));
        EXPECT_FALSE(connector->hasLine());
    }
    EXPECT_THAT(stored(twoWay), UnorderedElementsAre(a, b, c, proxyFor(c)));
}

TEST_F(ElementSet, AnElementTakesOnlyAProxyThatStandsForIt) {
    // twin shares its id with b but lives in siblingModel, so the proxy for b does not stand for
    // it.
    auto const twin = Connector::create(siblingModel, b->getUuid());
    twoWay.add(proxyFor(a, true));
    twoWay.add(proxyFor(b));
    twoWay.replaceProxy(twin, 0);
    EXPECT_FALSE(twin->hasLine());

    twoWay.replaceProxy(a, 0);
    EXPECT_THAT(stored(twoWay), UnorderedElementsAre(a, proxyFor(b)));
    EXPECT_EQ(a->getLine(), line);
}

TEST_F(ElementSet, AnObserverThatReadsTheSetDoesNotDisturbAnErasure) {
    oneWay.add(a);
    oneWay.add(b);
    for (int i = 0; i < 100; ++i) oneWay.add(proxyFor(make<Connector>()));
    // The action reads through the problem's getter, which resolves the stored proxies. The
    // entries thus change between the announcement and the erasure it announces.
    model->setObserver(std::make_shared<BeforeChange>([&] { problem->getElementsToStraighten(); }));

    abandon([&] {
        oneWay.getGenericInterface()->genericClear();
        EXPECT_THAT(stored(oneWay), IsEmpty());
    });
    oneWay.eraseElement(oneWay.begin());
    // The elements a and b plus 100 resolved proxies make 102, less the one erased.
    EXPECT_EQ(problem->getElementsToStraighten().size(), 101U);
}

TEST_F(ElementSet, AnAbandonedChangeRestoresEntriesProxiesAndFarEnds) {
    auto const other = make<Line>();
    // The two proxies differ in their elements: c has no line, while b is about to belong to
    // other. Adding b therefore also takes it from a second set, which has to be restored too.
    auto const proxy = proxyFor(c, true), pending = proxyFor(b);
    twoWay.add(a);
    twoWay.add(proxy);
    twoWay.add(pending);
    b->setLine(other);

    std::function<void()> const changes[] = {
        [&] { twoWay.add(b); },
        [&] { twoWay.add(proxyFor(a)); },
        [&] { twoWay.resolveLocal(); },
        [&] { twoWay.replaceProxy(b, 0); },
        [&] { twoWay.basicContainsProxyTo(c); },
        [&] { twoWay.genericRemove(a); },
        [&] { twoWay.genericRemove(proxy); },
        [&] { twoWay.copyContents(other->getConnectors()); },
        [&] { twoWay.basicClear(); },
        [&] { generic.genericClear(); },
        [&] {
            for (int i = 0; i < 100; ++i) twoWay.add(make<Connector>());
        },
    };
    // Abandoning changes in pairs means that undoing must also work where the second change was
    // made on the result of the first.
    abandonEachPair(changes, [&] {
        ASSERT_THAT(stored(twoWay), UnorderedElementsAre(a, proxy, pending));
        ASSERT_THAT(other->getConnectors(), ElementsAre(b));
        ASSERT_THAT((std::array{a->getLine(), b->getLine(), c->getLine()}),
                    ElementsAre(line, other, Line()));
    });
}

TEST_F(ElementSet, AChangeThatFailsAtTheFarEndIsTakenBack) {
    auto const sibling = Connector::create(siblingModel, {});
    twoWay.add(a);
    twoWay.add(proxyFor(sibling));
    {
        // Freezing siblingModel makes the write to the sibling's far end fail while the set's own
        // model can still change, so the set has to give back what it already did.
        qz::zero::Model::Freezer const freezer(siblingModel);
        EXPECT_THROW(twoWay.add(sibling), std::exception);
        EXPECT_THROW(twoWay.replaceProxy(sibling, 0), std::exception);
    }
    EXPECT_THAT(stored(twoWay), ElementsAre(a, proxyFor(sibling)));

    twoWay.add(sibling);
    qz::zero::Model::Freezer const freezer(siblingModel);
    EXPECT_THROW(generic.genericClear(), std::exception);
    EXPECT_THAT(stored(twoWay), UnorderedElementsAre(a, sibling, proxyFor(sibling)));
    // The order of clearing is unspecified, so a must name its line afterwards whether it was cut
    // before the failure or not reached.
    EXPECT_EQ(a->getLine(), line);
}

TEST_F(ElementSet, OneApartFromItsOwnerMayDieInATransactionOrOutliveTheModel) {
    auto const diagram = make<Diagram>();
    // The temporary set dies before the transaction is abandoned, so undoing its addition must not
    // depend on the set still existing.
    abandon([&] { UnorderedElementSet<Line>(diagram.get(), meta.diagramLines, {}).add(line); });
    EXPECT_TRUE(line->isTopLevel());

    UnorderedElementSet<Line> set(Diagram::create(unrelatedModel, {}).get(), meta.diagramLines, {});
    set.add(Line::create(unrelatedModel, {}));
    // Giving up the model invalidates the owner and the stored line, yet the set can still be
    // walked and shows an empty-testing handle.
    unrelatedModel = {};
    EXPECT_FALSE(*set.begin());
    EXPECT_TRUE(refuses("ElementNoLongerValid", [&] { set.basicClear(); }));
}

TEST_F(ElementSet, OneApartFromItsOwnerKeepsNoOppositeEnd) {
    // Its far ends would name an owner whose own field never lists them.
    auto const block = make<Block>();
    std::function<void()> const apart[] = {
        [&] {
            UnorderedElementSet<BlockSide>(block.get(), meta.blockBlockSides, meta.blockSideBlock);
        },
        [&] {
            qz::zero::ElementSequence<Connector>(line.get(), true, meta.lineConnectors,
                                                 meta.connectorLine);
        },
    };
    // The loop variable hides the fixture's make function inside the body.
    for (auto const& make : apart) {
        EXPECT_TRUE(refuses("CannotKeepOppositeApart", make)) << "case " << &make - apart;
    }
}

TEST_F(ElementSet, CopyingRefusesWhatAddingRefuses) {
    auto const block = make<Block>();
    auto const side = make<BlockSide>(), gone = make<BlockSide>();
    side->setBlock(block);
    UnorderedElementSet<BlockSide> apart(block.get(), meta.blockBlockSides, {});
    // Without an opposite end, this set admits a side from siblingModel that the block's own field
    // refuses.
    apart.add(BlockSide::create(siblingModel, {}));
    auto& sides = block->getBlockSidesMutable();
    EXPECT_TRUE(refuses("CannotCreateCrossModelAssociation", [&] { sides.copyContents(apart); }));
    EXPECT_THAT(sides, ElementsAre(side));

    // A destroyed element is no longer of any model, and stays a one-way reference.
    UnorderedElementSet<BlockSide> holdingGone(block.get(), meta.blockBlockSides, {});
    // gone has to be added while it is still valid, because adding a destroyed element does
    // nothing.
    holdingGone.add(gone);
    holdingGone.add(side);
    gone->destroy();
    sides.copyContents(holdingGone);
    EXPECT_THAT(sides, UnorderedElementsAre(gone, side));

    // A copy moves nothing: what another container holds stays its own, and goes with it alone.
    auto const other = make<Block>();
    other->getBlockSidesMutable().copyContents(sides);
    EXPECT_THAT(other->getBlockSides(), UnorderedElementsAre(gone, side));
    EXPECT_EQ(side->getBlock(), block);
    // Destroying a block takes its contained sides with it, but side still names the first block
    // as its container and so must survive.
    other->destroy();
    EXPECT_TRUE(side);
    EXPECT_THAT(sides, UnorderedElementsAre(gone, side));
}

TEST_F(ElementSet, OneApartFromItsOwnerNeedsAnOwnerOfThePropertysClass) {
    // Reflection would take a connector for a block.
    auto const connector = make<Connector>();
    EXPECT_TRUE(refuses("CannotOwnCollection", [&] {
        UnorderedElementSet<BlockSide>(connector.get(), meta.blockBlockSides, {});
    }));
    EXPECT_TRUE(refuses("CannotOwnCollection",
                        [&] { makeOwnedCollection<BlockSide>(connector, meta.blockBlockSides); }));
    // The counterpart to the refusals: the same property with a Block as owner is accepted.
    EXPECT_NO_THROW(UnorderedElementSet<BlockSide>(make<Block>().get(), meta.blockBlockSides, {}));
}

}  // namespace
