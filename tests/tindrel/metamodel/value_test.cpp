/*
 * Checks how a Value stores, copies, compares, hashes, splits and prints what it holds, and which
 * C++ types it may be read as. A Value pairs a ValueMeta, meaning a type, a kind and a managed
 * flag, with a payload behind an untyped pointer. One fixture helper sends content through
 * creation, assignment, moving and reading, while the other asks a bare ValueMeta for
 * compatibility, with no payload involved. Later tests pin the edge cases: missing payloads,
 * enumerators, NaN, empty handles and live collections whose owner is destroyed.
 */
#include <platform/foundation/messages.hpp>
#include <platform/plexary/metapackage.hpp>
#include <platform/qz0/meta/registry.hpp>
#include <support/model_test.hpp>

#include <boost/container_hash/hash.hpp>

#include <cmath>

namespace {

using namespace Tindrel::model;
using qz::zero::AbstractPrimitiveCollection;
using qz::zero::ModelElement;
using qz::zero::ReferenceCollection;
using qz::zero::Value;
using qz::zero::ValueMeta;
using qz::zero::meta::StandardTypes;
using qz::zero::meta::Type;
using support::Raises;
using support::RaisesMessage;
using testing::ElementsAre;
using Kind = ValueMeta::Kind;
using Map = BlockSideToOrderedBundlesMap;
using Point = diagram::PointTemplate<double>;
using Rect = diagram::RectTemplate<double>;

class Values : public support::ModelTest {
protected:
    /// A value of `content` reads back, and copies, compares and hashes by its content.
    template <class T>
    void expectCarried(Type const& type, T const& content, T const& different) const {
        SCOPED_TRACE(typeid(T).name());
        auto const value = Value::create(type, content);
        // The copy starts with different content, so the checks after the assignment can pass only
        // if the assignment really replaced it.
        auto copy = Value::create(type, different);
        EXPECT_NE(copy, value);
        copy = value;
        // Differing payload pointers show that assignment clones the content. Equality and hash
        // therefore have to come from the content and not from the address.
        EXPECT_NE(copy.getPayload(), value.getPayload());
        EXPECT_EQ(copy, value);
        EXPECT_EQ(copy.hash(), value.hash());
        // Reading from a moved-to temporary covers the move constructor too. The moved-from copy
        // is not used again.
        EXPECT_TRUE(Value(std::move(copy)).template getValue<T>() == content);
    }

    /// The numbers of the kinds in which a value of `type` may be read as a T.
    template <class T>
    static std::string kindsReadAs(Type const& type, bool managed = true) {
        // Digits are appended in ascending order, so the result is a compact set: "01" means that
        // kinds 0 and 1 are accepted, and an empty string that none is. The loop bound has to grow
        // if a kind is added after 4.
        std::string kinds;
        for (int kind = 0; kind <= 4; ++kind) {
            ValueMeta described(type, static_cast<Kind>(kind));
            // A ValueMeta starts out managed, so the flag only ever needs clearing here. It
            // decides whether a container kind is read as a live collection or as a standard
            // container.
            if (!managed) described.setUnmanaged();
            if (described.isCompatible<T>()) kinds += std::to_string(kind);
        }
        return kinds;
    }

    // These initialisers read the metamodel through the base class, which is constructed before
    // them.
    Type const real = StandardTypes::realMeta, boolean = StandardTypes::booleanMeta;
    Type const point = MetaPackagePlexary::getInstance()->point;
    Type const rect = MetaPackagePlexary::getInstance()->rect;
    Type const map = meta.blockSideToOrderedBundlesMap;
    Connector a = make<Connector>(), b = make<Connector>();
};

// T is deduced from the content alone wherever the third argument is in braces, because a braced
// list takes no part in deduction. That argument must differ from the content, or the first check
// in the helper fails. An empty handle counts as content of its own, unequal to a real connector,
// and two vectors with the same elements in another order are unequal.
TEST_F(Values, CarryEveryTypeOfTheModel) {
    using enum Direction;
    auto const side = make<BlockSide>();
    Map bundles;
    // One entry is enough to make this map unequal to the empty one it is compared with.
    bundles.addOrderedBundlesForBlockSide(side, {make<Bundle>()});

    expectCarried(real, 1.5, 2.5);
    expectCarried(boolean, true, false);
    expectCarried(meta.direction, West, North);
    expectCarried(meta.bundleMoveability, BundleMoveability::Moveable, {});
    expectCarried(point, Point{1, 2}, {1, 3});
    expectCarried(rect, Rect{1, 2, 3, 4}, {1, 2, 3, 5});
    expectCarried(map, bundles, {});
    expectCarried(meta.connector, a, b);
    expectCarried(meta.connector, Connector(), b);
    expectCarried(meta.direction, std::vector{West, North}, {North, West});
    expectCarried(meta.direction, std::set{West, North}, {West});
    expectCarried(map, std::vector{bundles}, {Map()});
    expectCarried(meta.connector, std::vector{a, b}, {b, a});
    expectCarried(meta.blockSide, std::unordered_set{side}, {BlockSide()});
}

TEST_F(Values, AreReadOnlyInTheRightKindAndType) {
    // A plain double needs kind 1, the scalar, and exactly the real type. An untyped meta matches
    // nothing. Only an optional also accepts kind 0, the empty one, because it can express the
    // absence.
    EXPECT_EQ(kindsReadAs<double>(real), "1");
    EXPECT_EQ(kindsReadAs<double>(boolean), "");
    EXPECT_EQ(kindsReadAs<double>({}), "");
    EXPECT_EQ(kindsReadAs<qvArray_tag*>(StandardTypes::qvArrayMeta), "1");
    EXPECT_EQ(kindsReadAs<Point>(rect), "");
    EXPECT_EQ(kindsReadAs<Map>(meta.block), "");
    EXPECT_EQ(kindsReadAs<Direction>(meta.direction), "1");
    EXPECT_EQ(kindsReadAs<Direction>(meta.bundleMoveability), "");
    EXPECT_EQ(kindsReadAs<jxboost::optional<Direction>>(meta.direction), "01");
    EXPECT_EQ(kindsReadAs<jxboost::optional<Map>>(map), "01");

    // Element handles accept kind 0 as well, since a handle can be empty. They may be read as a
    // superclass but not as a subclass: a block reads as an obstruction, while an obstruction does
    // not read as a block.
    EXPECT_EQ(kindsReadAs<Obstruction>(meta.block), "01");
    EXPECT_EQ(kindsReadAs<Block>(meta.obstruction), "");
    EXPECT_EQ(kindsReadAs<ModelElement>(meta.bundle), "01");
    EXPECT_EQ(kindsReadAs<ModelElement>(real), "");

    // The managed flag splits the container kinds in two. Standard containers need it cleared, and
    // the abstract collection interface needs it set. An ordered set is read from kind 3 alone,
    // but an unordered set from 3 or 4. The primitive interface also refuses element types such as
    // a block.
    EXPECT_EQ(kindsReadAs<std::vector<Direction>>(meta.direction), "");
    EXPECT_EQ(kindsReadAs<std::vector<Direction>>(meta.direction, false), "2");
    EXPECT_EQ(kindsReadAs<std::set<Direction>>(meta.direction, false), "3");
    EXPECT_EQ(kindsReadAs<std::unordered_set<BlockSide>>(meta.blockSide, false), "34");
    EXPECT_EQ(kindsReadAs<std::vector<Connector>>(meta.line, false), "");
    EXPECT_EQ(kindsReadAs<AbstractPrimitiveCollection&>(meta.direction), "234");
    EXPECT_EQ(kindsReadAs<AbstractPrimitiveCollection&>(meta.direction, false), "");
    EXPECT_EQ(kindsReadAs<AbstractPrimitiveCollection&>(meta.block), "");
}

TEST_F(Values, AMismatchNamesTheValuesOwnType) {
    using qz0::messages::CannotCastIncompatibleTypes;
    // The message carries the type held by the value, not the one asked for, so a real read as a
    // direction reports Real.
    EXPECT_THAT([&] { Value::create(real, 1.0).getValue<Direction>(); },
                RaisesMessage(CannotCastIncompatibleTypes(u"Real")));
    EXPECT_THAT([&] { Value::create(meta.direction, 1.0); },
                RaisesMessage(CannotCastIncompatibleTypes(u"model.Direction")));
    // The value was declared with the general element type, yet the message says Connector,
    // because a value takes the class of the element it holds.
    EXPECT_THAT([&] { Value::create(meta.element, a).checkCompatible<BlockSide>(); },
                RaisesMessage(CannotCastIncompatibleTypes(u"model.Connector")));

    // Containers are matched by their exact element type. A single connector can be read as an
    // element, but a vector of connectors cannot be read as a vector of elements.
    auto const connectors = Value::create(meta.connector, std::vector{a});
    EXPECT_THAT([&] { connectors.getValue<std::vector<Element>>(); },
                Raises("CannotCastIncompatibleTypes"));
}

TEST_F(Values, AnElementGivesItsOwnClassAndIsReadAsAnySuperclass) {
    auto const block = make<Block>();
    // The count is taken before the value exists. Inside the scope it must be exactly one higher,
    // so the value owns a single reference and the temporary handles of the earlier checks have
    // let go of theirs.
    auto const count = block->getRefCount();
    {
        auto const value = Value::createElementValue<Obstruction>(meta.problemObstructions, block);
        EXPECT_EQ(value.getType(), meta.block);
        EXPECT_EQ(value.getValue<Block>(), block);
        EXPECT_EQ(value.getValue<Element>(), block);
        // The declared type plays no part in equality here: both values end up with the block's
        // own class and hold the same element.
        EXPECT_EQ(value, Value::create<ModelElement>(meta.element, block));
        EXPECT_EQ(block->getRefCount(), count + 1);
    }
    EXPECT_EQ(block->getRefCount(), count);
    // An empty handle has no class to give, so the type comes from the property instead.
    EXPECT_EQ(Value::createElementValue(meta.blockSideBlock, Block()).getType(), meta.block);
}

TEST_F(Values, OneWithoutAPayloadReadsAsZero) {
    // A Value made from a ValueMeta alone has a null payload. Reading it gives an empty handle, an
    // empty map, the enumerator North or an empty optional, and must not follow the null pointer.
    EXPECT_TRUE(Value({meta.line, Kind::EmptyOptional}).getValue<Line>().isEmpty());
    EXPECT_EQ(Value({map, Kind::Scalar}).getValue<Map>(), Map());
    EXPECT_EQ(Value({meta.direction, Kind::Scalar}).getValue<Direction>(), Direction::North);
    EXPECT_FALSE(
        Value({meta.direction, Kind::EmptyOptional}).getValue<jxboost::optional<Direction>>());

    // The hooks tell a missing payload from a stored zero: two nulls are equal, but a null and a
    // pointer to 0.0 are not. Cloning null gives null.
    double zero = 0;
    EXPECT_TRUE(Value::genericComparator<double>(nullptr, nullptr));
    EXPECT_FALSE(Value::genericComparator<double>(&zero, nullptr));
    EXPECT_EQ(Value::genericCloner<double>(nullptr), nullptr);
}

TEST_F(Values, AnEnumeratorIsASignExtendedWord) {
    // The enumerator is widened to an unsigned long with its sign kept, so -2 is stored as the
    // largest unsigned long minus one. Hashing works on that whole word and returns it unchanged.
    // The last check shows that the same word under another enumeration is still unequal, as the
    // type counts too.
    auto const value = Value::create(meta.direction, Direction{-2});
    EXPECT_EQ(*static_cast<unsigned long*>(value.getPayload()), -2UL);
    EXPECT_EQ(value.getHooks().hasher, &Value::genericHasher<unsigned long>);
    EXPECT_EQ(value.hash(), -2UL);
    EXPECT_EQ(value.getValue<Direction>(), Direction{-2});
    EXPECT_NE(value, Value::create(meta.bundleMoveability, BundleMoveability{-2}));
}

TEST_F(Values, HashesFollowTheContent) {
    // Negative and positive zero compare equal, so they must hash alike, although their bits
    // differ. NaN stays unequal to itself even inside a Value.
    EXPECT_EQ(Value::create(real, -0.0), Value::create(real, 0.0));
    EXPECT_EQ(Value::create(real, -0.0).hash(), 0U);
    EXPECT_NE(Value::create(real, std::nan("")), Value::create(real, std::nan("")));
    // A hash of 0 does not imply zero content: the point (1, 2) has it too. For an empty vector, 0
    // is simply the seed with nothing folded in.
    EXPECT_EQ(Value::create(point, Point{1, 2}).hash(), 0U);
    EXPECT_EQ(Value::create(meta.connector, std::vector<Connector>()).hash(), 0U);

    // The expected hash is rebuilt by hand: start at 0, fold in the hash of the connector's UUID,
    // then fold in 0 for the empty handle. An empty handle thus still changes the result.
    std::size_t folded = 0;
    jxboost::hash_combine(folded, qz::zero::UuidHasher()(a->getUuid()));
    jxboost::hash_combine(folded, std::size_t{0});
    EXPECT_EQ(Value::create(meta.connector, std::vector{a, Connector()}).hash(), folded);
}

TEST_F(Values, EqualUnorderedSetsHashAlike) {
    std::vector<BlockSide> sides(20);
    for (auto& side : sides) side = make<BlockSide>();
    std::unordered_set<BlockSide> const forwards(sides.begin(), sides.end());
    // Reverse insertion and 1000 requested buckets give the second set another iteration order.
    // The assertion below makes sure of that, since otherwise a hash that depends on the order
    // would pass unnoticed.
    std::unordered_set<BlockSide> const backwards(sides.rbegin(), sides.rend(), 1000);
    ASSERT_FALSE(std::equal(forwards.begin(), forwards.end(), backwards.begin()));

    EXPECT_EQ(Value::create(meta.blockSide, forwards), Value::create(meta.blockSide, backwards));
    EXPECT_EQ(Value::create(meta.blockSide, forwards).hash(),
              Value::create(meta.blockSide, backwards).hash());
}

TEST_F(Values, AContainerSplitsIntoScalars) {
    using enum Direction;
    // The set is given West first but yields East first, because extraction follows the
    // container's own order. Each item becomes a scalar of the same type, and an empty handle is
    // kept as an item.
    EXPECT_THAT(
        Value::create(meta.direction, std::set{West, East}).extract(),
        ElementsAre(Value::create(meta.direction, East), Value::create(meta.direction, West)));
    EXPECT_THAT(Value::create(map, std::vector{Map()}).extract(),
                ElementsAre(Value::create(map, Map())));
    EXPECT_THAT(
        Value::create(meta.connector, std::vector{a, Connector()}).extract(),
        ElementsAre(Value::create(meta.connector, a), Value::create(meta.connector, Connector())));
    EXPECT_THAT([&] { Value::create(real, 1.0).extract(); }, Raises("CannotCastIncompatibleTypes"));
}

TEST_F(Values, AManagedCollectionIsTheLiveOneAndKeepsItsOwner) {
    auto group = make<ConnectorGroup>();
    auto const value = group->getPropertyValue(meta.connectorGroupConnectors);
    // The copy shares the live collection rather than cloning it, so a connector added through the
    // copy appears in the group itself.
    auto copy = value;
    copy.getValue<ReferenceCollection&>().genericAdd(a);
    EXPECT_THAT(group->getConnectors(), ElementsAre(a));
    EXPECT_EQ(copy, value);

    // Clearing the managed flag does not turn a live collection into a vector: the read is still
    // refused.
    copy.setUnmanaged();
    EXPECT_THAT([&] { copy.getValue<std::vector<Connector>>(); },
                Raises("CannotCastIncompatibleTypes"));

    // The exchange empties the test's own handle, so after this statement the value is what keeps
    // the destroyed group's collection readable. It must then read as empty.
    std::exchange(group, {})->destroy();
    EXPECT_TRUE(value.getValue<ReferenceCollection&>().empty());
}

TEST_F(Values, AFailingTestShowsOneByItsTypeAndText) {
    using enum Direction;
    // The UUID is generated for each connector, so its text has to be looked up before the
    // expected strings are put together.
    auto const uuid = qz::zero::uuidToText(a->getUuid());
    std::pair<Value, std::string> const cases[] = {
        {Value::create(real, 0.1), "Real 0.1"},
        {Value::create(boolean, false), "Boolean false"},
        {Value::create(meta.direction, East), "model.Direction East"},
        {Value::create(meta.direction, std::vector{West, North}),
         "model.Direction sequence [West, North]"},
        {Value(ValueMeta(meta.direction, Kind::EmptyOptional)), "model.Direction (empty)"},
        {Value::create(rect, Rect{1, 2, 3.5, -4}), "diagram.geometry.Rect {1, 2, 3.5, -4}"},
        {Value::create(point, Point{1, 2}), "diagram.geometry.Point (1, 2)"},
        {Value::create(meta.connector, a), "model.Connector " + uuid},
        {Value::create(meta.connector, Connector()), "model.Connector none"},
        {Value::create(map, Map()), "model.BlockSideToOrderedBundlesMap (no text)"},
        {make<Line>()->getPropertyValue(meta.lineConnectors), "model.Connector set of 0, live"},
        {Value(ValueMeta({}, Kind::Scalar)), "untyped value"},
    };
    for (auto const& [value, text] : cases) EXPECT_EQ(testing::PrintToString(value), text);
}

TEST_F(Values, AFailingTestShowsAMetaobjectByItsName) {
    // A property is shown with its class in front, and an empty metaobject handle prints a fixed
    // phrase instead of being followed.
    EXPECT_EQ(testing::PrintToString(std::vector{meta.blockBlockSides, qz::zero::meta::Property()}),
              "{ model.Block.BlockSides, no metaobject }");
    EXPECT_EQ(testing::PrintToString(meta.direction), "model.Direction");
    EXPECT_EQ(testing::PrintToString(meta.block), "model.Block");
}

}  // namespace
