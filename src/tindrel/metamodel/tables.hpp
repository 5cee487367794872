// The content of the metamodel, as data. The uuids are the metaobjects' identities and never
// change.
#pragma once

#include <tindrel/metamodel/metapackage.hpp>

#include <algorithm>
#include <variant>

namespace Tindrel::tables {

/// A type of this package, or one of `namedTypes` by its name.
using TypeRef = std::variant<Meta::Class Meta::*, Meta::Enum Meta::*, Meta::PrimitiveType Meta::*,
                             char16_t const*>;

/// The types of other packages that a row may name: those that the registry holds before this
/// package starts, and that have a typed value, a host form and samples in the tests. Another
/// needs that work first.
inline constexpr std::u16string_view namedTypes[] = {
    u"Real",
    u"Boolean",
    u"diagram.geometry.Point",
    u"diagram.geometry.Rect",
};

// The rows point at handles as members of `Meta`, not at handles of one instance, so the tables
// can be compile-time constants and a function applies a row to an instance with
// `meta.*row.handle`.
struct ClassRow {
    Meta::Class Meta::*handle;
    // Without the package in front: `nativeNameOf` and `dottedNameOf` below add it. Both take
    // narrow text, as the names of classes, primitive types and enumerations are; the names of
    // properties, operations, arguments and literals are UTF-16.
    char const* name;
    char const* uuid;
    Meta::Class Meta::*superclass;  // null for the framework's root class
    bool isAbstract = false;
};

// The kind alone tells a single value from a collection, as a property row has no bounds of its
// own. Only a `StoredValue` may carry a default text; `hasReadableDefault` refuses one on any
// other kind.
enum PropertyKind {
    StoredValue,
    Derived,
    Reference,
    TransientReference,
    ContainmentSet,
    ReferenceSet,
    ReferenceSequence,
};

struct PropertyRow {
    Meta::Property Meta::*handle;
    Meta::Class Meta::*owner;
    char16_t const* name;
    char const* uuid;
    PropertyKind kind;
    // Distinct within a class together with its superclasses: `BlockSides` of `Block` has 2
    // because `Block` inherits `Rect`, which has 1, from `Obstruction`. In the table the `Derived`
    // rows are the ones with 0.
    std::int32_t index;  // 0 for none
    // For a set or a sequence this is the type of one element: `Blocks` of `Diagram` is a
    // `ContainmentSet` and names `block`.
    TypeRef type;
    // The other end of a two-way association, null if there is none. Both rows must name each
    // other, as `blockBlockSides` and `blockSideBlock` do, so a change to one end means a change
    // to the other.
    Meta::Property Meta::*opposite = nullptr;
    // Null for no default, which differs from an empty text: `hasReadableDefault` accepts the
    // first and rejects the second. For an enumeration it is a literal's name, so `North` on
    // `Direction` is looked up among the literals that `direction` owns. A row that sets it must
    // also write out `opposite`, if only as `nullptr`.
    char16_t const* defaultValue = nullptr;
};

struct OperationRow {
    Meta::Operation Meta::*handle;
    Meta::Class Meta::*owner;
    char16_t const* name;
    char const* uuid;
    TypeRef type;
    // Bounds on the number of results: 1 and 1 for exactly one, as in `hasEnoughSpace`, and 0 and
    // `unbounded` for a collection, as in `getBlockSides` of `Line`.
    std::uint32_t lower;
    std::uint32_t upper;
};

struct ArgumentRow {
    Meta::Argument Meta::*handle;
    // The owner is an operation, not a class, so `forEachRow` reaches an argument only by way of
    // its operation's row.
    Meta::Operation Meta::*owner;
    char16_t const* name;
    char const* uuid;
    TypeRef type;
};

// A property of such a type cannot have a default text, since `hasReadableDefault` reads none for
// it.
struct PrimitiveTypeRow {
    Meta::PrimitiveType Meta::*handle;
    char const* name;
    char const* uuid;
};

struct EnumRow {
    Meta::Enum Meta::*handle;
    char const* name;
    char const* uuid;
};

struct LiteralRow {
    Meta::EnumLiteral Meta::*handle;
    Meta::Enum Meta::*owner;
    char16_t const* name;
    char const* uuid;
    // Must equal the value of the C++ enumerator, because `EnumPropertySerializer` casts between
    // the two without a lookup by name.
    std::int32_t value;
};

inline constexpr std::u16string_view rootUri =
    u"https://tindrel.invalid/qz0/diagram_tindrel_model/19700101";
inline constexpr char const* rootUuid = "bbd6e7ef-f097-3dfd-b966-be6b37f4a480";
inline constexpr auto unbounded = qz::zero::meta::TypedElement::Impl::UNBOUNDED;

// The order must be that of the declarations in `Meta`, since positions follow it. A superclass
// may therefore come after its subclass, as `Obstruction` does after `Block`, and code that goes
// through the rows cannot count on having met the superclass already.
inline constexpr ClassRow classes[] = {
    {&Meta::block, "Block", "189e49f0-b139-30ca-a639-8a11b75fe84e", &Meta::obstruction},
    {&Meta::blockSide, "BlockSide", "96f3695d-c538-328f-8e98-2fbbbbf50663", &Meta::element},
    {&Meta::bundle, "Bundle", "6fe0eea4-f825-3e11-9cd8-b33a4296dff7", nullptr},
    {&Meta::channel, "Channel", "dd7b93de-b765-31f8-8206-e1189bce9e67", nullptr},
    {&Meta::connector, "Connector", "d750449c-1656-3158-8dbc-3fac30b8accd", &Meta::element},
    {&Meta::connectorGroup, "ConnectorGroup", "96601208-bcd0-30f6-91f5-5f8697eb0cde", nullptr},
    {&Meta::diagram, "Diagram", "b18262a7-235c-33be-ba75-9f2e1ac1a161", &Meta::element},
    {&Meta::element, "Element", "fe9b9fc7-4029-3f1c-b3a2-f525fc4d478a", nullptr, true},
    {&Meta::line, "Line", "92d67ea8-ae0f-37ff-9f8b-bce65c150a86", &Meta::element},
    {&Meta::obstruction, "Obstruction", "5bd40450-d179-34f2-b503-3796e3c5b5b5", &Meta::element},
    {&Meta::problem, "Problem", "0506ef38-ae26-323a-92bf-b5b546aa8ec0", nullptr},
};

// Grouped by owner for the reader only, as `forEachRow` picks rows out by their owner. What counts
// is the order among the rows of one owner, which must be that of the declarations in `Meta`.
inline constexpr PropertyRow properties[] = {
    {&Meta::blockBlockSides, &Meta::block, u"BlockSides", "2814f8e9-2e7c-38e9-9132-ac772b41d93b",
     ContainmentSet, 2, &Meta::blockSide, &Meta::blockSideBlock},
    {&Meta::blockSideBlock, &Meta::blockSide, u"Block", "dfe2741a-4e65-39cd-a4e5-9b1483ddf24a",
     TransientReference, 1, &Meta::block, &Meta::blockBlockSides},
    {&Meta::blockSideConnectors, &Meta::blockSide, u"Connectors",
     "3f71f28d-bc02-304e-9086-d296a6259df2", ContainmentSet, 2, &Meta::connector,
     &Meta::connectorBlockSide},
    {&Meta::blockSideDirection, &Meta::blockSide, u"Direction",
     "70b84eef-e042-3995-a49d-9d40a36b0617", StoredValue, 3, &Meta::direction, nullptr, u"North"},
    {&Meta::blockSideEdgeBuffer, &Meta::blockSide, u"EdgeBuffer",
     "6d5aef8c-ef3a-3159-990d-ba6fd52664c4", StoredValue, 4, u"Real"},
    {&Meta::blockSideStart, &Meta::blockSide, u"Start", "6e2d5660-cc67-3884-8bb9-0388cedb98a3",
     Derived, 0, u"Real"},
    {&Meta::blockSideEnd, &Meta::blockSide, u"End", "0ecb001e-beb4-309c-b59e-9378af3aa94d", Derived,
     0, u"Real"},
    {&Meta::blockSideOffset, &Meta::blockSide, u"Offset", "fe8fc199-3c89-344d-bd98-9252b85e374d",
     Derived, 0, u"Real"},
    {&Meta::bundleConnectorGroups, &Meta::bundle, u"connectorGroups",
     "13e1d778-25ee-39d2-9581-b2afc94a7740", ContainmentSet, 1, &Meta::connectorGroup,
     &Meta::connectorGroupBundle},
    {&Meta::bundleIsMoveable, &Meta::bundle, u"IsMoveable", "41176b2a-9603-37fd-8731-965d377300d8",
     Derived, 0, &Meta::bundleMoveability},
    {&Meta::bundleIsConnected, &Meta::bundle, u"IsConnected",
     "8f88817d-8923-38f2-8927-4976eb1ff004", Derived, 0, u"Boolean"},
    {&Meta::bundleIsUnconnected, &Meta::bundle, u"IsUnconnected",
     "e1e42d06-8069-373a-909e-27f7dc3341f9", Derived, 0, u"Boolean"},
    {&Meta::channelStart, &Meta::channel, u"Start", "f8e6207e-ec36-3bd0-ac3f-e487c56cba38",
     StoredValue, 1, u"Real"},
    {&Meta::channelEnd, &Meta::channel, u"End", "c26cf810-0a6f-38e3-8528-9de0af40ddaf", StoredValue,
     2, u"Real"},
    {&Meta::channelOriginalSize, &Meta::channel, u"OriginalSize",
     "354c8b22-a44a-3a15-b0d4-4540c2f2aad3", StoredValue, 3, u"Real"},
    {&Meta::connectorLine, &Meta::connector, u"Line", "f474840b-8502-3d61-adb9-ce9195f478d5",
     TransientReference, 1, &Meta::line, &Meta::lineConnectors},
    {&Meta::connectorBlockSide, &Meta::connector, u"BlockSide",
     "45d16250-71d3-3fd8-b4c3-3da41fc1e1ea", TransientReference, 2, &Meta::blockSide,
     &Meta::blockSideConnectors},
    {&Meta::connectorPosition, &Meta::connector, u"Position",
     "4bcfa7f8-e353-3acc-9e9d-19f6900aad90", StoredValue, 3, u"Real"},
    {&Meta::connectorGlobalPosition, &Meta::connector, u"GlobalPosition",
     "8ea6fca0-5e9b-3b6d-baff-7ac240e3baf1", Derived, 0, u"diagram.geometry.Point"},
    {&Meta::connectorIsMoveable, &Meta::connector, u"IsMoveable",
     "3636b83e-686d-3590-9bbe-49bd6f8cfb97", StoredValue, 4, u"Boolean", nullptr, u"true"},
    {&Meta::connectorGroupBundle, &Meta::connectorGroup, u"bundle",
     "5affb44e-b557-3b76-9a0d-dc04528ed9fe", Reference, 1, &Meta::bundle,
     &Meta::bundleConnectorGroups},
    {&Meta::connectorGroupConnectors, &Meta::connectorGroup, u"connectors",
     "fd3bfee8-206a-3479-a20a-1155c19fe65d", ReferenceSequence, 2, &Meta::connector},
    {&Meta::connectorGroupIsMoveable, &Meta::connectorGroup, u"IsMoveable",
     "9b0d6071-a883-3193-9d64-eb2463a15ec1", Derived, 0, u"Boolean"},
    {&Meta::diagramBlocks, &Meta::diagram, u"Blocks", "d490846e-4b0e-3da7-b636-d26c058a23d0",
     ContainmentSet, 1, &Meta::block},
    {&Meta::diagramLines, &Meta::diagram, u"Lines", "26988ff1-ccd0-3c65-ad80-1d8c1bae8781",
     ContainmentSet, 2, &Meta::line},
    {&Meta::lineConnectors, &Meta::line, u"Connectors", "84a5ab05-f35b-37ea-a2a8-4e038d32e6d2",
     ReferenceSet, 1, &Meta::connector, &Meta::connectorLine},
    {&Meta::obstructionRect, &Meta::obstruction, u"Rect", "3e2103b8-4a23-3f2a-86ed-b77c313f735a",
     StoredValue, 1, u"diagram.geometry.Rect"},
    {&Meta::problemElementsToStraighten, &Meta::problem, u"ElementsToStraighten",
     "c18cca29-03cf-3c21-a018-72c63e2abfad", ReferenceSet, 1, &Meta::element},
    {&Meta::problemLines, &Meta::problem, u"Lines", "19291654-6912-3aa9-a41b-f85245b2502a",
     ReferenceSet, 2, &Meta::line},
    {&Meta::problemBundles, &Meta::problem, u"Bundles", "e36ace60-f5a3-322a-a658-a1bfdcd84997",
     ReferenceSet, 3, &Meta::bundle},
    {&Meta::problemSortedBundles, &Meta::problem, u"SortedBundles",
     "8c88d7f0-9764-390e-88c9-49a43057a83a", ReferenceSequence, 4, &Meta::bundle},
    {&Meta::problemObstructions, &Meta::problem, u"Obstructions",
     "1b54124d-0c83-3198-bb76-a398e2ace702", ReferenceSet, 5, &Meta::obstruction},
    {&Meta::problemBlockSideToOrderedBundlesMap, &Meta::problem, u"BlockSideToOrderedBundlesMap",
     "071b779b-7e90-3c44-85fa-d1c039853e1a", StoredValue, 6, &Meta::blockSideToOrderedBundlesMap},
};

inline constexpr OperationRow operations[] = {
    {&Meta::blockSideGetSortedConnectors, &Meta::blockSide, u"getSortedConnectors",
     "a1d170ff-f133-3c17-831c-5d9951d6fce1", &Meta::connector, 0, unbounded},
    {&Meta::blockSideHasEnoughSpace, &Meta::blockSide, u"hasEnoughSpace",
     "45c284ad-88ea-3812-9de7-2e63ca69c417", u"Boolean", 1, 1},
    {&Meta::bundleGetBlockSides, &Meta::bundle, u"getBlockSides",
     "193a79b5-b821-31c9-b34a-f51911978c37", &Meta::blockSide, 0, unbounded},
    {&Meta::connectorGroupGetBlockSide, &Meta::connectorGroup, u"getBlockSide",
     "eba12c07-9402-3606-bc07-e6a3b454bf1f", &Meta::blockSide, 1, 1},
    {&Meta::lineGetBlockSides, &Meta::line, u"getBlockSides",
     "7daf1e6e-e866-368e-b515-526b61bb16c5", &Meta::blockSide, 0, unbounded},
};

inline constexpr ArgumentRow arguments[] = {
    {&Meta::blockSideHasEnoughSpaceSlotSize, &Meta::blockSideHasEnoughSpace, u"slotSize",
     "bd58b283-3cdc-37e4-af2f-1e51900a6620", u"Real"},
};

inline constexpr PrimitiveTypeRow primitiveTypes[] = {
    {&Meta::blockSideToOrderedBundlesMap, "BlockSideToOrderedBundlesMap",
     "26e32ae2-4dd1-3621-b83e-dc822ded88b0"},
};

inline constexpr EnumRow enums[] = {
    {&Meta::bundleMoveability, "BundleMoveability", "24225c5a-3326-3d13-a8a1-abcdd90ca378"},
    {&Meta::direction, "Direction", "ed0a06be-3919-36d2-81c1-77b1e6d282ee"},
};

// The value 0 is also what `T()` gives for an enumeration, so `createDefaultValue` of an
// enumeration's serializer yields `NotMoveable` or `North`. Renumbering the literals would change
// that.
inline constexpr LiteralRow literals[] = {
    {&Meta::bundleMoveabilityNotMoveable, &Meta::bundleMoveability, u"NotMoveable",
     "a7051258-0aad-3162-9f50-227d0849b8b0", 0},
    {&Meta::bundleMoveabilityPartiallyMoveable, &Meta::bundleMoveability, u"PartiallyMoveable",
     "15a6b07f-5e28-3494-ac46-92fc2c832827", 1},
    {&Meta::bundleMoveabilityMoveable, &Meta::bundleMoveability, u"Moveable",
     "9830e0a2-faaa-36cb-af34-d5aab55cb5fe", 2},
    {&Meta::directionNorth, &Meta::direction, u"North", "0eb3ac02-9f66-3a16-a423-5d18bef6ae0e", 0},
    {&Meta::directionEast, &Meta::direction, u"East", "c60c023a-ab2d-32bb-9e89-48f716a29bfa", 1},
    {&Meta::directionSouth, &Meta::direction, u"South", "19cf7aa2-c62c-3431-b1e3-9aefa6b06afc", 2},
    {&Meta::directionWest, &Meta::direction, u"West", "24c1eb78-9d49-351d-80b4-043d9a74d079", 3},
    {&Meta::directionNonCardinal, &Meta::direction, u"NonCardinal",
     "0ca6e4a8-65e3-3d8e-a16f-cddc08822114", 4},
};

/// Null for a class whose superclass is the framework's root class.
constexpr Meta::Class Meta::*superclassOf(Meta::Class Meta::*type) {
    // The type must have a row in `classes`: for null or an unlisted class `find` returns the end,
    // which has no superclass to read. A walk up the hierarchy must thus stop at the first null:
    // `block` gives `obstruction`, that gives `element`, and that gives null.
    return std::ranges::find(classes, type, &ClassRow::handle)->superclass;
}

/// Calls `visit` with each row, in the order of the handles: an owner, then what it owns.
template <class Visit>
void forEachRow(Visit const& visit) {
    // Scans the whole table for each owner and keeps the table's order among the matches. A row
    // whose owner has no row itself is never visited.
    auto const visitOwned = [](auto const& rows, auto const& owner, auto const& visitOne) {
        for (auto const& row : rows) {
            if (row.owner == owner.handle) visitOne(row);
        }
    };
    // With the two packages at 0 and 1, `Block` is at 2, its one property at 3 and `BlockSide` at
    // 4. The seven properties of `BlockSide` take 5 to 11, its operations 12 and 13, the argument
    // of the second 14, and `Bundle` follows at 15.
    for (auto const& row : classes) {
        visit(row);
        visitOwned(properties, row, visit);
        // Operations need a function of their own, as each is an owner too: its arguments must
        // come directly after it, before the next operation.
        visitOwned(operations, row, [&](OperationRow const& operation) {
            visit(operation);
            visitOwned(arguments, operation, visit);
        });
    }
    // Primitive types own nothing, and come between the last class and the first enumeration, as
    // their handles do.
    for (auto const& row : primitiveTypes) visit(row);
    for (auto const& row : enums) {
        visit(row);
        visitOwned(literals, row, visit);
    }
}

// For `Block` this gives `Tindrel::model::Block`, and the next function `Tindrel.model.Block`.
inline std::string nativeNameOf(char const* name) { return std::string("Tindrel::model::") + name; }
inline std::string dottedNameOf(char const* name) { return std::string("Tindrel.model.") + name; }

/// One visitor made of a function for each kind of row.
template <class... Functions>
struct ByRow : Functions... {
    using Functions::operator()...;
};
// Lets `ByRow{...}` deduce its bases from the functions given, as the types of lambdas cannot be
// written out. `forEachRow` calls its visitor with all seven kinds of row, so a visitor without a
// function for one of them does not compile; a generic lambda can stand for the rest.
template <class... Functions>
ByRow(Functions...) -> ByRow<Functions...>;

}  // namespace Tindrel::tables
