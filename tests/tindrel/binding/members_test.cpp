/*
 * Compares what the host says about the classes with a table that lists, in order of registration,
 * each class with its superclass and its shortened member declarations. The same table supplies
 * the element classes whose meta-class is asked for through the class and through an object. The
 * last test reads the declarations to decide how a member can be used: it collects uses of an
 * element while that is valid, destroys the element and then expects every use to be refused.
 */
#include <tindrel/binding/loaded.hpp>

#include <regex>

namespace hosted {
namespace {

using HostMembers = Loaded;

// Turns `Tindrel.model.Block` into `Block` and `qz.zero.meta.Class` into `meta.Class`, so that the
// table can leave the packages out. The pattern is static and so compiled only once.
std::string shortened(std::string const& text) {
    static std::regex const packages(R"(Tindrel\.model\.|qz\.zero\.)");
    return std::regex_replace(text, packages, "");
}

struct Class {
    char const* name;
    char const* superclass;
    // Compared as a whole list, so the order counts, and a new member fails the test until it is
    // entered here.
    std::vector<std::string> members;
};

char const* const staticMetaClass = "static StaticMetaClass() -> meta.Class";

// clang-format off
Class const inRegistrationOrder[] = {
    {"Block", "Obstruction", {
        "Block(Model, [any], [any]) -> Block",
        "BlockSides: Set, read-only",
        "createIntoBlockSides(Block, [any], [char]) -> BlockSide",
        staticMetaClass}},
    {"BlockSide", "Element", {
        "BlockSide(Model, [any], [any]) -> BlockSide",
        "Block: Block",
        "Direction: Direction",
        "EdgeBuffer: double scalar",
        "Connectors: Set, read-only",
        "Start: double scalar, read-only",
        "End: double scalar, read-only",
        "Offset: double scalar, read-only",
        "createIntoConnectors(BlockSide, [any], [char]) -> Connector",
        staticMetaClass,
        "getSortedConnectors(BlockSide) -> Connector",
        "hasEnoughSpace(BlockSide, double scalar) -> logical scalar"}},
    {"Bundle", "ModelElement", {
        "Bundle(Model, [any], [any]) -> Bundle",
        "connectorGroups: Set, read-only",
        "IsMoveable: BundleMoveability, read-only",
        "IsConnected: logical scalar, read-only",
        "IsUnconnected: logical scalar, read-only",
        "createIntoConnectorGroups(Bundle, [any], [char]) -> ConnectorGroup",
        staticMetaClass,
        "getBlockSides(Bundle) -> BlockSide"}},
    {"Channel", "ModelElement", {
        "Channel(Model, [any], [any]) -> Channel",
        "Start: double scalar",
        "End: double scalar",
        "OriginalSize: double scalar",
        staticMetaClass}},
    {"Connector", "Element", {
        "Connector(Model, [any], [any]) -> Connector",
        "Line: Line",
        "BlockSide: BlockSide",
        "Position: double scalar",
        "IsMoveable: logical scalar",
        "GlobalPosition: double 1x2, read-only",
        staticMetaClass}},
    {"ConnectorGroup", "ModelElement", {
        "ConnectorGroup(Model, [any], [any]) -> ConnectorGroup",
        "bundle: Bundle",
        "connectors: Set, read-only",
        "IsMoveable: logical scalar, read-only",
        staticMetaClass,
        "getBlockSide(ConnectorGroup) -> BlockSide"}},
    {"Diagram", "Element", {
        "Diagram(Model, [any], [any]) -> Diagram",
        "Blocks: Set, read-only",
        "Lines: Set, read-only",
        "createIntoBlocks(Diagram, [any], [char]) -> Block",
        "createIntoLines(Diagram, [any], [char]) -> Line",
        staticMetaClass}},
    {"Element", "ModelElement", {
        staticMetaClass}},
    {"Line", "Element", {
        "Line(Model, [any], [any]) -> Line",
        "Connectors: Set, read-only",
        staticMetaClass,
        "getBlockSides(Line) -> BlockSide"}},
    {"Obstruction", "Element", {
        "Obstruction(Model, [any], [any]) -> Obstruction",
        "Rect: double 1x4",
        staticMetaClass}},
    {"Problem", "ModelElement", {
        "Problem(Model, [any], [any]) -> Problem",
        "ElementsToStraighten: Set, read-only",
        "Lines: Set, read-only",
        "Bundles: Set, read-only",
        "SortedBundles: Set, read-only",
        "Obstructions: Set, read-only",
        staticMetaClass}},
    {"BundleMoveability", "int32", {
        "BundleMoveability(any) -> BundleMoveability",
        "NotMoveable", "PartiallyMoveable", "Moveable"}},
    {"Direction", "int32", {
        "Direction(any) -> Direction",
        "North", "East", "South", "West", "NonCardinal"}},
};
// clang-format on

TEST_F(HostMembers, AreDeclaredInOrder) {
    std::vector<std::string> names;
    for (auto const& expected : inRegistrationOrder) {
        auto const& name = names.emplace_back(named(expected.name));
        std::vector<std::string> declared;
        for (auto const& member : members(name)) declared.push_back(shortened(member.declaration));
        EXPECT_EQ(declared, expected.members);
        EXPECT_EQ(shortened(superclass(name)), expected.superclass);
    }
    // Catches a class that is missing from the table or registered in another place.
    EXPECT_EQ(classes("Tindrel.model"), names);
}

TEST_F(HostMembers, OfEachElementClassAnswerForThatClass) {
    for (auto const& type : inRegistrationOrder) {
        std::string const name = type.name;
        // The enumerations declare no StaticMetaClass. The comparison goes through a `string_view`
        // because two `char const*` would compare addresses.
        if (type.superclass == std::string_view("int32")) continue;

        auto const metaClass = callStatic(named(name), "StaticMetaClass");
        // The metamodel's own name for a class starts at `model`, without the `Tindrel` of the
        // host's package.
        EXPECT_EQ(get(metaClass, "QualifiedName").toText(), "model." + name);
        if (name == "Element") {
            EXPECT_THAT([&] { create(name); }, Raises("AbstractClass"));
        } else {
            // Block derives from Obstruction, for example, so this shows that an object answers
            // for its own class and not for its superclass.
            EXPECT_EQ(call(create(name), "StaticMetaClass"), metaClass);
        }
    }
}

TEST_F(HostMembers, RaiseInvalidHandleWithoutAValidElement) {
    // Element is left out because it is abstract and cannot be created.
    for (auto const* name : {"Obstruction", "Block", "BlockSide", "Connector", "Line", "Diagram",
                             "Bundle", "ConnectorGroup", "Channel", "Problem"}) {
        auto const element = create(name);
        std::vector<std::function<void()>> uses;
        for (auto const& [kind, member, declaration] : members(named(name))) {
            if (kind == Member::Kind::property) {
                // `member` is copied, since the bound name ends with this pass of the loop;
                // `element` outlives the uses and can be held by reference.
                uses.emplace_back([&element, member = member] { get(element, member); });
                if (declaration.ends_with("read-only")) continue;
                // The value is read now, as the capture is made. Read inside the function, it
                // would raise InvalidHandle by itself and `set` would never be reached.
                uses.emplace_back([&element, member = member, value = get(element, member)] {
                    set(element, member, value);
                });
            } else if (kind == Member::Kind::method && !declaration.starts_with("static")) {
                // `hasEnoughSpace` alone needs an argument here; the `createInto...` methods do
                // without their optional ones.
                std::vector<Array> const inputs(member == "hasEnoughSpace" ? 1 : 0, 1.0);
                uses.emplace_back([=, member = member] { call(element, member, inputs); });
            }
        }

        call(element, "destroy");
        for (auto const& use : uses) EXPECT_THAT(use, Raises("InvalidHandle")) << name;
    }

    // A side that was created without a block returns an empty reference, which fails like a
    // destroyed element.
    auto const none = get(create("BlockSide"), "Block");
    EXPECT_THAT([&] { get(none, "Rect"); }, Raises("InvalidHandle"));
    EXPECT_THAT([&] { get(none, "BlockSides"); }, Raises("InvalidHandle"));
    // A line without connectors has no sides to return, and a method called on that empty result
    // is refused too.
    auto const empty = call(create("Line"), "getBlockSides");
    EXPECT_THAT([&] { call(empty, "getSortedConnectors"); }, Raises("InvalidHandle"));
}

}  // namespace
}  // namespace hosted
