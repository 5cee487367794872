/*
 * Holds the English sentences of two message catalogs in constant tables and finds the one for a
 * given catalog and key. A lookup picks the table by catalog name, then scans it for the key, and
 * yields an empty view when either is unknown. `BaseMsgID::text()` calls it and replaces the
 * numbered placeholders with arguments, so the tables and that loop must agree on the form of a
 * placeholder.
 */
#include <platform/foundation/catalog.hpp>

#include <platform/foundation/messages.hpp>

#include <span>

namespace resource_core {
namespace {

// Both views refer to string literals, which last as long as the program, so an entry owns
// nothing.
struct Entry {
    std::string_view key;
    std::string_view pattern;
};

// A placeholder is strictly `{`, one digit and `}`: `BaseMsgID::text()` takes the character after
// any `{` as the digit and skips the one after that, so a sentence cannot use an opening brace for
// anything else. Rows may stand in any order, but of two equal keys the first would win.
constexpr Entry frameworkTexts[] = {
    {"CannotAddIncompatibleTypes", "A {0} does not fit a collection of {1}."},
    {"CannotAddNonExistentObject", "An entry cannot be replaced by an empty or destroyed element."},
    {"CannotAddSecondObject", "The sequence is unique and already holds this element."},
    {"CannotCastIncompatibleTypes", "The value cannot be converted to or from the type {0}."},
    {"CannotCreateCrossModelAssociation",
     "An element can refer only to elements of its own constellation, and contain only elements "
     "of its own model."},
    {"CannotCreateWithoutModel", "An element cannot be created without a valid model."},
    {"CannotModifyProxy", "A proxy only stands for an element, and cannot be changed."},
    {"CannotSetReadOnlyProperty", "The property {0} is read-only."},
    {"InvalidValue", "A value, an index or the number of arguments is not valid here."},

    {"CannotCommitTransaction", "The transaction has already been committed or undone."},
    {"CannotCreateAbstractClass", "The class {0} has no instances of its own."},
    {"CannotKeepOppositeApart",
     "A collection of {0} made apart from its owner holds one-way references, so it cannot keep "
     "the opposite end {1}."},
    {"CannotModifyFrozenModel", "The model is frozen, or is being observed at this moment."},
    {"CannotOwnCollection", "A {0} cannot own a collection of {1}, a property of another class."},
    {"CannotSetCollection", "The property {0} is a collection: add to it or remove from it."},
    {"CircularContainment", "An element cannot be put inside itself."},
    {"CollectionChangedWhileWalked",
     "The collection changed while it was being walked. To change a collection in a loop, walk a "
     "copy of it."},
    {"CannotMarshalProperty",
     "The host hands a {1} over by itself, not as an array, so the property {0} needs a getter "
     "and a setter of its own rather than its type's marshaler."},
    {"DuplicateUuid", "The model already has an element with the uuid {0}."},
    {"ElementNoLongerValid", "The {0} has been destroyed, or its model is gone."},
    {"EmptyHandle", "The handle is empty: it refers to no element."},
    {"MissingMetaobject",
     "The metapackage declares a handle after {0} that nothing fills: each handle needs a row of "
     "its own in the tables."},
    {"NoOldValue", "No old value of the property {0} has been kept."},
    {"UnknownMember", "The class {0} has no member {1} that can be used this way."},
    {"UntypedValue", "The value has no type, so it cannot be converted to or from one."},
};

// The digit is the argument's position, not its place in the sentence: `WrongInputType` with f, x,
// y, z reads "f takes y as x, but got z." `UnknownMember` is in both tables with different
// sentences, so a key alone does not settle the text.
constexpr Entry hostTexts[] = {
    {"AbstractClass", "The class {0} is abstract, and cannot be constructed."},
    {"CannotLoadLibrary", "The library {0} cannot be loaded: {1}"},
    {"DuplicateName", "The name {0} is already defined."},
    {"IndexOutOfRange", "There is no element {0} in {1}."},
    {"InvalidHandle", "The object refers to no element, or to one that has been destroyed."},
    {"ReadOnlyProperty", "The property {1} of the class {0} is read-only."},
    {"UnexpectedArray", "Expected {0}, but got {1}."},
    {"UnknownClass", "There is no class {0}."},
    {"UnknownLiteral", "The enumeration {0} has no literal '{1}'. Its literals are {2}."},
    {"UnknownMember", "The class {0} has no {1} {2}."},
    {"UnknownPackage", "There is no package {0}."},
    {"WrongInputCount", "The number of inputs to {0} must be {1}, but is {2}."},
    {"WrongInputType", "{0} takes {2} as {1}, but got {3}."},
};

// An unknown catalog gives an empty span, over which the search loop does not run.
std::span<Entry const> textsOf(std::string_view catalog) noexcept {
    if (catalog == qz0::messages::catalogName) return frameworkTexts;
    if (catalog == component_TELVAR::catalog_class::catalogName) return hostTexts;
    return {};
}

}  // namespace

std::string_view findPattern(std::string_view catalog, std::string_view key) noexcept {
    for (auto const& entry : textsOf(catalog)) {
        if (entry.key == key) return entry.pattern;
    }
    // No row has an empty pattern, so an empty result can only mean an unknown catalog or key.
    return {};
}

}  // namespace resource_core
