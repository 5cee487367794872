#include <platform/foundation/catalog.hpp>

#include <platform/foundation/messages.hpp>

#include <span>

namespace resource_core {
namespace {

struct Entry {
    std::string_view key;
    std::string_view pattern;
};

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
    {"CannotModifyFrozenModel", "The model is frozen, or is being observed at this moment."},
    {"CannotSetCollection", "The property {0} is a collection: add to it or remove from it."},
    {"CircularContainment", "An element cannot be put inside itself."},
    {"DuplicateUuid", "The model already has an element with the uuid {0}."},
    {"ElementNoLongerValid", "The {0} has been destroyed, or its model is gone."},
    {"EmptyHandle", "The handle is empty: it refers to no element."},
    {"NoOldValue", "No old value of the property {0} has been kept."},
    {"UnknownMember", "The class {0} has no member {1} that can be used this way."},
};

constexpr Entry hostTexts[] = {
    {"InvalidHandle", "The object refers to no element, or to one that has been destroyed."},
};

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
    return {};
}

}  // namespace resource_core
