// A class as the host knows it: the description that a library registered, and the definition
// that the description fills in.
#pragma once

#include <platform/pyxl/class_info.hpp>
#include <platform/pyxl/error.hpp>

namespace pyxl {

/// What a class takes over from its superclass.
struct Inheritance {
    /// Its objects are accepted wherever one of the superclass is asked for.
    bool identity;
    /// Without a constructor of its own it is constructed by that of the superclass.
    bool constructor;
    /// The properties and methods.
    bool members;
};

inline constexpr Inheritance handleInheritance{true, false, true};
inline constexpr Inheritance valueInheritance{false, false, true};

/// The call with which a constructor hands its object to the constructor of the superclass.
struct SuperclassCall {
    Name superclass;
    COSMethodInfo const* constructor;
    Call call;
};

/// The superclass and the own members of a class, as `COSClassInfo::defineMembers` declares them.
/// Adding a second member of one name raises "DuplicateName".
class COSClassDefinition {
public:
    explicit COSClassDefinition(Name classType) noexcept : classType_(classType) {}

    /// The name with the package, which is also the type of the class's objects.
    Name getClassType() const noexcept { return classType_; }
    /// The name without the package.
    char const* getClassName() const noexcept;

    /// The superclass is looked up when it is needed, so it may register later.
    void setSuperclass(Name superclass, Inheritance inheritance) noexcept;
    void addProperty(std::unique_ptr<COSPropInfo> property) { add(std::move(property)); }
    void addMethod(std::unique_ptr<COSMethodInfo> method) { add(std::move(method)); }
    void addEnumerationMember(std::unique_ptr<COSEnumInfo> member) { add(std::move(member)); }

    /// Raises "UnknownMember" unless `object` is of this class and `call` goes to its superclass.
    void callSuperclassConstructor(COSInterface const& object, SuperclassCall call) const;

private:
    friend class COSClass;

    void add(std::unique_ptr<COSMemberInfo> member);

    Name classType_;
    Name superclass_;
    Inheritance inheritance_{};
    std::vector<std::unique_ptr<COSMemberInfo>> members_;
};

/// Walks the own members of a class in the order of their declaration.
class COSIterator {
public:
    /// With a `name`, only the members that have it.
    COSIterator(std::span<std::unique_ptr<COSMemberInfo> const> members,
                std::string_view name) noexcept
        : rest_(members), name_(name) {}

    /// Null after the last.
    COSMemberInfo const* nextElement();

private:
    std::span<std::unique_ptr<COSMemberInfo> const> rest_;
    std::string_view name_;
};

/// A class lives until its package is replaced: keep its name, not its address.
class COSClass {
public:
    COSClass(Name name, std::unique_ptr<COSClassInfo> info);

    /// The class of this full name. Raises "UnknownClass".
    static COSClass const& getClass(std::string_view name);
    static COSClass const& getClass(Name name) { return getClass(name.text()); }

    /// The name with the package.
    Name getName() const noexcept { return name_; }
    std::shared_ptr<COSClassInfo const> info() const noexcept { return info_; }

    /// Null at the top of the chain. Raises "UnknownClass" while the superclass is not registered.
    COSClass const* superclass() const;
    /// Whether objects of this class are accepted where a `className` is asked for.
    bool isA(std::string_view className) const;

    /// Like every question about members, this has the class defined if it is not yet.
    COSIterator getMembers(Name name = {}) const;
    /// Raises "UnknownMember" when there is none that the host's client may call.
    COSMethodInfo const& getConstructor() const;

    /// The member of this name, here or in a superclass; never a constructor. Raises
    /// "UnknownMember" when there is none, or it is of another kind.
    template <class Member>
    Member const& get(std::string_view name) const {
        if (auto const* member = dynamic_cast<Member const*>(find(name))) return *member;
        refuseMember(Member::kind, name);
    }

    [[noreturn]] void refuseMember(std::string_view kind, std::string_view name) const;

private:
    COSClassDefinition const& definition() const;
    COSMemberInfo const* findOwn(std::string_view name) const;
    COSMemberInfo const* find(std::string_view name) const;

    Name name_;
    /// Shared with the objects that were bound under it, which may outlive the class.
    std::shared_ptr<COSClassInfo> info_;
    mutable std::unique_ptr<COSClassDefinition> definition_;
};

}  // namespace pyxl
