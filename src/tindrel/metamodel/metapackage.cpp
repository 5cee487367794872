/*
 * Creates and registers the metaobjects that describe the model, from constant tables with one row
 * for each. The compiler first checks the rows for known types, readable defaults, consecutive
 * indices and distinct uuids, so a mistake in them stops the build. At run time `initialize`
 * removes an earlier root package, has `instantiate_model` create the metaobjects and
 * `weave_model` complete them, then checks the handles, sets initial values and registers the
 * result. The handles are members of `Meta`, and rows refer to them by member pointer, which lets
 * the same tables serve both stages.
 */
#include <tindrel/metamodel/metapackage.hpp>

#include <platform/foundation/unicode.hpp>
#include <platform/plexary/metapackage.hpp>
#include <platform/qz0/report.hpp>
#include <tindrel/metamodel/row_rules.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Tindrel {
namespace {

using namespace qz::zero;
using namespace tables;
using zq::i18n::utf8_to_ustring;

// Kinds not named here, derived and stored values among them, hold a single value.
ValueFlags valueFlagsOf(PropertyKind kind) {
    if (kind == ReferenceSequence) return ValueFlags::Sequence;
    return kind == ContainmentSet || kind == ReferenceSet ? ValueFlags::Set : ValueFlags::Single;
}

// Reads the value flags that `createProperty` was given, so it has to run after it. A single value
// ends up ordered and unique, a sequence only ordered and a set only unique; `makeOwnedCollection`
// chooses the kind of collection by these two marks.
void setFlags(meta::Property const& property, PropertyRow const& row) {
    if (row.kind == Derived) {
        property->setIsDerived(true);
        property->setIsReadOnly(true);
    }
    if (property->getValueFlags() != ValueFlags::Set) property->setIsOrdered(true);
    if (property->getValueFlags() != ValueFlags::Sequence) property->setIsUnique(true);
    if (row.kind == Derived || row.kind == TransientReference) property->setIsTransient(true);
    if (row.kind == StoredValue) {
        using Text = jxboost::optional<std::u16string>;
        // A row without a default text leaves the optional empty, which `initialValueOf` tells
        // apart from a text.
        property->setDefaultValue(row.defaultValue ? Text(row.defaultValue) : Text());
    }
}

// The checks of the tables that can be made by the compiler. A failure names the rows at fault in
// the instantiation that it is reported from, as in `[with auto property =
// &...::blockSideEdgeBuffer]`.

template <auto property, auto other>
constexpr bool refuseSharedIndex() {
    // The address of a handle is never null, so this fails whenever the function is instantiated.
    // The condition has to depend on a template parameter: a plain `false` could be rejected even
    // if nothing called the function. The same holds for the other `refuse` functions, whose
    // `return` only lets callers use them as an expression.
    static_assert(property == nullptr,
                  "Two properties of one class share an index, counting the inherited ones: the "
                  "stored properties of a class are numbered 1, 2, 3 and so on, its superclasses' "
                  "first, and a derived one has 0.");
    return false;
}

template <auto property, auto owner>
constexpr bool refuseGapInIndices() {
    static_assert(property == nullptr,
                  "The index of this property of this class leaves a gap or is out of range: the "
                  "stored properties of a class are numbered 1, 2, 3 and so on, its superclasses' "
                  "first, and a derived one has 0.");
    return false;
}

template <auto metaobject, auto other>
constexpr bool refuseSharedUuid() {
    static_assert(metaobject == nullptr, "Two metaobjects have the same uuid: each needs its own.");
    return false;
}

template <auto metaobject>
constexpr bool refuseMalformedUuid() {
    static_assert(metaobject == nullptr,
                  "The uuid of this metaobject is not 36 characters long in the form 8-4-4-4-12 "
                  "of hexadecimal digits.");
    return false;
}

template <auto metaobject>
constexpr bool refuseUnknownType() {
    static_assert(metaobject == nullptr,
                  "The type of this metaobject is a name that no type has here: name a type of "
                  "this package by its handle, or one of `namedTypes` in tables.hpp.");
    return false;
}

template <auto property>
constexpr bool refuseUnreadableDefault() {
    static_assert(property == nullptr,
                  "The default text of this property does not read as a value of its type: a "
                  "number as `isDecimal` in row_rules.hpp reads it (`2.5`, not `2.5f` or `2,5`), "
                  "`true` or `false`, or the name of a literal of its enumeration. Other types, "
                  "and properties that are not stored values, take none.");
    return false;
}

/// Whether the class `type` is `ancestor` or inherits from it.
constexpr bool conforms(Meta::Class Meta::*type, Meta::Class Meta::*ancestor) {
    // Starts with the class itself, so a class conforms to itself, and ends at the null superclass
    // of a root class.
    for (; type; type = superclassOf(type)) {
        if (type == ancestor) return true;
    }
    return false;
}

constexpr bool isIndexed(PropertyRow const& row) { return row.kind != Derived; }

/// The number of indexed properties of the class, with or without those that it inherits.
constexpr std::int32_t indexedOf(Meta::Class Meta::*type, bool inherited) {
    std::int32_t count = 0;
    for (auto const& row : properties) {
        // A class conforms to itself, so the inherited count includes its own properties: 2 in the
        // superclass and 3 here give 5 with `inherited` and 3 without.
        bool const counts = inherited ? conforms(type, row.owner) : row.owner == type;
        if (counts && isIndexed(row)) ++count;
    }
    return count;
}

// One past the last row, so it cannot be mistaken for a position in the table.
constexpr std::size_t none = std::size(properties);

/// A row whose property is an indexed one of a superclass, or an earlier one of the same class,
/// and has the same index; `none` if there is none. So of a superclass's property and a
/// subclass's that take one index, it is the subclass's that is refused.
constexpr std::size_t sharingIndexWith(std::size_t at) {
    auto const& row = properties[at];
    // A derived row fails the condition at once and shares its index with nothing, however many
    // others have 0 too.
    for (std::size_t other = 0; isIndexed(row) && other < std::size(properties); ++other) {
        auto const& kept = properties[other];
        // Within one class only earlier rows count, which keeps a row from matching itself and
        // puts the blame on the later of two. Rows of a superclass count wherever they stand in
        // the table.
        bool const keeps = kept.owner == row.owner ? other < at : conforms(row.owner, kept.owner);
        if (keeps && isIndexed(kept) && kept.index == row.index) return other;
    }
    return none;
}

constexpr bool isInRange(PropertyRow const& row) {
    if (!isIndexed(row)) return row.index == 0;
    auto const all = indexedOf(row.owner, true);
    // The class's own indices come right after the inherited ones: with 5 in all, 3 of them its
    // own, they run from 3 to 5. As no two rows may share an index either, rows that are all in
    // this range fill it without a gap.
    return row.index > all - indexedOf(row.owner, false) && row.index <= all;
}

template <auto const& rows, std::size_t at>
constexpr bool hasKnownType() {
    // The branch must be `if constexpr`, so that the refusal is instantiated only for a row at
    // fault. With a plain `if` every row would fail to compile.
    if constexpr (!isKnown(rows[at].type)) return refuseUnknownType<rows[at].handle>();
    return true;
}

template <auto const& rows, std::size_t... at>
constexpr bool haveKnownTypes(std::index_sequence<at...>) {
    return (hasKnownType<rows, at>() && ...);
}
static_assert(haveKnownTypes<properties>(std::make_index_sequence<std::size(properties)>()));
static_assert(haveKnownTypes<operations>(std::make_index_sequence<std::size(operations)>()));
static_assert(haveKnownTypes<arguments>(std::make_index_sequence<std::size(arguments)>()));

template <std::size_t at>
constexpr bool hasReadableDefaultAt() {
    if constexpr (!hasReadableDefault(properties[at])) {
        return refuseUnreadableDefault<properties[at].handle>();
    }
    return true;
}

template <std::size_t... at>
constexpr bool haveReadableDefaults(std::index_sequence<at...>) {
    return (hasReadableDefaultAt<at>() && ...);
}
static_assert(haveReadableDefaults(std::make_index_sequence<std::size(properties)>()));

template <std::size_t at>
constexpr bool isNumberedInTurn() {
    constexpr auto& row = properties[at];
    // Sharing is tested before the range, so that a repeated index is reported as such. In a class
    // of three rows without a superclass, 1, 2, 2 is refused as shared at the third row, and 1, 2,
    // 4 as a gap, since 4 is above the count of 3.
    if constexpr (constexpr auto other = sharingIndexWith(at); other != none) {
        return refuseSharedIndex<row.handle, properties[other].handle>();
    } else if constexpr (!isInRange(row)) {
        return refuseGapInIndices<row.handle, row.owner>();
    }
    return true;
}

template <std::size_t... at>
constexpr bool areNumberedInTurn(std::index_sequence<at...>) {
    return (isNumberedInTurn<at>() && ...);
}
static_assert(areNumberedInTurn(std::make_index_sequence<std::size(properties)>()));

/// The rows of every table, which are of a type each.
inline constexpr auto allRows =
    std::tie(classes, properties, operations, arguments, primitiveTypes, enums, literals);

// Where a uuid was taken from: the number of its table in `allRows`, and the row in that table.
// The root package has no row, so its entry keeps the zeros, and `handleAt` must treat position 0
// apart.
struct RowAt {
    std::size_t table = 0;
    std::size_t row = 0;
};

template <std::size_t table>
constexpr auto const& rowsOf() {
    return std::get<table>(allRows);
}

template <std::size_t... table>
constexpr auto uuidsOf(std::index_sequence<table...>) {
    constexpr auto count = (std::size(rowsOf<table>()) + ...);
    // One place more than there are rows, for the root package at position 0. The rows follow
    // table by table: if the first table has 5 of them, they take places 1 to 5 and the next table
    // starts at 6.
    std::array<std::pair<char const*, RowAt>, count + 1> uuids{};
    uuids[0].first = rootUuid;
    std::size_t next = 1;
    auto const add = [&](auto const& rows, std::size_t at) {
        for (std::size_t row = 0; row < std::size(rows); ++row)
            uuids[next++] = {rows[row].uuid, {at, row}};
    };
    (add(rowsOf<table>(), table), ...);
    return uuids;
}

inline constexpr auto uuids =
    uuidsOf(std::make_index_sequence<std::tuple_size_v<decltype(allRows)>>());

/// Whether two uuid texts name one uuid: their hexadecimal digits are read without case.
constexpr bool isSameUuid(std::string_view a, std::string_view b) {
    auto const lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    // Texts of different lengths are never equal.
    return std::ranges::equal(a, b, {}, lower, lower);
}
static_assert(isSameUuid("32FA1C07-5023-3080-B20B-1B3EA153216D",
                         "32fa1c07-5023-3080-b20b-1b3ea153216d"));
static_assert(!isSameUuid("32fa1c07-5023-3080-b20b-1b3ea153216d",
                          "32fa1c07-5023-3080-b20b-1b3ea153216e"));

/// The first two rows that share a uuid, counting the root package as row 0 of no table; the
/// same position twice if there are none.
constexpr std::pair<std::size_t, std::size_t> sharedUuid() {
    // In a pair that is found, the earlier position is below the later one, so {0, 0} can only
    // mean that there is none.
    for (std::size_t at = 1; at < uuids.size(); ++at) {
        for (std::size_t earlier = 0; earlier < at; ++earlier) {
            if (isSameUuid(uuids[at].first, uuids[earlier].first)) return {earlier, at};
        }
    }
    return {0, 0};
}

template <std::size_t at>
constexpr auto handleAt() {
    // The handles have member pointers of different types, so the return type depends on `at` and
    // the choice has to be made at compile time.
    if constexpr (at == 0) {
        return &Meta::rootPackage;
    } else {
        constexpr auto where = uuids[at].second;
        return rowsOf<where.table>()[where.row].handle;
    }
}

template <std::size_t at>
constexpr bool hasUuidText() {
    if constexpr (!isUuidText(uuids[at].first)) return refuseMalformedUuid<handleAt<at>()>();
    return true;
}

template <std::size_t... at>
constexpr bool haveUuidTexts(std::index_sequence<at...>) {
    return (hasUuidText<at>() && ...);
}
static_assert(haveUuidTexts(std::make_index_sequence<uuids.size()>()));

// A template, so that the refusal is instantiated only when it is reached.
template <std::size_t first = sharedUuid().first, std::size_t second = sharedUuid().second>
constexpr bool haveUuidsOfTheirOwn() {
    if constexpr (first != second) return refuseSharedUuid<handleAt<first>(), handleAt<second>()>();
    return true;
}
static_assert(haveUuidsOfTheirOwn());

/// The default that the property's text declares; no text reads as the type's zero.
Value initialValueOf(meta::Property const& property) {
    auto const& type = property->getType();
    auto const& text = property->getDefaultValue();
    if (!text) return Value(ValueMeta(type, Value::Kind::Scalar));
    // A registered serializer takes precedence; the cases below are reached only by types that
    // have none.
    if (auto const* serializer =
            meta::PropertySerializerRegistry::getInstance().getPropertySerializer(type)) {
        return serializer->parseValue(*text, type);
    }
    // The standard types have no serializer.
    if (type == meta::StandardTypes::booleanMeta && (*text == u"true" || *text == u"false")) {
        return Value::create(type, *text == u"true");
    }
    if (type == meta::StandardTypes::realMeta) {
        auto const digits = zq::i18n::ustring_to_utf8(*text);
        auto const* const end = digits.data() + digits.size();
        double number = 0;
        auto const [last, error] = std::from_chars(digits.data(), end, number);
        // The number has to take up the whole text: "2.5" is accepted, while for "2.5f" the
        // reading stops at the "f" and control falls through to the exception.
        if (error == std::errc() && last == end) return Value::create(type, number);
    }
    reportException(qz0::messages::InvalidValue());
}

// Shows that `Meta` consists of handles alone, `metaobjectCount` of them.
// `refuseHandlesWithoutRows` relies on this when it turns an address into a position.
static_assert(sizeof(Meta) == metaobjectCount * sizeof(ModelElement));

}  // namespace

namespace tables {

// The order fixed here is the numbering that `Meta::at` uses: 0 is the root package, 1 the model
// package, and the rows follow from 2. The result points at the members themselves, so it can be
// made before they are filled, but it is valid only as long as `meta` is.
std::vector<ModelElement const*> handlesOfRows(Meta const& meta) {
    std::vector<ModelElement const*> handles{&meta.rootPackage, &meta.modelPackage};
    handles.reserve(metaobjectCount);
    forEachRow([&](auto const& row) { handles.push_back(&(meta.*row.handle)); });
    return handles;
}

void refuseHandlesWithoutRows(Meta const& meta, std::span<ModelElement const* const> filled) {
    std::vector<ModelElement const*> byPosition(metaobjectCount);
    for (auto const* handle : filled) {
        // Counted from the object, which holds nothing but handles, so that a handle declared
        // before the root package has a place too.
        auto const offset =
            reinterpret_cast<std::uintptr_t>(handle) - reinterpret_cast<std::uintptr_t>(&meta);
        // The distance in bytes divided by the size of a handle gives the place in order of
        // declaration: with handles of 8 bytes, offset 40 is place 5. An address beyond the object
        // makes `at` throw.
        byPosition.at(offset / sizeof(ModelElement)) = handle;
    }
    auto const gap = std::ranges::find(byPosition, nullptr);
    if (gap == byPosition.end()) return;
    // A handle without a row has no name to report, so the message names the one declared just
    // before it. That one is known to have a row, because this is the first gap.
    auto const before = gap == byPosition.begin() ? meta::NamedElement()
                                                  : meta::NamedElement::narrow(**std::prev(gap));
    auto const name = before.isEmpty() ? std::u16string() : before->getQualifiedName();
    reportException(
        qz0::messages::MissingMetaobject(name.empty() ? u"the start of the metapackage" : name));
}

}  // namespace tables

Meta const* Meta::getInstance() {
    // Never deleted, so the handles outlast every static object that may still use them at exit.
    // The initialization of a local static runs once, even with several threads.
    static auto const* const instance = new Meta;
    return instance;
}

ModelElement const& Meta::at(std::size_t position) const {
    // The list is made anew on each call, so a loop over all positions is better served by
    // `handlesOfRows`.
    auto const handles = handlesOfRows(*this);
    if (position >= handles.size()) reportException(qz0::messages::InvalidValue());
    return *handles[position];
}

void Meta::initialize() {
    auto& registry = meta::MetaRegistry::getInstance();
    meta::MetaRegistry::Edit const edit(registry);
    auto const& model = edit.getModel();
    MetaPackagePlexary::getInstance();
    auto& serializers = meta::PropertySerializerRegistry::getInstance();

    auto const uuid = parseUuid(rootUuid);
    // A package left from an earlier initialization has the same uuid. Its URI is read and
    // unregistered while the element still exists, and the removal is committed before the new
    // package takes over the uuid.
    if (auto const older = model->findElement(uuid, FindElementBehavior::ThisModelOnly)) {
        auto replacing = model->beginTransaction(true);
        if (auto const package = Package::narrow(older)) unregisterRootPackage(package->getUri());
        older->destroy();
        replacing.commit({});
    }

    // The registration follows the commit, and may still fail.
    auto whole = model->beginQuietTransaction();
    // Nested in `whole`, which is committed last. If anything up to the registration throws,
    // `whole` stays uncommitted.
    auto creating = model->beginTransaction(true);
    rootPackage = meta::createNamed<Package>(model, u"", uuid);
    rootPackage->setUri(std::u16string(rootUri));
    rootPackage->getImportedPackageURIsMutable().assign({std::u16string(MetaPackagePlexary::uri)});
    instantiate_model(&registry);
    weave_model(&registry, &serializers);
    // Comes after both steps that fill handles, and before the commit, so that a handle declared
    // in `Meta` but forgotten in the tables stops the initialization.
    refuseHandlesWithoutRows(*this, handlesOfRows(*this));
    // Read once the types and their serializers are in place, for builders to answer.
    forEachRow([&](auto const& row) {
        if constexpr (std::is_same_v<std::decay_t<decltype(row)>, PropertyRow>) {
            auto const& property = this->*row.handle;
            // Properties with many values are passed over, since a default text describes only one
            // value.
            if (!property->isMany()) property->setInitialValue(initialValueOf(property));
        }
    });
    creating.commit({});
    registerRootPackage(rootPackage);
    whole.commit();
}

// Creates every metaobject but gives no property its type, so a row may name a type that comes
// later in the tables. `initialize` must call `weave_model` before it reads any types.
void Meta::instantiate_model(meta::MetaRegistry* registry) {
    meta::MetaRegistry::Edit const edit(*registry);
    modelPackage = createPackage(u"model", std::u16string(rootUri) + u"/model");

    // The type of the row selects the function, so a new kind of table needs one here as well.
    forEachRow(ByRow{
        [&](ClassRow const& row) {
            this->*row.handle = createClass(utf8_to_ustring(row.name), dottedNameOf(row.name),
                                            row.isAbstract, row.uuid);
        },
        [&](PropertyRow const& row) {
            // A reference, so that the assignment fills the member of `Meta`. With a copy the
            // member would stay empty.
            auto& property = this->*row.handle;
            property = createProperty(row.name, valueFlagsOf(row.kind), row.kind == ContainmentSet,
                                      row.uuid);
            setFlags(property, row);
            // The 0 in a derived row marks the lack of an index and is not passed on.
            if (row.kind != Derived) setPropertyIndex(property, row.index);
        },
        [&](OperationRow const& row) {
            auto& operation = this->*row.handle;
            operation = createOperation(row.name, parseUuid(row.uuid));
            operation->setIsAbstract(false);
            operation->setIsStatic(false);
            operation->setIsPublic(true);
            operation->setIsEvent(false);
        },
        [&](ArgumentRow const& row) {
            this->*row.handle = createArgument(row.name, parseUuid(row.uuid));
            (this->*row.handle)->setIsInput(true);
        },
        [&](PrimitiveTypeRow const& row) {
            this->*row.handle = meta::createNamed<PrimitiveType>(
                edit.getModel(), utf8_to_ustring(row.name), parseUuid(row.uuid));
        },
        [&](EnumRow const& row) {
            this->*row.handle = createEnum(utf8_to_ustring(row.name), row.uuid);
        },
        [&](LiteralRow const& row) {
            this->*row.handle = createEnumLiteral(row.name, row.value, row.uuid);
        },
    });
}

}  // namespace Tindrel
