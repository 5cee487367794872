// One type for each message that can be raised, so that a handler can catch exactly one of them.
#pragma once

#include <platform/foundation/message.hpp>

#include <cstddef>

/// The messages of the modeling framework.
namespace qz0::messages {

inline constexpr std::string_view catalogName = "qz0:messages";

struct Message : resource_core::BaseMsgID {
protected:
    template <class... Arguments>
    explicit Message(std::string_view key, Arguments const&... arguments)
        : BaseMsgID(catalogName, key, std::initializer_list<Argument>{arguments...}) {}
};

struct CannotAddIncompatibleTypes : Message {
    CannotAddIncompatibleTypes(std::u16string const& offered, std::u16string const& expected)
        : Message("CannotAddIncompatibleTypes", offered, expected) {}
};
struct CannotAddNonExistentObject : Message {
    CannotAddNonExistentObject() : Message("CannotAddNonExistentObject") {}
};
struct CannotAddSecondObject : Message {
    CannotAddSecondObject() : Message("CannotAddSecondObject") {}
};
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
struct CannotModifyFrozenModel : Message {
    CannotModifyFrozenModel() : Message("CannotModifyFrozenModel") {}
};
struct CannotSetCollection : Message {
    explicit CannotSetCollection(std::u16string const& path)
        : Message("CannotSetCollection", path) {}
};
struct CircularContainment : Message {
    CircularContainment() : Message("CircularContainment") {}
};
struct DuplicateUuid : Message {
    explicit DuplicateUuid(std::string const& uuid) : Message("DuplicateUuid", uuid) {}
};
struct ElementNoLongerValid : Message {
    explicit ElementNoLongerValid(std::u16string const& type)
        : Message("ElementNoLongerValid", type) {}
};
struct EmptyHandle : Message {
    EmptyHandle() : Message("EmptyHandle") {}
};
struct NoOldValue : Message {
    explicit NoOldValue(std::u16string const& path) : Message("NoOldValue", path) {}
};
struct UnknownMember : Message {
    UnknownMember(std::u16string const& type, std::u16string const& member)
        : Message("UnknownMember", type, member) {}
};

}  // namespace qz0::messages

/// The messages of the host's class-object system.
namespace component_TELVAR::catalog_class {

inline constexpr std::string_view catalogName = "TELVAR:class";

struct key_InvalidHandle : resource_core::BaseMsgID {
    key_InvalidHandle() : BaseMsgID(catalogName, "InvalidHandle", 0) {}
};

}  // namespace component_TELVAR::catalog_class
