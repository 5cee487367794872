// What a library implements to give a class its properties, methods and enumeration members.
#pragma once

#include <platform/pyxl/call.hpp>
#include <platform/pyxl/host_allocated.hpp>

namespace pyxl {

/// Who may use a member. The program that drives the host may use only what is open to everyone.
enum class Access { everyone = 0, ownClass = 1, subclasses = 2, nobody = 5 };

/// An access, and the classes that are let in besides.
struct ExtendedAccess {
    Access access;
    std::vector<Name> friends;
};

class COSMemberInfo {
public:
    virtual ~COSMemberInfo() = default;

    virtual char const* getName() const = 0;
    /// Both null when there is none.
    virtual char const* getDescription() const { return nullptr; }
    virtual char const* getDetailedDescription() const { return nullptr; }
};

class COSPropInfo : public COSMemberInfo {
public:
    static constexpr std::string_view kind = "property";

    /// The declared type: what `get` answers, and what the host converts a value to for `set`.
    virtual Name getDataType() const = 0;
    virtual Word get(COSInterface* object) const = 0;
    virtual void set(COSInterface* object, Word value) const = 0;
    /// Called once for every value that `get` has answered.
    virtual void destroyValue(COSClient const& client, Word value) const noexcept = 0;

    virtual Access getGetAccess() const = 0;
    virtual Access getSetAccess() const = 0;
    virtual bool hasSetter() const = 0;
    /// Whether the value is computed from others.
    virtual bool isDependent() const = 0;
    virtual bool isHidden() const = 0;
    virtual bool isLocked() const = 0;

    virtual bool hasInternalDefault() const { return false; }
    virtual bool isWarnOnCopyError() const { return false; }
    virtual bool isNeverAmbiguous() const { return false; }
    virtual bool isWeakReference() const { return false; }
    virtual double getPartialMatchPriority() const { return 1.0; }
    virtual bool isDestructible() const { return true; }
};

class COSMethodSignature;
using COSMethodSignaturePtr = std::unique_ptr<COSMethodSignature>;

/// The declared types of a method's inputs and of its one output.
class COSMethodSignature {
public:
    /// `argumentNames` is for readers; its names are separated by blanks.
    static COSMethodSignaturePtr createMethodSignature(std::string_view argumentNames = {}) {
        auto signature = std::make_unique<COSMethodSignature>();
        signature->argumentNames_ = argumentNames;
        return signature;
    }

    void addInput(Name type) { inputs_.push_back(type); }
    void addOutput(Name type) noexcept { output_ = type; }
    /// Lets a caller leave out up to `count` inputs at the end.
    void setOptionalInputs(std::size_t count) noexcept { optionalInputs_ = count; }

    std::string const& argumentNames() const noexcept { return argumentNames_; }
    std::vector<Name> const& inputs() const noexcept { return inputs_; }
    std::size_t requiredInputs() const noexcept { return inputs_.size() - optionalInputs_; }
    /// Empty when the method answers nothing.
    Name output() const noexcept { return output_; }

private:
    std::string argumentNames_;
    std::vector<Name> inputs_;
    Name output_;
    std::size_t optionalInputs_ = 0;
};

/// The method that is named like its class is the constructor.
class COSMethodInfo : public COSMemberInfo, public HostAllocated {
public:
    static constexpr std::string_view kind = "method";

    virtual bool isLookupScope() const { return true; }
    virtual Access getMemberAccess() const { return Access::everyone; }
    virtual ExtendedAccess getExtendedAccess() const { return {getMemberAccess(), {}}; }
    virtual COSMethodSignature const& getMethodSignature() const = 0;
    /// The host has counted the inputs and converted them to the declared types.
    virtual void invoke(Call& call) const = 0;
    virtual bool isFirstArgDispatch() const { return true; }
    virtual bool isStatic() const { return false; }
    virtual bool isAbstract() const { return false; }
    virtual bool isSealed() const { return false; }
    /// A method that is not visible can be called, but is not listed.
    virtual bool isVisible() const { return true; }
    virtual bool isDestructible() const { return true; }
    virtual bool isLocked() const { return true; }
    virtual bool isExplicit() const { return false; }
    virtual bool doesMethodOverrideAllSignatures() const { return false; }
};

/// A named value of an enumeration class.
class COSEnumInfo : public COSMemberInfo {
public:
    static constexpr std::string_view kind = "enumeration member";

    /// The value stays with the member.
    virtual Array const* getHostValue() const = 0;
    virtual bool isDestructible() const { return true; }
    virtual bool isHidden() const { return false; }
};

/// The member as a method, or null when it is null or something else.
inline COSMethodInfo const* cosiToMethod(COSMemberInfo const* member) noexcept {
    return dynamic_cast<COSMethodInfo const*>(member);
}

}  // namespace pyxl
