/*
 * Puts sequences of elements through their typed interface, their generic interface and the basic
 * steps that leave the far end alone, and expects the same rules from each. Most tests start from
 * three sequences: one that keeps duplicates, one that holds an element once, and one whose
 * entries name their owner in return. Many list their changes as a table of roads and run each
 * inside `abandon`, so that the next road starts from the same state. Entries are often read
 * through `stored`, because ordinary reading may turn a proxy into its element and so alter what
 * is being checked.
 */
#include "collection_test.hpp"

#include <algorithm>
#include <functional>

namespace {

using namespace Tindrel::model;
using Connectors = qz::zero::ElementSequence<Connector>;
using testing::ElementsAre;
using testing::IsEmpty;

static_assert(std::ranges::random_access_range<Connectors>);

// `plain` is a real property of the group and takes duplicates, `unique` takes an element once and
// has no far end, and `twoWay` is unique with the connector's line as its far end. The sequences
// are built from `group` and `line`, so they must stay declared after them.
class ElementSequence : public support::CollectionTest {
protected:
    // Goes through `add` one entry at a time, so empty handles, destroyed elements and duplicates
    // are treated as `add` treats them.
    static void fill(Connectors& sequence, std::vector<Connector> const& connectors) {
        for (auto const& connector : connectors) sequence.add(connector);
    }
    // Gives the untyped, index-based view of the same sequence. The cast is to a reference, so an
    // interface of another kind throws std::bad_cast and does not yield null.
    static qz::zero::GenericSequenceInterface& generic(Connectors& sequence) {
        return dynamic_cast<qz::zero::GenericSequenceInterface&>(*sequence.getGenericInterface());
    }

    Connector a = make<Connector>(), b = make<Connector>(), c = make<Connector>();
    ConnectorGroup group = make<ConnectorGroup>();
    Line line = make<Line>();
    Connectors& plain = group->getConnectorsMutable();

    // No property of the model is a sequence of these kinds. The second passes for a field of the
    // line, unique as its property is, so that it keeps the connectors' own ends in step.
    Connectors unique{group.get(), true, meta.connectorGroupConnectors, {}};
    Connectors twoWay{AnyClass::fieldOf(*line.get()), meta.lineConnectors};
};

TEST_F(ElementSequence, KeepsOrderAndDuplicates) {
    // `add` opens a transaction inside another, hence the doubled begin and commit. `insertAt`,
    // below, opens only one.
    EXPECT_THAT(announcedBy([&] { plain.add(a); }),
                ElementsAre("begin", "begin", "changing connectors", "commit", "commit"));
    // The empty handle and the destroyed element are passed over without an error, so only b and a
    // join the first a.
    fill(plain, {b, {}, makeDestroyed<Connector>(), a});
    EXPECT_THAT(plain, ElementsAre(a, b, a));

    EXPECT_EQ(announcedBy([&] { EXPECT_EQ(plain.insertAt(plain.begin(), c), plain.begin()); }),
              changesOf("connectors"));
    // Inserting nothing changes nothing, and the end iterator says that there is no entry to point
    // to.
    EXPECT_EQ(plain.insertAt(plain.begin(), {}), plain.end());
    plain.assignAt(plain.begin() + 1, b);
    EXPECT_THAT(plain, ElementsAre(c, b, b, a));
    EXPECT_EQ(std::ranges::count(plain, b), 2);

    // Erasing gives the iterator to the entry that follows. From c, b, b, a the first erasure
    // leads to b, and erasing the last entry leads to the end.
    EXPECT_EQ(*plain.eraseAt(plain.begin()), b);
    auto const afterLast = plain.eraseAt(plain.end() - 1);
    EXPECT_EQ(afterLast, plain.end());
    EXPECT_TRUE(plain.contains(b));
    EXPECT_FALSE(plain.contains(a));

    fill(plain, {a, c});
    // The sequence is b, b, a, c here; the range takes the two in the middle.
    plain.eraseRange(plain.begin() + 1, plain.end() - 1);
    EXPECT_THAT(plain, ElementsAre(b, c));
}

TEST_F(ElementSequence, TakesOneOfItsOwnEntriesWhileItGrows) {
    fill(plain, {a, b});
    // The argument refers to a slot of the sequence itself. Growing may move the slots, so the
    // value has to be secured before that happens. The steps give a b a, then b a b a, then a b a
    // b a.
    plain.add(*plain.begin());
    plain.insertAt(plain.begin(), plain.begin()[1]);
    generic(plain).genericEnsureAt(plain.begin()[1], 0);
    EXPECT_THAT(plain, ElementsAre(a, b, a, b, a));
}

TEST_F(ElementSequence, AUniqueOnePassesOverWhatItHolds) {
    fill(unique, {a, b, c});
    auto const changeNothing = [&] {
        unique.add(a);
        // c is already held at index 2, so it stays there and the iterator leads to it, not to the
        // place asked for.
        EXPECT_EQ(unique.insertAt(unique.begin(), c), unique.begin() + 2);
        unique.assignAt(unique.begin(), a);
    };
    EXPECT_THAT(announcedBy(changeNothing), IsEmpty());
    EXPECT_THAT(unique, ElementsAre(a, b, c));

    // An unresolved proxy counts as an entry like an element does: the second one is passed over,
    // and inserting it again leads to index 3.
    auto const proxy = proxyForAbsent<Connector>();
    fill(unique, {proxy, proxy});
    EXPECT_EQ(unique.insertAt(unique.begin(), proxy), unique.begin() + 3);
    unique.basicAdd(a);
    EXPECT_THAT(unique, ElementsAre(a, b, c, proxy));
}

TEST_F(ElementSequence, AUniqueOneHoldsAnElementOnceWhicheverWayItsProxyComes) {
    auto const proxy = proxyFor(a);
    auto const bearingA = [&] {
        // Compares uuids of the stored entries, so that a and a proxy of a count alike.
        return std::ranges::count_if(stored(unique), [&](ModelElement const& entry) {
            return entry->getUuid() == a->getUuid();
        });
    };
    // Takes duplicates, and so can offer both the proxy and its element to `copyContents`, which
    // must keep only one of them.
    Connectors repeating{nullptr, false, meta.connectorGroupConnectors, {}};
    fill(repeating, {b, proxy, a});

    // Each pair gives what the sequence holds first and then how the other form of a arrives: the
    // proxy where a is held, or a where the proxy is held.
    std::pair<std::vector<Connector>, std::function<void()>> const roads[] = {
        {{a, b}, [&] { unique.add(proxy); }},
        {{a, b}, [&] { unique.insertAt(unique.end(), proxy); }},
        {{a, b}, [&] { generic(unique).genericEnsureAt(proxy, 0); }},
        {{a, b}, [&] { unique.basicAdd(proxy); }},
        {{proxy, b}, [&] { unique.add(a); }},
        {{proxy, b}, [&] { generic(unique).genericInsert(a, 2); }},
        {{proxy, b}, [&] { unique.basicAdd(a); }},
        {{}, [&] { unique.copyContents(repeating); }},
    };
    for (bool const filtered : {false, true}) {
        for (auto const& road : roads) {
            SCOPED_TRACE(testing::Message()
                         << "road " << &road - roads << (filtered ? " with a filter" : ""));
            abandon([&] {
                // The filter is attached before the entries go in, so it has to learn of them, and
                // then recognise a by its uuid in either form.
                if (filtered) unique.attachBloomFilter();
                fill(unique, road.first);
                road.second();
                EXPECT_EQ(bearingA(), 1);
                unique.resolveAll();
                // If a second entry for a had slipped in, resolving and removing once would leave
                // it next to b.
                generic(unique).genericRemove(a);
                EXPECT_THAT(stored(unique), ElementsAre(b));
            });
        }
    }

    // A proxy that stood for a twin in its own model comes to stand for the element held once the
    // twin is gone. It stays a proxy while the element is held, and goes with it.
    auto const twin = Connector::create(siblingModel, a->getUuid());
    auto const ofTwin =
        Connector::narrow(siblingModel->getProxy(meta.connector, a->getPersistentProxyId(true)));
    // Each read is a chance for the proxy to be resolved into a second a. Walking shows both
    // entries, while `getAllValues` names a once.
    std::function<void(std::vector<Connector> const&)> const reads[] = {
        [&](auto const& order) { EXPECT_THAT(unique, testing::ElementsAreArray(order)); },
        [&](auto const&) { EXPECT_THAT(unique.getAllValues(), ElementsAre(a)); },
        [&](auto const&) { unique.resolveAll(); },
        [&](auto const&) { EXPECT_FALSE(unique.basicContainsProxyTo(a)); },
        [&](auto const& order) {
            // The index of the proxy: 1 when a comes first, otherwise 0. Putting a there is
            // refused because it already has an entry of its own.
            auto const at = order[0] == a ? 1U : 0U;
            EXPECT_TRUE(refuses("CannotAddSecondObject", [&] { unique.replaceProxy(a, at); }));
        },
    };
    std::function<void()> const removals[] = {
        [&] { generic(unique).genericRemove(a); },
        [&] { unique.basicRemove(a); },
    };
    for (auto const& order : {std::vector{a, ofTwin}, std::vector{ofTwin, a}}) {
        for (auto const& read : reads) {
            for (auto const& remove : removals) {
                SCOPED_TRACE(testing::Message()
                             << (order[0] == a ? "a first" : "proxy first") << ", read "
                             << &read - reads << ", removal " << &remove - removals);
                abandon([&] {
                    fill(unique, order);
                    // This must follow the filling. While the twin lives, the proxy stands for a
                    // different element, which is what lets both entries in.
                    twin->destroy();
                    read(order);
                    EXPECT_THAT(stored(unique), testing::ElementsAreArray(order));
                    remove();
                    // One removal of a has to take both entries, whichever came first.
                    EXPECT_THAT(stored(unique), IsEmpty());
                    EXPECT_FALSE(unique.contains(a));
                });
            }
        }
    }
}

TEST_F(ElementSequence, AUniqueOneTellsApartDistinctElementsOfOneUuid) {
    // Each makes an element of a's uuid: its successor once a is destroyed, or its twin.
    std::function<Connector()> const makeOther[] = {
        [&] {
            // The uuid is free to be used again in the same model only because a is destroyed
            // first.
            a->destroy();
            return Connector::create(model, a->getUuid());
        },
        [&] { return Connector::create(siblingModel, a->getUuid()); },
    };
    // Assigned inside the loop below; the roads hold it by reference and see the element made for
    // that round.
    Connector other;
    std::function<void()> const roads[] = {
        [&] { unique.add(other); },
        [&] { unique.insertAt(unique.end(), other); },
        [&] { generic(unique).genericInsert(other, 1); },
        [&] { generic(unique).genericEnsureAt(other, 1); },
        [&] { unique.basicAdd(other); },
        [&] {
            Connectors source{nullptr, false, meta.connectorGroupConnectors, {}};
            // `basicAdd` is needed here, since `add` would pass over a when it has been destroyed.
            source.basicAdd(a), source.basicAdd(other);
            unique.copyContents(source);
        },
    };
    for (auto const& make : makeOther) {
        for (auto const& road : roads) {
            SCOPED_TRACE(testing::Message() << (&make == makeOther ? "successor" : "twin")
                                            << ", road " << &road - roads);
            abandon([&] {
                unique.add(a);
                other = make();
                EXPECT_NO_THROW(road());
                EXPECT_THAT(stored(unique), ElementsAre(a, other));
                EXPECT_TRUE(unique.contains(other));
                // Matching by uuid alone would find a at index 0.
                EXPECT_EQ(generic(unique).genericIndexOf(other), 1);
                // The first removal takes `other`; the second finds nothing and must not fall back
                // on a, which has the same uuid.
                unique.basicRemove(other);
                generic(unique).genericRemove(other);
                EXPECT_THAT(stored(unique), ElementsAre(a));
            });
        }
    }
}

TEST_F(ElementSequence, AUniqueOneTakesOutAnElementWhoseProxyStandsInItsPlace) {
    // The element's own end does not hold the line, so the proxy stays unresolved.
    auto const proxy = proxyFor(a);
    twoWay.add(proxy);
    twoWay.add(a);
    // a is passed over because its proxy already holds its place.
    EXPECT_THAT(stored(twoWay), ElementsAre(proxy));
    EXPECT_FALSE(a->hasLine());

    // The proxy is the only entry, so removing a has to find it by what it stands for. The basic
    // step below must do the same.
    generic(twoWay).genericRemove(a);
    EXPECT_THAT(twoWay, IsEmpty());
    twoWay.add(proxy);
    twoWay.basicRemove(a);
    EXPECT_THAT(twoWay, IsEmpty());
}

TEST_F(ElementSequence, ARefusedChangeAnnouncesNothing) {
    fill(unique, {a, b});
    auto& erased = generic(unique);
    auto const foreign = Connector::create(unrelatedModel, {});
    auto const destroyed = makeDestroyed<Connector>();
    auto const crossModel = "CannotCreateCrossModelAssociation";
    auto const wrongClass = "CannotAddIncompatibleTypes";
    // Without an owner it belongs to no model, so it can take a connector that the owned sequences
    // must refuse, and offer it to them for copying.
    Connectors holdingForeign{nullptr, false, meta.connectorGroupConnectors, {}};
    holdingForeign.add(foreign);

    // Each case pairs the key of the message with the change that raises it. Some turn on the
    // exact place: a is held among two entries, so index 2 is no place for it. An iterator into
    // `plain` does not serve `unique`. In the last case the fixture's own `a` equals the entry at
    // 0 but is not that entry, so it cannot name what to replace.
    std::pair<char const*, std::function<void()>> const cases[] = {
        {"CannotAddNonExistentObject", [&] { unique.assignAt(unique.begin(), {}); }},
        {"CannotAddNonExistentObject", [&] { unique.assignAt(unique.begin(), destroyed); }},
        {"CannotAddSecondObject", [&] { erased.genericReplace(b, 0); }},
        {"CannotAddSecondObject", [&] { erased.genericReplace(proxyFor(a), 1); }},
        {"CannotAddSecondObject",
         [&] { unique.replaceEntry(unique.derefResolved(unique.begin() + 1), a); }},
        {"InvalidValue", [&] { unique.replaceProxy(c, 0); }},
        {crossModel, [&] { unique.add(foreign); }},
        {crossModel, [&] { erased.genericInsert(foreign, 0); }},
        {crossModel, [&] { erased.genericReplace(foreign, 0); }},
        {crossModel, [&] { unique.replaceProxy(foreign, 0); }},
        {crossModel, [&] { unique.basicAdd(foreign); }},
        {crossModel, [&] { unique.basicAddWithProxy(foreign); }},
        {crossModel, [&] { unique.basicCopyValues(holdingForeign); }},
        {crossModel, [&] { plain.basicCopyValues(holdingForeign); }},
        {wrongClass, [&] { unique.genericAdd(line); }},
        {wrongClass, [&] { unique.genericRemove(line); }},
        {wrongClass, [&] { erased.genericInsert(line, 0); }},
        {wrongClass, [&] { erased.genericReplace(line, 0); }},
        {wrongClass, [&] { erased.genericEnsureAt(line, 0); }},
        {wrongClass, [&] { unique.replaceProxy(line, 0); }},
        {"CannotCastIncompatibleTypes", [&] { unique.copyContents(line->getConnectors()); }},
        {"InvalidValue", [&] { erased.genericEnsureAt(a, 2); }},
        {"InvalidValue", [&] { unique.eraseRange(unique.end(), unique.begin()); }},
        {"InvalidValue", [&] { unique.insertAt(plain.begin(), c); }},
        {"InvalidValue", [&] { unique.replaceEntry(a, c); }},
    };
    for (auto const& refusal : cases) {
        EXPECT_TRUE(refuses(refusal.first, refusal.second)) << "case " << &refusal - cases;
    }
    // Beyond announcing nothing, the refusals must have left the entries alone.
    EXPECT_THAT(unique, ElementsAre(a, b));
}

TEST_F(ElementSequence, ReplacesOnlyAProxyThatStandsForTheElement) {
    fill(unique, {a, proxyFor(b)});
    auto const destroyed = makeDestroyed<Connector>();
    // Index 1 holds the proxy for b and index 0 holds a itself. The wrong element, an empty handle
    // and a destroyed element are refused at the proxy, and the last two at a as well.
    std::pair<ModelElement, std::size_t> const refused[] = {
        {c, 1}, {a, 1}, {{}, 1}, {destroyed, 1}, {{}, 0}, {destroyed, 0},
    };
    for (auto const& refusal : refused) {
        EXPECT_TRUE(
            refuses("InvalidValue", [&] { unique.replaceProxy(refusal.first, refusal.second); }))
            << "case " << &refusal - refused;
    }
    // Read through `stored`, since walking the sequence would resolve the proxy that the next step
    // is to replace.
    EXPECT_THAT(stored(unique), ElementsAre(a, proxyFor(b)));

    unique.replaceProxy(b, 1);
    EXPECT_THAT(stored(unique), ElementsAre(a, b));
}

TEST_F(ElementSequence, AnIndexOutOfRangeIsRefused) {
    fill(plain, {a, b});
    auto& erased = generic(plain);
    // 2 is the first index past two entries. 2 to the power 32 would become 0 if cut to 32 bits.
    // SIZE_MAX - 1 is the largest that still allows `index + 1` below without wrapping round to 0.
    for (std::size_t const index : {std::size_t{2}, std::size_t{1} << 32, SIZE_MAX - 1}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(refuses("InvalidValue", [&] { erased.genericAt(index); }));
        EXPECT_TRUE(refuses("InvalidValue", [&] { erased.genericReplace(c, index); }));
        EXPECT_TRUE(refuses("InvalidValue", [&] { erased.genericRemoveAt(index); }));
        EXPECT_TRUE(refuses("InvalidValue", [&] { plain.replaceProxy(c, index); }));
        // Inserting at 2 would be an append and is allowed, so the first index to refuse is 3, one
        // higher than for reading.
        EXPECT_TRUE(refuses("InvalidValue", [&] { erased.genericInsert(c, index + 1); }));
        EXPECT_TRUE(refuses("InvalidValue", [&] { erased.genericEnsureAt(c, index + 1); }));
    }
    EXPECT_THAT(plain, ElementsAre(a, b));
}

TEST_F(ElementSequence, EnsureAtInsertsOrExchanges) {
    fill(unique, {a, b});
    // c is new, so it is inserted at the end, index 2, which takes two announced changes.
    EXPECT_EQ(announcedBy([&] { generic(unique).genericEnsureAt(c, 2); }),
              changesOf("connectors", 2));
    // c is now held at 2 and changes places with a at 0. b keeps its index, and one change is
    // announced.
    EXPECT_EQ(announcedBy([&] { generic(unique).genericEnsureAt(c, 0); }), changesOf("connectors"));
    EXPECT_THAT(unique, ElementsAre(c, b, a));
}

TEST_F(ElementSequence, FindsAndRemovesTheFirstOccurrence) {
    auto& erased = generic(plain);
    EXPECT_TRUE(erased.isSequenceInterface());
    fill(plain, {a, b, a, b});
    // From a, b, a, b this takes index 0 and leaves b, a, b; the basic removal then takes the
    // first b and leaves a, b.
    erased.genericRemove(a);
    plain.basicRemove(b);
    EXPECT_THAT(plain, ElementsAre(a, b));
    EXPECT_EQ(erased.genericIndexOf(b), 1);
    EXPECT_TRUE(erased.genericContains(b));
    // Asking about a line, which could not be an entry, answers "not held" and does not raise as
    // adding it would.
    for (auto const& other : std::vector<ModelElement>{c, line, {}}) {
        EXPECT_EQ(erased.genericIndexOf(other), -1);
        EXPECT_FALSE(erased.genericContains(other));
    }

    // Removing what is not held and placing an empty handle are passed over. `assignAt` differs:
    // it raises when given an empty handle.
    auto const changeNothing = [&] {
        erased.genericRemove(c);
        plain.basicRemove(c);
        erased.genericReplace({}, 0);
        erased.genericEnsureAt({}, 0);
    };
    EXPECT_THAT(announcedBy(changeNothing), IsEmpty());
    // Clearing announces a change even when the sequence is already empty.
    EXPECT_EQ(announcedBy([&] { erased.genericClear(), erased.genericClear(); }),
              changesOf("connectors", 2));
    EXPECT_THAT(plain, IsEmpty());
}

TEST_F(ElementSequence, CopyingKeepsTheOrderAndSurvivesItself) {
    fill(plain, {b, a, b});
    // The source is also the target, so its entries must be read before they are cleared away.
    plain.copyContents(plain);
    twoWay.add(c);
    twoWay.copyContents(plain);
    // b, a, b becomes b, a, because the target is unique.
    EXPECT_THAT(twoWay, ElementsAre(b, a));
    // Copying moves entries only: a is listed but does not name the line, and c still names it
    // although it is no longer listed.
    EXPECT_FALSE(a->hasLine());
    EXPECT_EQ(c->getLine(), line);
}

TEST_F(ElementSequence, KeepsTheOppositeEndInStep) {
    auto const lines = [&] { return std::array{a->getLine(), b->getLine(), c->getLine()}; };
    twoWay.add(a);
    twoWay.insertAt(twoWay.begin(), b);
    EXPECT_THAT(lines(), ElementsAre(line, line, Line()));
    // The sequence is b, a. Putting c at 0 has to cut b's line as well as set c's.
    twoWay.assignAt(twoWay.begin(), c);
    // Replacing an entry by itself must not cut the link it already has.
    twoWay.replaceEntry(twoWay.derefResolved(twoWay.begin()), c);
    EXPECT_THAT(lines(), ElementsAre(line, Line(), line));
    twoWay.eraseAt(twoWay.begin());
    EXPECT_THAT(lines(), ElementsAre(line, Line(), Line()));

    // The proxy stands at index 1, after a. Only when b itself replaces it does b come to name the
    // line.
    twoWay.add(proxyFor(b));
    twoWay.replaceProxy(b, 1);
    // Index 0 holds a itself, not a proxy, so nothing there can be replaced this way.
    EXPECT_TRUE(refuses("InvalidValue", [&] { twoWay.replaceProxy(c, 0); }));
    EXPECT_THAT(lines(), ElementsAre(line, line, Line()));
    generic(twoWay).genericClear();
    EXPECT_THAT(lines(), testing::Each(Line()));
}

TEST_F(ElementSequence, NoRoadGivesTheOwnerToAProxy) {
    // Every holder in the model shares the proxy.
    auto const proxy = proxyForAbsent<Connector>();
    std::function<void()> const roads[] = {
        [&] { twoWay.add(proxy); },
        [&] { twoWay.insertAt(twoWay.begin(), proxy); },
        [&] { generic(twoWay).genericInsert(proxy, 0); },
        [&] { generic(twoWay).genericEnsureAt(proxy, 0); },
        [&] { twoWay.assignAt(twoWay.begin(), proxy); },
    };
    // Gives `assignAt` an entry to replace at index 0.
    twoWay.add(a);
    for (auto const& road : roads) {
        SCOPED_TRACE(testing::Message() << "road " << &road - roads);
        abandon([&] {
            road();
            EXPECT_FALSE(proxy->hasLine());
            // One change of the sequence and nothing else: no far end was set, so there is none to
            // cut.
            EXPECT_EQ(announcedBy([&] { generic(twoWay).genericRemove(proxy); }),
                      changesOf("Connectors"));
        });
    }
}

TEST_F(ElementSequence, AUniqueOneGoesByItsEntriesWhateverTheFarEndHolds) {
    // c names the line, which does not list it: each road takes c, and the ends agree again.
    fill(twoWay, {a, b});
    // Each pair gives the entries expected and then the road. The first five add c as a third
    // entry; the last three put it in place of b.
    std::pair<std::vector<Connector>, std::function<void()>> const roads[] = {
        {{a, b, c}, [&] { twoWay.add(c); }},
        {{a, b, c}, [&] { twoWay.insertAt(twoWay.end(), c); }},
        {{a, b, c}, [&] { generic(twoWay).genericInsert(c, 2); }},
        {{a, b, c}, [&] { generic(twoWay).genericEnsureAt(c, 2); }},
        {{a, b, c}, [&] { twoWay.basicAdd(c); }},
        {{a, c}, [&] { twoWay.assignAt(twoWay.begin() + 1, c); }},
        {{a, c}, [&] { generic(twoWay).genericReplace(c, 1); }},
        {{a, c}, [&] { twoWay.replaceEntry(twoWay.derefResolved(twoWay.begin() + 1), c); }},
    };
    for (auto const& road : roads) {
        SCOPED_TRACE(testing::Message() << "road " << &road - roads);
        abandon([&] {
            // Sets only the connector's own end, which creates the disagreement. A road that took
            // the line as proof that c is held would pass it over.
            c->basicSetLine(line);
            EXPECT_NO_THROW(road.second());
            EXPECT_THAT(stored(twoWay), testing::ElementsAreArray(road.first));
            EXPECT_EQ(c->getLine(), line);
            // Three entries mean that b is still among them. Where c took its place, b must have
            // lost its line.
            EXPECT_EQ(b->hasLine(), road.first.size() == 3);
        });
    }
}

TEST_F(ElementSequence, EveryRoadAnswersAlikeWhetherItHoldsAnElement) {
    // a stands as a proxy of it, b came by a basic step and so names no line, and c names the line,
    // which does not list it.
    fill(twoWay, {proxyFor(a)});
    twoWay.basicAdd(b);
    c->basicSetLine(line);
    // The number is the index expected, with -1 for an element that is not held.
    for (auto const& [element, index] : {std::pair{a, 0}, {b, 1}, {c, -1}}) {
        SCOPED_TRACE(testing::Message() << "index " << index);
        bool const held = index >= 0;
        EXPECT_EQ(twoWay.contains(element), held);
        EXPECT_EQ(generic(twoWay).genericContains(element), held);
        EXPECT_EQ(generic(twoWay).genericIndexOf(element), index);
        abandon([&, element = element] {
            twoWay.add(element);
            // Two entries are held: adding one of them leaves 2, and adding c makes 3. Removing,
            // below, gives 1 or leaves 2.
            EXPECT_EQ(twoWay.size(), held ? 2U : 3U);
        });
        abandon([&, element = element] {
            generic(twoWay).genericRemove(element);
            EXPECT_EQ(twoWay.size(), held ? 1U : 2U);
        });
    }

    // Without an owner there is no line for a connector to name, so duplicates can only be found
    // among the entries.
    Connectors detached(nullptr, true, meta.lineConnectors, meta.connectorLine);
    fill(detached, {a, b, a});
    EXPECT_THAT(detached, ElementsAre(a, b));
}

// Cutting the far ends of entries that stay would leave the two ends disagreeing.
template <class Sequence>
concept DetachesFromOutside = requires(Sequence& sequence) {
    // The requirement fails when the member cannot be reached from here as well as when there is
    // none. It depends on a template parameter, so failure gives false and not a compile error.
    sequence.detachRange(sequence.begin(), sequence.end());
};
static_assert(!DetachesFromOutside<Connectors>);

// No class of the model has a sequence that contains. These pass for a field of the diagram, so
// only their own side of the upkeep shows: the diagram neither lists nor destroys their entries.

TEST_F(ElementSequence, KeepsContainersInStep) {
    auto const diagram = make<Diagram>(), other = make<Diagram>();
    qz::zero::ElementSequence<Line> lines(AnyClass::fieldOf(*diagram.get()), meta.diagramLines);
    auto const replaced = make<Line>(), erased = make<Line>();
    // The line starts out contained elsewhere, so that assigning it below has to take it from
    // `other`.
    other->getLinesMutable().add(line);
    for (auto const& entry : {replaced, erased}) lines.add(entry);
    EXPECT_TRUE(erased->isContainedBy(diagram.get(), meta.diagramLines));

    // The entry displaced from index 0 goes back to the top level, as does the one erased next.
    lines.assignAt(lines.begin(), line);
    lines.eraseAt(lines.begin() + 1);
    EXPECT_THAT(lines, ElementsAre(line));
    EXPECT_TRUE(line->isContainedBy(diagram.get(), meta.diagramLines));
    EXPECT_THAT(other->getLines(), IsEmpty());
    EXPECT_TRUE(replaced->isTopLevel() && erased->isTopLevel());
}

TEST_F(ElementSequence, RefusesToContainItsOwner) {
    auto const diagram = make<Diagram>();
    // The entry type is the general Element, so the diagram passes the compiler and the refusal
    // has to come at run time.
    qz::zero::ElementSequence<Element> contents(AnyClass::fieldOf(*diagram.get()),
                                                meta.diagramLines);
    EXPECT_TRUE(refuses("CircularContainment", [&] { contents.add(diagram); }));
}

TEST_F(ElementSequence, ReadingResolvesAProxyInItsPlace) {
    auto const absent = proxyForAbsent<Connector>();
    fill(plain, {proxyFor(a), absent, proxyFor(b)});
    EXPECT_EQ(generic(plain).genericSize(), 3U);
    // This sequence takes duplicates and is asked about entries as they are stored: index 0 holds
    // a proxy, which is not a. The unique sequence above finds a by its proxy.
    EXPECT_EQ(generic(plain).genericIndexOf(a), -1);
    EXPECT_EQ(generic(plain).genericIndexOf(absent), 1);
    EXPECT_FALSE(plain.contains(a) || plain.contains(absent));

    // Reading index 0 replaces the proxy by a, yet counts as no change, so nothing is announced.
    EXPECT_THAT(announcedBy([&] { EXPECT_EQ(generic(plain).genericAt(0), a); }), IsEmpty());
    // Nothing exists yet for this proxy to resolve to, so the proxy itself is the answer.
    EXPECT_EQ(plain.elementAt(plain.begin() + 1), absent);
    EXPECT_THAT(stored(plain), ElementsAre(a, absent, proxyFor(b)));
    // Leaves out the proxy that stands for nothing, and resolves the one for b on the way.
    EXPECT_THAT(plain.getAllValues(), ElementsAre(a, b));
    EXPECT_THAT(stored(plain), ElementsAre(a, absent, b));

    auto const arrived = Connector::create(siblingModel, absent->getUuid());
    EXPECT_TRUE(
        refuses("CannotAddNonExistentObject", [&] { plain.assignAt(++plain.begin(), {}); }));
    // The assignment was refused, but the entry it was to replace had been resolved by then, to
    // the connector created in the sibling model.
    EXPECT_THAT(stored(plain), ElementsAre(a, arrived, b));
}

TEST_F(ElementSequence, EachWayOfResolvingTakesItsOwnProxies) {
    fill(plain, {proxyFor(a), proxyFor(b, true), proxyFor(c), proxyFor(c)});
    // Only the proxy for b was made as a local one, so only that entry changes.
    plain.resolveLocal();
    EXPECT_THAT(stored(plain), ElementsAre(proxyFor(a), b, proxyFor(c), proxyFor(c)));
    EXPECT_FALSE(plain.basicContainsProxyTo(b));
    // Asking about c resolves the first of its two proxies and leaves the one at index 3.
    EXPECT_TRUE(plain.basicContainsProxyTo(c));
    EXPECT_THAT(stored(plain), ElementsAre(proxyFor(a), b, c, proxyFor(c)));

    twoWay.copyContents(plain);
    c->basicSetLine(line);
    twoWay.resolveAll();
    // The copy folded c and its proxy into one entry. The proxy for a stays because a does not
    // name the line; `plain` has no far end to ask, and resolves it below.
    EXPECT_THAT(stored(twoWay), ElementsAre(proxyFor(a), b, c));
    plain.resolveAll();
    EXPECT_THAT(stored(plain), ElementsAre(a, b, c, c));

    // Of a local proxy, a sequence with a far end asks that end too.
    auto const d = make<Connector>();
    twoWay.basicAdd(proxyFor(d, true));
    twoWay.resolveLocal();
    EXPECT_EQ(stored(twoWay).back(), proxyFor(d, true));
    d->basicSetLine(line);
    twoWay.resolveLocal();
    EXPECT_EQ(stored(twoWay).back(), d);
}

TEST_F(ElementSequence, AFilterFollowsEveryChangeAndItsUndoing) {
    unique.add(a);
    // a is already held, so attaching has to take in the entries present as well as later ones.
    unique.attachBloomFilter();
    unique.add(b);
    unique.insertAt(unique.begin(), c);
    auto const replacement = make<Connector>();
    abandon([&] {
        unique.assignAt(unique.begin(), replacement);
        EXPECT_TRUE(unique.contains(replacement));
        unique.basicRemove(a);
        generic(unique).genericClear();
    });
    // Each of the three was displaced, removed or cleared inside the abandoned change. A filter
    // that missed the undoing would deny an entry that is there.
    for (auto const& connector : {a, b, c}) EXPECT_TRUE(unique.contains(connector));
    EXPECT_FALSE(unique.contains(replacement));
}

TEST_F(ElementSequence, AFilterKnowsWhatArrivesByCopyingOrByResolvingAProxy) {
    unique.attachBloomFilter();
    unique.add(a);
    Connectors source{nullptr, true, meta.connectorGroupConnectors, {}};
    source.add(b);
    unique.copyContents(source);
    // The copy replaced a by b. If the filter did not know b, this would enter it a second time.
    unique.add(b);
    auto const proxy = proxyFor(c);
    unique.insertAt(unique.end(), proxy);
    // Reading the last entry resolves the proxy, so adding c next must find it already held.
    EXPECT_EQ(unique.elementAt(unique.end() - 1), c);
    unique.add(c);
    EXPECT_THAT(unique, ElementsAre(b, c));

    // b was known before this clearing and is added again after it; a single removal must still be
    // enough to end it.
    generic(unique).genericBasicClear();
    unique.add(b);
    unique.basicRemove(b);
    EXPECT_FALSE(unique.contains(b));
}

TEST_F(ElementSequence, AFilterForgetsWhatIsRemovedUnlessItsCountersHaveFilled) {
    qz::zero::SaturatedBloomFilter filter;
    auto const uuid = a->getUuid();
    filter.add(uuid);
    filter.remove(uuid);
    // One removal more than there were additions must not carry a counter below zero, where it
    // might wrap to a high value and report the uuid as held.
    filter.remove(uuid);
    EXPECT_FALSE(filter.contains(uuid));

    // One addition is still outstanding after 299 removals. If a counter stopped at, say, 255 and
    // were then counted down, it would reach zero too early and deny the uuid; once full it has to
    // stay full.
    for (int i = 0; i < 300; ++i) filter.add(uuid);
    for (int i = 0; i < 299; ++i) filter.remove(uuid);
    EXPECT_TRUE(filter.contains(uuid));
}

TEST_F(ElementSequence, AnAbandonedChangeRestoresEntriesOrderProxiesAndFarEnds) {
    auto const added = make<Connector>(), proxy = proxyFor(c);
    fill(twoWay, {a, proxy, b});
    fill(plain, {b, a, added});
    // c must name the line for `resolveAll` to resolve its proxy in a sequence with a far end;
    // otherwise that change would do nothing.
    c->basicSetLine(line);

    // Each change also runs second, after any of the others, so it must work on what they leave.
    // All of them leave at least two entries, which is what the steps at `begin() + 1` need.
    std::function<void()> const changes[] = {
        [&] { twoWay.add(make<Connector>()); },
        [&] { twoWay.insertAt(twoWay.begin(), added); },
        [&] { twoWay.assignAt(twoWay.begin() + 1, make<Connector>()); },
        [&] { generic(twoWay).genericEnsureAt(b, 0); },
        [&] { twoWay.eraseAt(twoWay.begin() + 1); },
        [&] { twoWay.basicRemove(a); },
        [&] { twoWay.resolveAll(); },
        [&] { twoWay.basicContainsProxyTo(c); },
        [&] {
            auto const entries = stored(twoWay);
            // The change before may have moved, resolved or removed the proxy, so it is looked up,
            // and the step is skipped when it is gone.
            auto const at = std::ranges::find(entries, proxy) - entries.begin();
            if (at < std::ssize(entries)) twoWay.replaceProxy(c, static_cast<std::size_t>(at));
        },
        [&] { twoWay.copyContents(plain); },
        [&] { generic(twoWay).genericBasicClear(), twoWay.basicAdd(b), twoWay.basicAdd(a); },
        [&] {
            generic(twoWay).genericClear(), fill(twoWay, {b, added});
        },
    };
    // `stored` keeps the check itself from resolving the proxy. The assertions are fatal because
    // `abandonEachPair` stops on a fatal failure, and later pairs would otherwise start from a
    // state already broken.
    abandonEachPair(changes, [&] {
        ASSERT_THAT(stored(twoWay), ElementsAre(a, proxy, b));
        ASSERT_THAT((std::array{a->getLine(), b->getLine(), c->getLine(), added->getLine()}),
                    ElementsAre(line, line, line, Line()));
    });
}

}  // namespace
