/*
 * Calls the marshaler of Direction directly to check how host arrays become typed values and back,
 * singly, as vectors and as collections. The `DirectionMarshaler` fixture initializes the library,
 * looks the marshaler up in the registry and holds what several tests compare with: an empty
 * Direction array and the expected cast error. `directions` builds host arrays from numbers and
 * `valueOf` builds native values, so that the tests can set one form against the other.
 */
#include <platform/pyxl/object.hpp>
#include <platform/vk/marshaler_registry.hpp>
#include <tindrel/binding/linked.hpp>
#include <tindrel/collections/primitive_collections.hpp>

namespace hosted {
namespace {

using qz::zero::Value;
using Tindrel::metamodel;
using Tindrel::model::BundleMoveability;
using Tindrel::model::Direction;
using enum Direction;

auto const& marshalerOf(qz::zero::meta::Type const& type) {
    return *qz::zero::vk::MetaMarshalerRegistry::getInstance().getPropertyMarshaler(type);
}

Array directions(std::vector<std::int32_t> values) {
    return construct(named("Direction"), {Array::int32s(std::move(values))});
}

Value valueOf(Direction value) { return Value::create(metamodel().direction, value); }

// A number or a truth value travels in the host's word itself, where a marshaler would put the
// address of an array, so a class that declares one through its marshaler is refused.
TEST(MarshaledProperty, IsRefusedForAValueThatTheHostHandsOverByItself) {
    using qz::zero::vk::PrimitiveProperty;
    using qz0::messages::CannotMarshalProperty;
    auto const& meta = metamodel();
    std::pair<qz::zero::meta::Property, CannotMarshalProperty> const cases[] = {
        {meta.blockSideEdgeBuffer, {u"model.BlockSide.EdgeBuffer", "double scalar"}},
        {meta.connectorIsMoveable, {u"model.Connector.IsMoveable", "logical scalar"}},
    };
    for (auto const& [property, refusal] : cases) {
        EXPECT_THAT([&] { PrimitiveProperty("Value", {}, property); },
                    support::RaisesMessage(refusal));
    }
    // The counterpart: a rectangle travels as an array of four numbers, so its marshaler is
    // accepted.
    EXPECT_FALSE(support::raisedBy([&] { PrimitiveProperty("Rect", {}, meta.obstructionRect); }));
}

struct DirectionMarshaler : Linked {
    // The base class is constructed before this member, so the library is initialized by the time
    // of the lookup.
    qz::zero::vk::ValueMarshaler const& marshaler = marshalerOf(metamodel().direction);
    Array const none = *omCreatePYXLEmpty(qz::zero::vk::internName("Tindrel.model.Direction"));
    qz0::messages::CannotCastIncompatibleTypes const cannotCast{named("Direction")};
};

TEST_F(DirectionMarshaler, ReadsOneValue) {
    // The 9 names no literal and is kept as it is. A plain 2.0 gives North, not South with the
    // value 2, because an array of another class counts as the first literal.
    std::pair<Array, Direction> const cases[] = {
        {directions({2}), South},          {directions({9}), Direction{9}}, {"West", West},
        {Array::strings({u"East"}), East}, {Array::cell({"West"}), West},   {2.0, North},
    };
    for (auto const& [array, expected] : cases)
        EXPECT_EQ(marshaler.qvArrayToValue(&array), valueOf(expected)) << array;

    for (auto const& empty : {none, Array(), Array::cell({})})
        EXPECT_EQ(marshaler.qvArrayToValue(&empty).getKind(), Value::Kind::EmptyOptional);
    // One value is wanted, so two elements are refused even where both are valid.
    for (auto const& bad : {directions({1, 2}), Array::cell({"East", "West"}), Array::cell({1.0})})
        EXPECT_THAT([&] { marshaler.qvArrayToValue(&bad); }, support::RaisesMessage(cannotCast));
}

TEST_F(DirectionMarshaler, ReadsSeveralValuesFromObjectsOrText) {
    for (auto const& array : {directions({2, 0, 2}), Array::cell({"South", "North", "South"}),
                              Array::strings({u"South", u"North", u"South"})}) {
        // The values 2, 0, 2 keep their order and the repeated South in a sequence; the set below
        // folds them to two.
        EXPECT_EQ(marshaler.toUnmanagedSequenceValue(&array).getValue<std::vector<Direction>>(),
                  (std::vector{South, North, South}));
        EXPECT_EQ(marshaler.toUnmanagedSetValue(&array).getValue<std::set<Direction>>(),
                  (std::set{North, South}));
    }
    // A row of characters is one name, not eleven values.
    Array const name = "NonCardinal";
    EXPECT_THAT(marshaler.toValueVector(&name), testing::ElementsAre(valueOf(NonCardinal)));
    EXPECT_THAT(marshaler.toValueVector(&none), testing::IsEmpty());

    EXPECT_FALSE(marshaler.isCorrectType(nullptr));
    // A plain 2 is refused here, although `qvArrayToValue` reads such a number as North.
    for (auto const& bad : {Array(2), Array("Up"), Array::cell({"East", 1.0})})
        EXPECT_THAT([&] { marshaler.toValueVector(&bad); }, support::RaisesMessage(cannotCast));
}

TEST_F(DirectionMarshaler, WritesValuesAndCollections) {
    auto const type = marshaler.getType();
    EXPECT_EQ(*marshaler.toQvArray(valueOf(Direction{-9})), directions({-9}));
    EXPECT_EQ(*marshaler.toQvArray(Value({type, Value::Kind::EmptyOptional})), none);
    EXPECT_EQ(*marshaler.toQvArray(Value::create(type, std::vector{West, East})),
              directions({3, 1}));
    EXPECT_EQ(*marshaler.fromValueVector({}), none);

    qz::zero::PrimitiveSet<Direction> set(nullptr, metamodel().blockSideDirection);
    qz::zero::PrimitiveSequence<Direction> sequence(nullptr, false, metamodel().blockSideDirection);
    for (auto const value : {West, North}) {
        set.genericAdd(valueOf(value));
        sequence.genericAdd(valueOf(value));
    }
    // Both were given West, then North. The set comes out in the order of the values, 0 and 3, the
    // sequence in the order of adding.
    EXPECT_EQ(*marshaler.fromCollection(set), directions({0, 3}));
    EXPECT_EQ(*marshaler.fromCollection(sequence), directions({3, 0}));
}

TEST_F(DirectionMarshaler, HasATwinThatKeepsToBundleMoveability) {
    auto const& twin = marshalerOf(metamodel().bundleMoveability);
    Array const name = "Moveable";
    auto const moveable = twin.qvArrayToValue(&name);

    EXPECT_EQ(moveable.getValue<BundleMoveability>(), BundleMoveability::Moveable);
    EXPECT_EQ(*twin.valueToQvArray(moveable), enumerationMember(twin.getClassName(), "Moveable"));
    // Moveable has the value 2, as South has, so the number alone would pass; the type of the
    // value is what makes this marshaler refuse it.
    EXPECT_THAT([&] { marshaler.valueToQvArray(moveable); }, Raises("CannotCastIncompatibleTypes"));
}

}  // namespace
}  // namespace hosted
