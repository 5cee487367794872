// The rules that every class shares, over tables of all classes and all their properties.

#include "scene.hpp"

#include <platform/foundation/messages.hpp>
#include <support/metamodel_walk.hpp>

#include <cmath>
#include <numeric>
#include <set>
#include <unordered_set>

namespace {

using namespace Tindrel::model;
using namespace scene;
using support::Raises;
using support::RaisesMessage;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Rect = diagram::RectTemplate<double>;

// Describes each property that is not derived by a table row and runs the shared rules over the
// rows: reading, writing, announcing and refusing. storedValues() has the plain values, singles()
// adds the references to one element, and collections() covers the rest. One test compares the
// tables with the metamodel, so a new property without a row fails there. Each call of a table
// makes new elements in the scene's model, so its rows start from initial values. Rules about
// classes rather than properties walk elements() instead.
class Properties : public SceneTest {
protected:
    /// A single-valued property, whose named setter is ready to write `other`.
    struct Single {
        ModelElement element;
        Property property;
        // zero is a value-initialised T and need not equal initial: IsMoveable starts as true,
        // while its zero is false.
        Value initial, other, zero;
        std::function<Value()> get;
        std::function<void()> set;
        /// For a stored value: what a builder's named getter answers, and what its element reads,
        /// once the builder's named setter has given `other`, or before it has given anything.
        std::function<std::pair<Value, Value>(bool givenOther)> build;
    };

    // X is named by the caller. T is deduced from other alone where initial is written as {}. The
    // lambdas copy the handle, the member pointers and the values, so a row can be used after this
    // call has returned. build stays empty and must not be called until stored() has filled it.
    template <class X, class T, class Get, class Set>
    Single single(Property const& property, Get get, Set set, T const& initial, T const& other) {
        auto const element = make<X>();
        return {element,
                property,
                valueOf(property, initial),
                valueOf(property, other),
                valueOf(property, T{}),
                [=] { return valueOf(property, std::invoke(get, *element)); },
                [=] { std::invoke(set, *element, other); },
                {}};
    }

    template <class X, class T, class Get, class Set, class DoSet, class Given>
    Single stored(Property const& property, Get get, Set set, DoSet doSet, Given given,
                  T const& initial, T const& other) {
        auto row = single<X>(property, get, set, initial, other);
        // this is captured for the sake of model, so a row must not outlive its test. Each call
        // uses a new builder and makes a new element; without the setter the pair shows the
        // defaults of both.
        row.build = [=, this](bool givenOther) {
            typename X::Builder builder(model);
            if (givenOther) std::invoke(doSet, builder, other);
            return std::pair(valueOf(property, std::invoke(given, builder)),
                             builder.create({})->getPropertyValue(property));
        };
        return row;
    }

    /// One row for each stored value: the element's named getter and setter, the builder's named
    /// setter and getter, the initial value and another.
    std::vector<Single> storedValues() {
        using O = Obstruction::Impl;
        using OB = O::BuilderImpl;
        using S = BlockSide::Impl;
        using SB = S::BuilderImpl;
        using C = Connector::Impl;
        using CB = C::BuilderImpl;
        using H = Channel::Impl;
        using HB = H::BuilderImpl;
        using P = Problem::Impl;
        using PB = P::BuilderImpl;
        BlockSideToOrderedBundlesMap map;
        map.addOrderedBundlesForBlockSide(side, {bundle});
        // Zeros and a negative last number: the tests expect this to count as a change from the
        // initial rectangle and to come back exactly as given.
        Rect const flat{0, 0, 0, -4};
        // Rect has two rows, one by way of Obstruction and one by way of Block, which inherits it.
        // The element and the builder of Block must serve the inherited members as well.
        return {
            stored<Obstruction>(meta.obstructionRect, &O::getRect, &O::setRect, &OB::doSetRect,
                                &OB::getRect, {}, flat),
            stored<Block>(meta.obstructionRect, &O::getRect, &O::setRect, &OB::doSetRect,
                          &OB::getRect, {}, flat),
            stored<BlockSide>(meta.blockSideDirection, &S::getDirection, &S::setDirection,
                              &SB::doSetDirection, &SB::getDirection, Direction::North,
                              Direction::West),
            stored<BlockSide>(meta.blockSideEdgeBuffer, &S::getEdgeBuffer, &S::setEdgeBuffer,
                              &SB::doSetEdgeBuffer, &SB::getEdgeBuffer, 0.0, 1.5),
            stored<Connector>(meta.connectorPosition, &C::getPosition, &C::setPosition,
                              &CB::doSetPosition, &CB::getPosition, 0.0, 1.5),
            stored<Connector>(meta.connectorIsMoveable, &C::getIsMoveable, &C::setIsMoveable,
                              &CB::doSetIsMoveable, &CB::getIsMoveable, true, false),
            stored<Channel>(meta.channelStart, &H::getStart, &H::setStart, &HB::doSetStart,
                            &HB::getStart, 0.0, 1.5),
            stored<Channel>(meta.channelEnd, &H::getEnd, &H::setEnd, &HB::doSetEnd, &HB::getEnd,
                            0.0, 1.5),
            stored<Channel>(meta.channelOriginalSize, &H::getOriginalSize, &H::setOriginalSize,
                            &HB::doSetOriginalSize, &HB::getOriginalSize, 0.0, 1.5),
            stored<Problem>(
                meta.problemBlockSideToOrderedBundlesMap, &P::getBlockSideToOrderedBundlesMap,
                &P::setBlockSideToOrderedBundlesMap, &PB::doSetBlockSideToOrderedBundlesMap,
                &PB::getBlockSideToOrderedBundlesMap, {}, map),
        };
    }

    // The added references start empty and have an opposite, which is how the tests tell them from
    // plain values. They have no build function, so tests of builders have to use storedValues().
    std::vector<Single> singles() {
        using S = BlockSide::Impl;
        using C = Connector::Impl;
        using G = ConnectorGroup::Impl;
        auto all = storedValues();
        all.insert(all.end(),
                   {single<BlockSide>(meta.blockSideBlock, &S::getBlock, &S::setBlock, {}, block),
                    single<Connector>(meta.connectorLine, &C::getLine, &C::setLine, {}, line),
                    single<Connector>(meta.connectorBlockSide, &C::getBlockSide, &C::setBlockSide,
                                      {}, side),
                    single<ConnectorGroup>(meta.connectorGroupBundle, &G::getBundle, &G::setBundle,
                                           {}, bundle)});
        return all;
    }

    // entry is a new element that fits the collection. get and getMutable take the owner as an
    // argument because they are also tried on a proxy of element, while has is bound to element
    // itself.
    struct Many {
        ModelElement element;
        Property property;
        ModelElement entry;
        std::function<ReferenceCollection const*(ModelElement const&)> get, getMutable;
        std::function<bool()> has;
    };

    // Brings the getters of different classes and collection types to one signature. They return
    // addresses, so a test can tell whether two ways lead to the same object or to equal copies.
    template <class X, class Entry, class Get, class GetMutable>
    Many many(Property const& property, Get get, GetMutable getMutable,
              bool (X::Impl::*has)() const) {
        auto const through = [](auto getter) {
            return
                [=](ModelElement const& owner) { return &std::invoke(getter, *X::assume(owner)); };
        };
        auto const element = make<X>();
        return {element, property, make<Entry>(), through(get), through(getMutable), [=] {
                    return std::invoke(has, *element);
                }};
    }

    // The entry may be of a narrower class than the property takes: a Block serves as an
    // obstruction, and a Diagram as an element to straighten.
    std::vector<Many> collections() {
        using B = Block::Impl;
        using S = BlockSide::Impl;
        using L = Line::Impl;
        using D = Diagram::Impl;
        using U = Bundle::Impl;
        using G = ConnectorGroup::Impl;
        using P = Problem::Impl;
        return {
            many<Block, BlockSide>(meta.blockBlockSides, &B::getBlockSides,
                                   &B::getBlockSidesMutable, &B::hasBlockSides),
            many<BlockSide, Connector>(meta.blockSideConnectors, &S::getConnectors,
                                       &S::getConnectorsMutable, &S::hasConnectors),
            many<Line, Connector>(meta.lineConnectors, &L::getConnectors, &L::getConnectorsMutable,
                                  &L::hasConnectors),
            many<Diagram, Block>(meta.diagramBlocks, &D::getBlocks, &D::getBlocksMutable,
                                 &D::hasBlocks),
            many<Diagram, Line>(meta.diagramLines, &D::getLines, &D::getLinesMutable, &D::hasLines),
            many<Bundle, ConnectorGroup>(meta.bundleConnectorGroups, &U::getConnectorGroups,
                                         &U::getConnectorGroupsMutable, &U::hasConnectorGroups),
            many<ConnectorGroup, Connector>(meta.connectorGroupConnectors, &G::getConnectors,
                                            &G::getConnectorsMutable, &G::hasConnectors),
            many<Problem, Diagram>(meta.problemElementsToStraighten, &P::getElementsToStraighten,
                                   &P::getElementsToStraightenMutable, &P::hasElementsToStraighten),
            many<Problem, Line>(meta.problemLines, &P::getLines, &P::getLinesMutable, &P::hasLines),
            many<Problem, Bundle>(meta.problemBundles, &P::getBundles, &P::getBundlesMutable,
                                  &P::hasBundles),
            many<Problem, Bundle>(meta.problemSortedBundles, &P::getSortedBundles,
                                  &P::getSortedBundlesMutable, &P::hasSortedBundles),
            many<Problem, Block>(meta.problemObstructions, &P::getObstructions,
                                 &P::getObstructionsMutable, &P::hasObstructions),
        };
    }

    // The model gives out a proxy even though the element exists in it, so each row can be tried
    // on a proxy of its own class.
    ModelElement proxyOf(ModelElement const& element) const {
        return model->getProxy(element->getMetaClass(), element->_getPersistentProxyId());
    }

    // Builds the announcement that a change of the property should cause. For the End of a channel
    // it is "modifying Channel 2".
    static std::string modifying(ModelElement const& element, Property const& property) {
        return "modifying " + support::Recorder::classIndex(element, property->getPropertyIndex());
    }
};

TEST_F(Properties, EachThatIsNotDerivedHasARowHere) {
    std::unordered_set<Property> rows;
    for (auto const& row : singles()) rows.insert(row.property);
    for (auto const& row : collections()) rows.insert(row.property);
    for (auto const& property : support::allProperties()) {
        // Chooses the table to name in the failure message. The check itself accepts a row from
        // any of them.
        auto const where = property->isMany()                                   ? "collections()"
                           : qz::zero::meta::Class::narrow(property->getType()) ? "singles()"
                                                                                : "storedValues()";
        EXPECT_TRUE(property->isDerived() || rows.contains(property))
            << nameOf(property) << " has no row in " << where;
    }
}

TEST_F(Properties, AreNumberedFromOneWithTheInheritedFirst) {
    for (auto const& element : elements()) {
        auto const& metaClass = element->getMetaClass();
        SCOPED_TRACE(nameOf(metaClass));
        // Every property that is not derived, superclass by superclass from the root down.
        std::vector<Property> numbered;
        // Goes from the class up to the root and puts the properties of each superclass in front
        // of those found so far. A block thus numbers the inherited Rect before its own
        // BlockSides.
        for (auto type = metaClass; type; type = type->getSuperclass()) {
            auto own = type->getOwnProperties();
            // Derived properties have no number, and counting them would shift those that follow.
            std::erase_if(own, [](auto const& property) { return property->isDerived(); });
            numbered.insert(numbered.begin(), own.begin(), own.end());
        }
        auto const n = numbered.size();
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(numbered[i]->getPropertyIndex(), i + 1);
            EXPECT_EQ(element->getPropertyByIndex(i + 1), numbered[i]);
        }
        EXPECT_GT(n, 0U);
        // The numbers on either side of the range give an empty property. A channel has Start, End
        // and OriginalSize, so n is 3: the numbers 1 to 3 are answered, 0 and 4 are empty, the
        // changes count 3, and the storage and the builder's set properties count 4.
        EXPECT_TRUE(element->getPropertyByIndex(0).isEmpty());
        EXPECT_TRUE(element->getPropertyByIndex(n + 1).isEmpty());
        EXPECT_EQ(element->createChanges()->getCount(), n);
        EXPECT_EQ(element->createStorage()->getCount(), n + 1);
        EXPECT_EQ(metaClass->instantiateBuilder(model)->getSetProperties().size(), n + 1);
    }
}

// Asks each element of the scene for the own properties of each class in it. A block conforms to
// Obstruction and answers for Rect; an obstruction does not conform to Block and refuses
// BlockSides.
TEST_F(Properties, AnElementAnswersForThoseOfItsClassAndRefusesAllOthers) {
    for (auto const& element : elements()) {
        for (auto const& other : elements()) {
            for (auto const& property : other->getMetaClass()->getOwnProperties()) {
                SCOPED_TRACE(nameOf(element->getMetaClass()) + ", " + nameOf(property));
                // Read from an element that has the property, so the write below is refused
                // because of the property and not because of an unsuitable value.
                auto const value = other->getPropertyValue(property);
                if (element->getMetaClass()->conformsTo(other->getMetaClass())) {
                    // Relies on a scene in which these elements have no empty reference or
                    // collection, since an empty one counts as having no value.
                    EXPECT_TRUE(element->hasPropertyValue(property));
                    EXPECT_TRUE(value.getType()->conformsTo(property->getType()));
                    continue;
                }
                EXPECT_THAT([&] { element->hasPropertyValue(property); }, Raises("UnknownMember"));
                EXPECT_THAT([&] { element->getPropertyValue(property); }, Raises("UnknownMember"));
                EXPECT_THAT([&] { element->setPropertyValue(property, value); },
                            Raises("UnknownMember"));
            }
        }
    }
}

TEST_F(Properties, NamedMembersAndReflectionReachTheSameValue) {
    for (auto const& row : singles()) {
        SCOPED_TRACE(nameOf(row.property));
        auto const reflected = [&] { return row.element->getPropertyValue(row.property); };
        EXPECT_EQ(row.get(), row.initial);
        EXPECT_EQ(reflected(), row.initial);
        // A reference with an opposite starts empty and so has no value. A plain value has one
        // from the start, even while it is at its default.
        EXPECT_EQ(row.element->hasPropertyValue(row.property), !row.property->getOpposite());

        // Other announcements are allowed, because setting a two-way reference changes the
        // opposite end as well.
        EXPECT_THAT(announcedBy(row.set), Contains(modifying(row.element, row.property)).Times(1));
        EXPECT_EQ(reflected(), row.other);
        EXPECT_TRUE(row.element->hasPropertyValue(row.property));
        // Writing the value that is already there is no change and must not even begin a
        // transaction.
        EXPECT_THAT(announcedBy(row.set), IsEmpty());

        abandon([&] {
            row.element->setPropertyValue(row.property, row.initial);
            EXPECT_EQ(row.get(), row.initial);
        });
        EXPECT_EQ(row.get(), row.other);
    }
}

TEST_F(Properties, AStoredValueChangesInOneTransactionThatTouchesNothingElse) {
    for (auto const& row : storedValues()) {
        SCOPED_TRACE(nameOf(row.property));
        State const before(row.element);
        EXPECT_THAT(announcedBy(row.set),
                    ElementsAre("begin", modifying(row.element, row.property), "commit"));
        auto const after = State(row.element).values;
        // Adds one for each position at which the two lists differ, so a sum of 1 means that no
        // other value has moved. The second list is read to the length of the first, which works
        // because both come from the same element.
        EXPECT_EQ(std::inner_product(after.begin(), after.end(), before.values.begin(), 0,
                                     std::plus(), std::not_equal_to()),
                  1);
    }
}

TEST_F(Properties, AValueWithoutPayloadWritesZero) {
    for (auto const& row : singles()) {
        SCOPED_TRACE(nameOf(row.property));
        // Moves away from zero where the other value allows it. For IsMoveable that value is
        // false, which is its zero, so the property keeps its initial true. The assertion then
        // confirms that the write below has something to change.
        if (row.other != row.zero) row.set();
        ASSERT_NE(row.get(), row.zero);
        // A Value that knows its property but carries no payload writes the zero of the type, not
        // the initial value: IsMoveable becomes false although it starts as true.
        row.element->setPropertyValue(row.property, Value(qz::zero::ValueMeta(row.property)));
        EXPECT_EQ(row.get(), row.zero);
    }
}

TEST_F(Properties, ABuildersNamedMembersGiveAndAnswerWhatItsElementGets) {
    for (auto const& row : storedValues()) {
        SCOPED_TRACE(nameOf(row.property));
        EXPECT_EQ(row.build(false), std::pair(row.initial, row.initial));
        EXPECT_EQ(row.build(true), std::pair(row.other, row.other));
    }
}

TEST_F(Properties, AValueOfAnotherTypeAndAWriteToAProxyAreRefusedUnannounced) {
    Value const strays[] = {Value::create(meta.channel, channel),
                            Value::create(meta.bundleMoveability, BundleMoveability::Moveable)};
    for (auto const& row : singles()) {
        SCOPED_TRACE(nameOf(row.property));
        auto const proxy = proxyOf(row.element);
        // One recording spans all attempts, because each refusal must come before anything is
        // announced.
        auto const events = announcedBy([&] {
            for (auto const& stray : strays) {
                EXPECT_THAT([&] { row.element->setPropertyValue(row.property, stray); },
                            Raises("CannotCastIncompatibleTypes"));
            }
            // The initial value is tried too. The proxy reads that value already, so even a write
            // that would change nothing is refused.
            for (auto const& value : {row.initial, row.other}) {
                EXPECT_THAT([&] { proxy->setPropertyValue(row.property, value); },
                            Raises("CannotModifyProxy"));
            }
        });
        EXPECT_THAT(events, IsEmpty());
        EXPECT_EQ(proxy->getPropertyValue(row.property), row.initial);
    }
}

TEST_F(Properties, ZeroEqualsMinusZeroAndANaNEqualsNothing) {
    // The end is 0 here, and 0.0 == -0.0 holds, so this is no change. A NaN differs from itself,
    // so the second round of the loop announces a change although a NaN is stored already.
    EXPECT_THAT(announcedBy([&] { channel->setEnd(-0.0); }), IsEmpty());
    for (int i = 0; i < 2; ++i) {
        EXPECT_THAT(announcedBy([&] { channel->setEnd(std::nan("")); }),
                    Contains("modifying Channel 2"));
    }
}

TEST_F(Properties, DerivedOnesAreComputedOnEachReadAndCannotBeWritten) {
    // The numbers expected below depend on these two writes. The connector's global point takes
    // the side's offset 110 as x and the connector's own position 30 as y.
    side->setDirection(Direction::East);
    connector->setPosition(30);
    auto const check = [](ModelElement const& element, Property const& property,
                          std::u16string const& path, auto const& expected) {
        SCOPED_TRACE(nameOf(property));
        auto const value = valueOf(property, expected);
        EXPECT_EQ(element->getPropertyValue(property), value);
        // Even the value that has just been read is refused, so the refusal does not depend on a
        // difference.
        EXPECT_THAT([&] { element->setPropertyValue(property, value); },
                    RaisesMessage(qz0::messages::CannotSetReadOnlyProperty(path)));
    };
    check(side, meta.blockSideStart, u"model.BlockSide.Start", 20.0);
    check(side, meta.blockSideEnd, u"model.BlockSide.End", 70.0);
    check(side, meta.blockSideOffset, u"model.BlockSide.Offset", 110.0);
    check(connector, meta.connectorGlobalPosition, u"model.Connector.GlobalPosition",
          ::diagram::PointTemplate<double>{110, 30});
    check(group, meta.connectorGroupIsMoveable, u"model.ConnectorGroup.IsMoveable", true);
    check(bundle, meta.bundleIsMoveable, u"model.Bundle.IsMoveable", BundleMoveability::Moveable);
    check(bundle, meta.bundleIsConnected, u"model.Bundle.IsConnected", false);
    check(bundle, meta.bundleIsUnconnected, u"model.Bundle.IsUnconnected", true);
}

TEST_F(Properties, ACollectionIsOneLiveObjectThatCannotBeSet) {
    for (auto const& row : collections()) {
        SCOPED_TRACE(nameOf(row.property));
        auto const value = row.element->getPropertyValue(row.property);
        // Refers to the element's own collection and not to a copy. The address comparisons
        // confirm this, and the additions below rely on it.
        auto& live = value.getValue<ReferenceCollection&>();
        EXPECT_EQ(row.get(row.element), &live);
        EXPECT_EQ(row.getMutable(row.element), &live);
        EXPECT_EQ(live.getCollectionProperty(), row.property);
        EXPECT_THAT([&] { row.element->setPropertyValue(row.property, value); },
                    Raises("CannotSetCollection"));

        EXPECT_FALSE(row.has() || row.element->hasPropertyValue(row.property));
        // The same entry is added twice: an ordered collection keeps both, an unordered one keeps
        // one.
        for (int i = 0; i < 2; ++i) live.genericAdd(row.entry);
        EXPECT_TRUE(row.has() && row.element->hasPropertyValue(row.property));
        EXPECT_EQ(live.getAllValues().size(), row.property->isOrdered() ? 2U : 1U);
        EXPECT_EQ(row.entry->container(),
                  row.property->isContainment() ? row.element : ModelElement());
    }
}

TEST_F(Properties, OnlyReflectionReachesTheCollectionsOfAProxyAndTheyRefuseEveryChange) {
    for (auto const& row : collections()) {
        SCOPED_TRACE(nameOf(row.property));
        auto const proxy = proxyOf(row.element);
        // The named getters refuse at the access itself, even for reading, whereas reflection
        // hands out the proxy's empty collection.
        EXPECT_THAT([&] { row.get(proxy); }, Raises("CannotModifyProxy"));
        EXPECT_THAT([&] { row.getMutable(proxy); }, Raises("CannotModifyProxy"));

        auto& own = collectionOf(row.element, row.property);
        // Gives the two copying calls below something to copy. The entry's state is taken
        // afterwards, since this addition may change its own end.
        own.genericAdd(row.entry);
        auto& live = proxy->getPropertyValue(row.property).getValue<ReferenceCollection&>();
        auto const entry = State(row.entry);
        std::vector<std::function<void()>> const changes{
            [&] { live.genericAdd(row.entry); },
            [&] { live.getGenericInterface()->genericEnsureAt(row.entry, 0); },
            [&] { live.basicAdd(row.entry); },
            [&] { live.basicAddWithProxy(proxyOf(row.entry)); },
            [&] { live.copyContents(own); },
            [&] { live.basicCopyValues(own); },
            [&] { live.getGenericInterface()->genericClear(); },
            [&] { live.basicClear(); },
        };
        for (std::size_t i = 0; i < changes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_THAT(announcedBy([&] { EXPECT_THAT(changes[i], Raises("CannotModifyProxy")); }),
                        IsEmpty());
            EXPECT_THAT(live.getAllValuesAndProxies(), IsEmpty());
            // The refusal must come before the entry's end is touched, or a link would remain at
            // one end.
            EXPECT_EQ(State(row.entry), entry);
        }
    }
}

TEST_F(Properties, AnInverseChangeOfACollectionStaysAtThatEndAndAnnouncesOnlyAnAdd) {
    for (auto const& row : collections()) {
        SCOPED_TRACE(nameOf(row.property));
        State const entry(row.entry);
        auto const announcement = Contains(modifying(row.element, row.property));
        // Such a call does one half of a two-way change, so its caller has to see to the entry's
        // end. The comparison of states would reveal a write that reached across.
        EXPECT_THAT(announcedBy([&] { row.element->inverseAdd(row.entry, row.property); }),
                    announcement);
        EXPECT_TRUE(row.has());
        EXPECT_EQ(State(row.entry), entry);
        EXPECT_THAT(announcedBy([&] { row.element->inverseRemove(row.entry, row.property); }),
                    testing::Not(announcement));
        EXPECT_FALSE(row.has());
    }
}

TEST_F(Properties, EachClassHasATokenOfItsOwn) {
    // The set drops equal tokens, so a size of 11 for the eleven entries means that all of them
    // differ. A further class needs an entry here and a higher number below.
    std::set const tokens{Element::Uuid(),        Obstruction::Uuid(), Block::Uuid(),
                          BlockSide::Uuid(),      Connector::Uuid(),   Line::Uuid(),
                          Diagram::Uuid(),        Bundle::Uuid(),      Channel::Uuid(),
                          ConnectorGroup::Uuid(), Problem::Uuid()};
    EXPECT_EQ(tokens.size(), 11U);
}

}  // namespace
