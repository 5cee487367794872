/*
 * Creates elements through the host, by constructor, by `createInto...` and by nested structures,
 * and checks that refused input leaves the model's element count as it was. The two tests of
 * optional inputs list their cases as rows of `Inputs` and pass them, with a creating function, to
 * `expectOutcomes`, which runs them one after another in the same model. The remaining tests go
 * through the fixture's `create`, which passes the model and one structure of fields.
 */
#include <tindrel/binding/loaded.hpp>

namespace hosted {
namespace {

using HostCreation = Loaded;

Array const uuid = someUuid;
Array const values = Array::structure({{"Position", 7.0}});

Array structures(std::size_t count) {
    return {std::vector<pyxl::Record>(count, {{"Position", 7.0}}), 1};
}

/// The optional inputs of a call that creates a connector, and what comes of them.
struct Inputs {
    std::vector<Array> given;
    bool setsValues = false;
    bool setsUuid = false;
    // When set, the call must raise this identifier and the two flags are not read; null means
    // that the call must succeed.
    char const* refusal = nullptr;
};

Inputs refused(std::vector<Array> given, char const* key = "InvalidValue") {
    return {.given = std::move(given), .refusal = key};
}

// `create` takes the optional inputs alone and adds the model or the owner itself. What it makes
// has to be a connector in `model`, or the counts would say nothing about it.
template <class Create>
void expectOutcomes(Array const& model, Create const& create, std::vector<Inputs> const& cases) {
    auto const countBefore = get(model, "ElementCount");
    for (auto const& inputs : cases) {
        SCOPED_TRACE(testing::PrintToString(inputs.given));
        if (inputs.refusal) {
            EXPECT_THAT([&] { create(inputs.given); }, Raises(inputs.refusal));
        } else {
            auto const connector = create(inputs.given);
            EXPECT_EQ(get(connector, "Position"), Array(inputs.setsValues ? 7.0 : 0.0));
            EXPECT_EQ(get(connector, "UUID") == uuid, inputs.setsUuid);
            // Frees the UUID for the next row, since one that is taken is refused with
            // DuplicateUuid.
            call(connector, "destroy");
        }
        EXPECT_EQ(get(model, "ElementCount"), countBefore);
    }
}

TEST_F(HostCreation, ConstructorTakesAStructureAndAUuidInEitherOrder) {
    auto const constructWith = [&](std::vector<Array> inputs) {
        inputs.insert(inputs.begin(), model);
        return construct(named("Connector"), inputs);
    };
    expectOutcomes(model, constructWith,
                   {
                       {{}, false, false},
                       {{uuid}, false, true},
                       {{values}, true, false},
                       {{values, uuid}, true, true},
                       {{uuid, values}, true, true},
                       {{Array::structure({}), uuid}, false, true},
                       refused({uuid, uuid}),
                       refused({values, values}),
                       refused({structures(2)}),
                       refused({uuid, structures(0)}),
                       refused({"not a uuid"}),
                       refused({Array()}),
                       refused({values, uuid, uuid}, "WrongInputCount"),
                   });

    // An empty array in the model's place has an error of its own, unlike an element there, which
    // is of the wrong type.
    EXPECT_THAT([] { construct(named("Line"), {Array()}); }, Raises("CannotCreateWithoutModel"));
    EXPECT_THAT([&] { construct(named("Line"), {create("Line")}); }, Raises("WrongInputType"));
}

TEST_F(HostCreation, CreateIntoTakesAStructureAndThenAUuid) {
    auto const side = create("BlockSide");
    auto const taken = get(side, "UUID");
    auto const createInto = [&](std::vector<Array> const& inputs) {
        auto connector = call(side, "createIntoConnectors", inputs);
        EXPECT_EQ(get(connector, "BlockSide"), side);
        return connector;
    };
    // Unlike the constructor, this makes one connector of a two-element structure and refuses a
    // structure that comes after the UUID. The upper-case UUID reads back equal to the lower-case
    // one.
    expectOutcomes(
        model, createInto,
        {
            {{}, false, false},
            {{uuid}, false, true},
            {{values}, true, false},
            {{structures(2)}, true, false},
            {{values, uuid}, true, true},
            {{values, Array::strings({u"0F8FAD5B-D9CB-469F-A165-70867728950E"})}, true, true},
            refused({structures(0)}),
            refused({uuid, uuid}),
            refused({values, "not a uuid"}),
            refused({1.0}),
            refused({uuid, values}, "WrongInputType"),
            refused({taken}, "DuplicateUuid"),
        });
}

TEST_F(HostCreation, AStructureDescribesChildrenAndReferences) {
    auto const line = create("Line");
    auto const connector =
        Array::structure({{"Position", 30}, {"IsMoveable", false}, {"Line", line}});
    auto const side = Array::structure({{"Direction", "South"}, {"Connectors", connector}});
    // The empty structure still makes a side, with nothing set, hence the size of 2 below.
    auto const block = create("Block", {{"Rect", Array::row({10, 20, 100, 50})},
                                        {"BlockSides", Array::cell({side, Array::structure({})})}});

    EXPECT_EQ(call(get(block, "BlockSides"), "size"), Array(2));
    auto const created = call(get(line, "Connectors"), "entries");
    // South is the edge at y = 20 + 50 = 70. The x is the Position of 30 itself, not 10 + 30, so
    // Position does not count from the block's left edge.
    EXPECT_EQ(get(created, "GlobalPosition"), Array::row({30, 70}));
    EXPECT_FALSE(get(created, "IsMoveable").toBool());
    EXPECT_EQ(get(get(created, "BlockSide"), "Block"), block);
}

TEST_F(HostCreation, AFieldThatDoesNotFitCreatesNothing) {
    auto const otherModel = construct("qz.zero.Model");
    auto const foreign = construct(named("Line"), {otherModel});
    auto const destroyed = create("Line");
    call(destroyed, "destroy");
    // The one element that stays in `model`: `foreign` lives in the other model and `destroyed` is
    // gone. The count of 1 in the loop rests on this.
    auto const block = create("Block");

    struct Case {
        char const* className;
        char const* field;
        Array value;
        char const* refusal;
    };
    // The Obstructions row puts a valid block before the empty entry, and one BlockSides row has
    // its unknown field in the child, so the bad part does not come first. A side's Block is
    // refused as unknown here, although it is a property of the class.
    Case const cases[] = {
        {"Block", "Colour", 1.0, "UnknownMember"},
        {"Block", "Rect", Array::row({1, 2}), "WrongInputType"},
        {"Block", "BlockSides", 1.0, "WrongInputType"},
        {"Block", "BlockSides", Array::structure({{"Position", 1.0}}), "UnknownMember"},
        {"BlockSide", "Direction", 2.0, "WrongInputType"},
        {"BlockSide", "Direction", "Up", "UnknownLiteral"},
        {"BlockSide", "Direction", Array(), "CannotCastIncompatibleTypes"},
        {"BlockSide", "Start", 1.0, "CannotSetReadOnlyProperty"},
        {"BlockSide", "Block", block, "UnknownMember"},
        {"Connector", "Line", block, "WrongInputType"},
        {"Connector", "Line", destroyed, "InvalidHandle"},
        {"Connector", "Line", foreign, "CannotCreateCrossModelAssociation"},
        {"Problem", "Obstructions", Array::cell({block, Array()}), "InvalidHandle"},
        {"Problem", "BlockSideToOrderedBundlesMap", 1.0, "CannotCastIncompatibleTypes"},
    };
    for (auto const& bad : cases) {
        EXPECT_THAT(
            [&] {
                create(bad.className, {{bad.field, bad.value}});
            },
            Raises(bad.refusal))
            << bad.field << " = " << bad.value;
        EXPECT_EQ(elementCount(), 1);
    }
}

}  // namespace
}  // namespace hosted
