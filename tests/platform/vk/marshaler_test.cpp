/*
 * Checks that the marshalers found in the registry turn values into host arrays and back without
 * loss. A table pairs each value with its host form; every marshaler must carry its own row and
 * refuse the forms of the others.
 */
#include <platform/plexary/geometry.hpp>
#include <platform/plexary/metapackage.hpp>
#include <platform/vk/marshaler_registry.hpp>

#include <support/raises.hpp>
#include <support/value_printer.hpp>

namespace qz::zero::vk {
namespace {

using meta::StandardTypes;
using pyxl::Array;
using support::Raises;

// The type must have a marshaler in the registry, since the pointer is dereferenced without a
// check.
ValueMarshaler const& marshalerOf(meta::Type const& type) {
    return *MetaMarshalerRegistry::getInstance().getPropertyMarshaler(type);
}

TEST(StandardMarshalers, CarryTheirOwnFormBothWaysAndRefuseOthers) {
    auto const* geometry = MetaPackagePlexary::getInstance();
    std::pair<Value, Array> const cases[] = {
        {Value::create(StandardTypes::realMeta, 2.5), 2.5},
        {Value::create(StandardTypes::booleanMeta, true), true},
        {Value::create(geometry->point, diagram::PointTemplate<double>{1, 2}), Array::row({1, 2})},
        {Value::create(geometry->rect, diagram::RectTemplate<double>{1, 2, 3, 4}),
         Array::row({1, 2, 3, 4})},
    };
    for (auto const& own : cases) {
        auto const& marshaler = marshalerOf(own.first.getType());
        EXPECT_EQ(*marshaler.toQvArray(own.first), own.second);
        EXPECT_EQ(marshaler.qvArrayToValue(&own.second), own.first);

        // Two copies in a cell stand for a sequence, which must come back as the same cell.
        auto const several = Array::cell({own.second, own.second});
        EXPECT_EQ(*marshaler.toQvArray(marshaler.toUnmanagedSequenceValue(&several)), several);

        for (auto const& other : cases) {
            // Rows are told apart by address. The point's marshaler, for example, must refuse the
            // four numbers of a rectangle, and the rectangle's the two of a point.
            if (&other == &own) continue;
            EXPECT_THAT([&] { marshaler.qvArrayToValue(&other.second); },
                        Raises("CannotCastIncompatibleTypes"));
        }
    }
}

TEST(StandardMarshalers, LendAHostArrayToItsValue) {
    auto const& marshaler = marshalerOf(StandardTypes::qvArrayMeta);
    auto const array = Array::cell({1.0, "two"});
    auto const value = marshaler.fromQvArray(&array);
    // The value holds the address of the array itself and not of a copy, so the array has to
    // outlive it.
    EXPECT_EQ(value.getValue<qvArray*>(), &array);
    EXPECT_EQ(*marshaler.toQvArray(value), array);
}

}  // namespace
}  // namespace qz::zero::vk
