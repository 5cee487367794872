// One type for each message that can be raised, so that a handler can catch exactly one of them.
#pragma once

#include <platform/foundation/message.hpp>

#include <cstddef>

/// The messages of the modeling framework.
namespace qz0::messages {

// Goes to the base constructor together with the key. The other catalog below has an
// "UnknownMember" as well, so a key identifies a message only along with its catalog.
inline constexpr std::string_view catalogName = "qz0:messages";

// Common base of this namespace's messages, so that a handler can also catch them together. The
// protected constructor leaves the derived types as the way to make one.
struct Message : resource_core::BaseMsgID {
protected:
    // Passes any number of arguments on in the order given; with none, the list is empty. Each
    // must convert to Argument without narrowing, because the list is brace-initialized. The
    // list's array dies with the initializer, so the base can keep an argument only by copying it.
    template <class... Arguments>
    explicit Message(std::string_view key, Arguments const&... arguments)
        : BaseMsgID(catalogName, key, std::initializer_list<Argument>{arguments...}) {}
};

struct CannotAddIncompatibleTypes : Message {
    // Both texts have the same type, so a swapped call still compiles; the offered type comes
    // first.
    CannotAddIncompatibleTypes(std::u16string const& offered, std::u16string const& expected)
        : Message("CannotAddIncompatibleTypes", offered, expected) {}
};
struct CannotAddNonExistentObject : Message {
    CannotAddNonExistentObject() : Message("CannotAddNonExistentObject") {}
};
struct CannotAddSecondObject : Message {
    CannotAddSecondObject() : Message("CannotAddSecondObject") {}
};
// Two constructors, because the type name may be narrow or UTF-16 text. Both use the same key, so
// neither the handler nor the catalog entry depends on which one was called.
struct CannotCastIncompatibleTypes : Message {
    explicit CannotCastIncompatibleTypes(std::string const& type)
        : Message("CannotCastIncompatibleTypes", type) {}
    explicit CannotCastIncompatibleTypes(std::u16string const& type)
        : Message("CannotCastIncompatibleTypes", type) {}
};
struct CannotCreateCrossModelAssociation : Message {
    CannotCreateCrossModelAssociation() : Message("CannotCreateCrossModelAssociation") {}
};
struct CannotCreateWithoutModel : Message {
    CannotCreateWithoutModel() : Message("CannotCreateWithoutModel") {}
};
struct CannotModifyProxy : Message {
    CannotModifyProxy() : Message("CannotModifyProxy") {}
};
struct CannotSetReadOnlyProperty : Message {
    explicit CannotSetReadOnlyProperty(std::u16string const& path)
        : Message("CannotSetReadOnlyProperty", path) {}
};
struct InvalidValue : Message {
    InvalidValue() : Message("InvalidValue") {}
};

// Misuse that would otherwise crash or corrupt a model.

struct CannotCommitTransaction : Message {
    CannotCommitTransaction() : Message("CannotCommitTransaction") {}
};
struct CannotCreateAbstractClass : Message {
    explicit CannotCreateAbstractClass(std::u16string const& type)
        : Message("CannotCreateAbstractClass", type) {}
};
struct CannotKeepOppositeApart : Message {
    CannotKeepOppositeApart(std::u16string const& property, std::u16string const& opposite)
        : Message("CannotKeepOppositeApart", property, opposite) {}
};
struct CannotModifyFrozenModel : Message {
    CannotModifyFrozenModel() : Message("CannotModifyFrozenModel") {}
};
struct CannotOwnCollection : Message {
    CannotOwnCollection(std::u16string const& owner, std::u16string const& property)
        : Message("CannotOwnCollection", owner, property) {}
};
struct CannotSetCollection : Message {
    explicit CannotSetCollection(std::u16string const& path)
        : Message("CannotSetCollection", path) {}
};
struct CircularContainment : Message {
    CircularContainment() : Message("CircularContainment") {}
};
struct CollectionChangedWhileWalked : Message {
    CollectionChangedWhileWalked() : Message("CollectionChangedWhileWalked") {}
};
struct DuplicateUuid : Message {
    explicit DuplicateUuid(std::string const& uuid) : Message("DuplicateUuid", uuid) {}
};
struct CannotMarshalProperty : Message {
    // The path is UTF-16 and the host type is narrow, so exchanging the two doesn't compile. Each
    // converts to Argument on its own.
    CannotMarshalProperty(std::u16string const& path, std::string const& hostType)
        : Message("CannotMarshalProperty", path, hostType) {}
};
struct ElementNoLongerValid : Message {
    explicit ElementNoLongerValid(std::u16string const& type)
        : Message("ElementNoLongerValid", type) {}
};
struct EmptyHandle : Message {
    EmptyHandle() : Message("EmptyHandle") {}
};
struct MissingMetaobject : Message {
    explicit MissingMetaobject(std::u16string const& previous)
        : Message("MissingMetaobject", previous) {}
};
struct NoOldValue : Message {
    explicit NoOldValue(std::u16string const& path) : Message("NoOldValue", path) {}
};
struct UnknownMember : Message {
    UnknownMember(std::u16string const& type, std::u16string const& member)
        : Message("UnknownMember", type, member) {}
};
struct UntypedValue : Message {
    UntypedValue() : Message("UntypedValue") {}
};

}  // namespace qz0::messages

/// The messages of the host's class-object system.
namespace component_TELVAR::catalog_class {

inline constexpr std::string_view catalogName = "TELVAR:class";

struct Message : resource_core::BaseMsgID {
protected:
    // A string_view turns into a string only when asked, hence the cast. It also copies the text,
    // so that no Argument is built from a view into a caller's temporary, such as the result of
    // describe().
    template <class... Texts>
    explicit Message(std::string_view key, Texts const&... texts)
        : BaseMsgID(catalogName, key, std::initializer_list<Argument>{std::string(texts)...}) {}
};

struct key_AbstractClass : Message {
    explicit key_AbstractClass(std::string_view type) : Message("AbstractClass", type) {}
};
struct key_CannotLoadLibrary : Message {
    key_CannotLoadLibrary(std::string_view path, std::string_view reason)
        : Message("CannotLoadLibrary", path, reason) {}
};
struct key_DuplicateName : Message {
    explicit key_DuplicateName(std::string_view name) : Message("DuplicateName", name) {}
};
struct key_IndexOutOfRange : Message {
    // The index comes as text and the array as its description. Array::at(4) on a 1x4 double,
    // whose last index is 3, passes "4" and "a 1x4 double".
    key_IndexOutOfRange(std::string_view index, std::string_view array)
        : Message("IndexOutOfRange", index, array) {}
};
struct key_InvalidHandle : Message {
    key_InvalidHandle() : Message("InvalidHandle") {}
};
struct key_ReadOnlyProperty : Message {
    key_ReadOnlyProperty(std::string_view type, std::string_view property)
        : Message("ReadOnlyProperty", type, property) {}
};
struct key_UnexpectedArray : Message {
    // What was expected is a phrase or a class name: Array passes "one element", "a text" or a
    // name such as "int32".
    key_UnexpectedArray(std::string_view expected, std::string_view array)
        : Message("UnexpectedArray", expected, array) {}
};
struct key_UnknownClass : Message {
    // COSClass::getClass raises this both when the package isn't found and when the package lacks
    // the class.
    explicit key_UnknownClass(std::string_view type) : Message("UnknownClass", type) {}
};
struct key_UnknownLiteral : Message {
    key_UnknownLiteral(std::string_view type, std::string_view text, std::string_view literals)
        : Message("UnknownLiteral", type, text, literals) {}
};
struct key_UnknownMember : Message {
    // The kind says in words what was looked for, for example "constructor" or "superclass
    // constructor".
    key_UnknownMember(std::string_view type, std::string_view kind, std::string_view member)
        : Message("UnknownMember", type, kind, member) {}
};
struct key_UnknownPackage : Message {
    explicit key_UnknownPackage(std::string_view package) : Message("UnknownPackage", package) {}
};
struct key_WrongInputCount : Message {
    key_WrongInputCount(std::string_view member, std::string_view takes, std::string_view got)
        : Message("WrongInputCount", member, takes, got) {}
};
struct key_WrongInputType : Message {
    // Four texts in a row, told apart only by position. The int32 constructor passes the class
    // name, "input 1", "32-bit integers" and the description of what it got.
    key_WrongInputType(std::string_view member, std::string_view input, std::string_view takes,
                       std::string_view got)
        : Message("WrongInputType", member, input, takes, got) {}
};

}  // namespace component_TELVAR::catalog_class
