/*
 * Drives the model as a host program would, with classes, properties and methods given as strings.
 * The first test builds a whole problem from two blocks joined by a line and a bundle, then checks
 * derived values, method results and collections against it. The later ones take up single rules:
 * stored numbers that must not mix, the class and size of what is answered, stray values, and
 * collections whose owner is gone.
 */
#include <platform/foundation/messages.hpp>
#include <tindrel/binding/loaded.hpp>

namespace hosted {
namespace {

using HostUse = Loaded;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Splits a host array into one array for each entry, so that matchers can compare entries as
// handles. An empty array gives an empty vector.
std::vector<Array> listed(Array const& row) {
    std::vector<Array> objects;
    for (std::size_t i = 0; i < row.size(); ++i) objects.push_back(row.at(i));
    return objects;
}

std::vector<Array> entriesOf(Array const& element, char const* property) {
    return listed(call(get(element, property), "entries"));
}

TEST_F(HostUse, BuildsAndReadsAProblemByNamesAlone) {
    auto const diagram = create("Diagram");
    // The rectangle is x, y, width, height, as the values checked for the east side below bear
    // out.
    auto const addSide = [&](std::vector<double> rect, char const* facing) {
        auto const block = call(diagram, "createIntoBlocks");
        set(block, "Rect", Array::row(std::move(rect)));
        auto side = call(block, "createIntoBlockSides");
        set(side, "Direction", direction(facing));
        return side;
    };
    auto const addConnector = [](Array const& side, double position) {
        auto connector = call(side, "createIntoConnectors");
        set(connector, "Position", position);
        return connector;
    };
    auto const east = addSide({10, 20, 100, 50}, "East");
    auto const west = addSide({200, 0, 40, 90}, "West");
    auto const lower = addConnector(east, 60);
    auto const upper = addConnector(east, 30);
    auto const far = addConnector(west, 35);
    set(far, "IsMoveable", false);

    auto const line = call(diagram, "createIntoLines");
    set(upper, "Line", line);
    call(get(line, "Connectors"), "add", {far});

    auto const bundle = create("Bundle");
    auto const left = call(bundle, "createIntoConnectorGroups");
    call(get(left, "connectors"), "add", {upper});
    // One group alone does not connect the bundle; that takes the second group, which joins it
    // below.
    EXPECT_TRUE(get(bundle, "IsUnconnected").toBool());
    auto const right = create("ConnectorGroup", {{"connectors", far}});
    set(right, "bundle", bundle);

    auto const problem = create("Problem");
    auto const other = create("Bundle");
    call(get(problem, "ElementsToStraighten"), "add", {line});
    call(get(problem, "ElementsToStraighten"), "add", {upper});
    call(get(problem, "Lines"), "add", {line});
    call(get(problem, "Bundles"), "add", {bundle});
    call(get(problem, "Obstructions"), "add", {get(east, "Block")});
    // `other` goes in twice so that the check of SortedBundles shows both the order and the repeat
    // being kept.
    for (auto const& next : {other, bundle, other})
        call(get(problem, "SortedBundles"), "add", {next});

    // From {10, 20, 100, 50}: the side starts at y 20, ends at 20 + 50 = 70, and lies at the right
    // edge, 10 + 100 = 110.
    EXPECT_EQ(get(east, "Start"), Array(20.0));
    EXPECT_EQ(get(east, "End"), Array(70.0));
    EXPECT_EQ(get(east, "Offset"), Array(110.0));
    // The x comes from the side's offset. The y is the connector's position as it stands, 30, and
    // not 30 added to the side's start.
    EXPECT_EQ(get(upper, "GlobalPosition"), Array::row({110, 30}));
    EXPECT_EQ(get(far, "Line"), line);
    EXPECT_TRUE(get(left, "IsMoveable").toBool());
    EXPECT_FALSE(get(right, "IsMoveable").toBool());
    EXPECT_TRUE(get(bundle, "IsConnected").toBool());
    EXPECT_FALSE(get(bundle, "IsUnconnected").toBool());
    // The left group can move and the right one cannot, because `far` was made immoveable, so the
    // bundle is neither wholly one nor the other.
    EXPECT_EQ(get(bundle, "IsMoveable"),
              enumerationMember(named("BundleMoveability"), "PartiallyMoveable"));

    // Position 30 comes before 60, although the connector at 60 was created first.
    EXPECT_THAT(listed(call(east, "getSortedConnectors")), ElementsAre(upper, lower));
    // With two connectors on a side 70 - 20 = 50 long, the limit lies between 25 and 26.
    EXPECT_TRUE(call(east, "hasEnoughSpace", {25.0}).toBool());
    EXPECT_FALSE(call(east, "hasEnoughSpace", {26.0}).toBool());
    EXPECT_THAT(listed(call(line, "getBlockSides")), UnorderedElementsAre(east, west));
    EXPECT_THAT(listed(call(bundle, "getBlockSides")), UnorderedElementsAre(east, west));
    EXPECT_EQ(call(right, "getBlockSide"), west);

    EXPECT_EQ(call(get(diagram, "Blocks"), "size"), Array(2));
    EXPECT_THAT(entriesOf(diagram, "Lines"), ElementsAre(line));
    EXPECT_THAT(entriesOf(problem, "ElementsToStraighten"), UnorderedElementsAre(line, upper));
    EXPECT_THAT(entriesOf(problem, "Lines"), ElementsAre(line));
    EXPECT_THAT(entriesOf(problem, "Bundles"), ElementsAre(bundle));
    EXPECT_THAT(entriesOf(problem, "SortedBundles"), ElementsAre(other, bundle, other));
    EXPECT_THAT(entriesOf(problem, "Obstructions"), ElementsAre(get(east, "Block")));
}

TEST_F(HostUse, KeepsEachStoredNumberApart) {
    auto const channel = create("Channel");
    auto const side = create("BlockSide");
    std::tuple<Array, char const*, double> const cases[] = {{channel, "Start", 1},
                                                            {channel, "End", 2},
                                                            {channel, "OriginalSize", 3},
                                                            {side, "EdgeBuffer", 4}};
    // Everything is written before anything is read. Were two properties to share a field, the
    // later write would show up in the earlier one's value.
    for (auto const& [element, property, value] : cases) set(element, property, value);
    for (auto const& [element, property, value] : cases)
        EXPECT_EQ(get(element, property), Array(value));
}

TEST_F(HostUse, AnswersElementsUnderTheRightClass) {
    auto const side = create("BlockSide");
    // An empty answer still carries the class of its entries.
    EXPECT_EQ(call(side, "getSortedConnectors").describe(), "an empty Tindrel.model.Connector");
    auto const connector = call(side, "createIntoConnectors");
    EXPECT_EQ(call(side, "getSortedConnectors").describe(), "a 1x1 Tindrel.model.Connector");

    // An unset reference comes back as one unbound handle of the right class, not as an empty
    // array.
    auto const noLine = get(connector, "Line");
    EXPECT_EQ(noLine.describe(), "a 1x1 Tindrel.model.Line");
    EXPECT_FALSE(noLine.isBound());

    auto const line =
        create("Line", {{"Connectors", Array::cell({connector, create("Connector")})}});
    // The second connector sits on no side, so its place is taken by an unbound handle. The array
    // is then one of ModelElement and not of BlockSide.
    auto const sides = call(line, "getBlockSides");
    EXPECT_EQ(sides.describe(), "a 1x2 qz.zero.ModelElement");
    EXPECT_THAT(listed(sides),
                UnorderedElementsAre(side, testing::Property(&Array::isBound, false)));

    auto const problem = create("Problem", {{"Obstructions", create("Block")}});
    EXPECT_EQ(entriesOf(problem, "Obstructions").at(0).className(), named("Block"));
    EXPECT_EQ(get(problem, "Bundles").className(), "qz.zero.Set");
    EXPECT_EQ(get(problem, "SortedBundles").className(), "qz.zero.Sequence");
    // Two reads of one collection must compare equal as handles.
    EXPECT_EQ(get(problem, "Bundles"), get(problem, "Bundles"));
}

TEST_F(HostUse, RefusesAStrayValueBeforeASetterCanMisreadIt) {
    auto const block = create("Block");
    // The structure sets the direction at creation. West differs from the default, North, so the
    // checks below can tell a kept value from a reset one.
    auto const side =
        call(block, "createIntoBlockSides", {Array::structure({{"Direction", "West"}})});
    auto const moveable = enumerationMember(named("BundleMoveability"), "Moveable");

    EXPECT_THAT([&] { set(side, "Block", create("Obstruction")); },
                support::RaisesMessage(component_TELVAR::catalog_class::key_WrongInputType(
                    "Tindrel.model.BlockSide.Block", "its value", "Tindrel.model.Block",
                    "a 1x1 Tindrel.model.Obstruction")));
    // A number, a truth value, a member of another enumeration, and two names where one is wanted.
    for (auto const& stray : {Array(2), Array(true), moveable, Array::cell({"East", "South"})})
        EXPECT_THAT([&] { set(side, "Direction", stray); }, Raises("WrongInputType")) << stray;
    EXPECT_THAT([&] { set(block, "Rect", Array::row({1, 2, 3})); }, Raises("WrongInputType"));
    EXPECT_THAT(
        [&] {
            set(create("Connector"), "GlobalPosition", Array::row({1, 2}));
        },
        Raises("ReadOnlyProperty"));
    // The refused calls must have left both properties as they were.
    EXPECT_EQ(get(side, "Block"), block);
    EXPECT_EQ(get(side, "Direction"), direction("West"));

    set(side, "Block", {});
    set(side, "Direction", {});
    // An empty value clears the reference, and puts the direction back to its default.
    EXPECT_FALSE(get(side, "Block").isBound());
    EXPECT_EQ(get(side, "Direction"), direction("North"));
}

TEST_F(HostUse, ChangesACollectionOnlyWhileItsOwnerLasts) {
    auto const line = create("Line");
    // Setting the connector's line also enters it in the line's collection, which is why it can be
    // removed from there below.
    auto const connector = create("Connector", {{"Line", line}});
    auto const connectors = get(line, "Connectors");

    EXPECT_THAT([&] { call(connectors, "add", {line}); }, Raises("CannotAddIncompatibleTypes"));
    // An unbound handle is refused as a handle, before its class comes into question.
    EXPECT_THAT([&] { call(connectors, "add", {Array()}); }, Raises("InvalidHandle"));
    call(connectors, "remove", {connector});
    EXPECT_EQ(call(connectors, "size"), Array(0));
    EXPECT_FALSE(get(connector, "Line").isBound());

    call(line, "destroy");
    // The host still holds the collection here, but its owner is destroyed, so even asking its
    // size must raise.
    EXPECT_THAT([&] { call(connectors, "size"); }, Raises("InvalidHandle"));

    auto const blocks = get(create("Diagram"), "Blocks");
    // Letting go of the model has the same effect on a collection as destroying its owner.
    model = {};
    EXPECT_THAT([&] { call(blocks, "entries"); }, Raises("InvalidHandle"));
}

}  // namespace
}  // namespace hosted
