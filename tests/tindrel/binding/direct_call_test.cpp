// The members as they behave when they are called without the host's checks in front of them.
#include <platform/pyxl/object.hpp>
#include <tindrel/binding/linked.hpp>

namespace hosted {
namespace {

using DirectCall = Linked;
using pyxl::Word;

template <class Info>
Info const& memberOf(char const* className, char const* member) {
    return pyxl::COSClass::getClass(named(className)).get<Info>(member);
}

// Goes past the host's `set`, handing the property's setter the first element of `object` and the
// address of `value`, which therefore has to live until the call returns.
void setDirectly(Array const& object, char const* property, Array const& value) {
    pyxl::COSClass::getClass(object.className())
        .get<pyxl::COSPropInfo>(property)
        .set(omGetArrayElement(&object, 0).get(), Word(&value));
}

TEST_F(DirectCall, WithoutOutputsDropsTheResultButCountsIt) {
    auto const side = create("BlockSide");
    auto const west = direction("West");
    struct Case {
        char const* className;
        char const* method;
        std::vector<Word> inputs;
        int countAfterAskingForTwo;
    };
    // The last number is the output count left behind when two are asked for: the first three
    // methods lower it to 1, the others leave the 2 as it was.
    Case const cases[] = {
        {"BlockSide", "createIntoConnectors", {Word(&side)}, 1},
        {"BlockSide", "getSortedConnectors", {Word(&side)}, 1},
        {"BlockSide", "hasEnoughSpace", {Word(&side), Word(1.0)}, 1},
        {"BlockSide", "StaticMetaClass", {}, 2},
        {"Direction", "getValue", {Word(&west)}, 2},
        {"Direction", "getLiteral", {Word(&west)}, 2},
    };
    for (auto const& [className, method, inputs, countAfterAskingForTwo] : cases) {
        for (int const asked : {0, 2}) {
            // The null output pointer leaves nowhere to put a result; asking for 0 must still end
            // with a count of 1.
            pyxl::Call request{pyxl::hostProgram, asked, nullptr, inputs};
            memberOf<pyxl::COSMethodInfo>(className, method).invoke(request);
            EXPECT_EQ(request.outputCount, asked == 0 ? 1 : countAfterAskingForTwo) << method;
        }
    }
    // `createIntoConnectors` ran once for each of the two counts, so dropping its result did not
    // skip the work.
    EXPECT_EQ(call(side, "getSortedConnectors").size(), 2U);
}

TEST_F(DirectCall, OfASetterTakesAnotherClassForTheFirstLiteralOrForNoElement) {
    auto const side = call(create("Block"), "createIntoBlockSides");
    set(side, "Direction", "West");

    // A plain 2 is not read as South, the literal of that value, but as North, the first one. The
    // side was set to West before, so that this shows as a change.
    setDirectly(side, "Direction", 2);
    setDirectly(side, "Block", create("Line"));

    auto const changed = Tindrel::model::vk::blockSideFromHostArray(&side);
    EXPECT_EQ(changed->getDirection(), Tindrel::model::Direction::North);
    EXPECT_FALSE(changed->hasBlock());
}

TEST_F(DirectCall, OfAMarshaledSetterIsRefusedByTheModelOrTheMarshaler) {
    auto const& position = memberOf<pyxl::COSPropInfo>("Connector", "GlobalPosition");
    EXPECT_EQ(position.getSetAccess(), pyxl::Access::nobody);
    EXPECT_EQ(position.getGetAccess(), pyxl::Access::everyone);
    EXPECT_TRUE(position.isDependent());

    EXPECT_THAT(
        [&] {
            setDirectly(create("Connector"), "GlobalPosition", Array::row({1, 2}));
        },
        Raises("CannotSetReadOnlyProperty"));
    // Rect takes four numbers, so two of them fail in the marshaler, while the read-only property
    // above is refused by the model.
    EXPECT_THAT(
        [&] {
            setDirectly(create("Block"), "Rect", Array::row({1, 2}));
        },
        Raises("CannotCastIncompatibleTypes"));
}

}  // namespace
}  // namespace hosted
