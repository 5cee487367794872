// Ready-made methods: one to derive from, and one that calls a plain function.
#pragma once

#include <platform/pyxl/factory/attributes.hpp>

#include <initializer_list>

namespace pyxl::factory {

/// A method that answers everything from its fields. A derived class sets the signature in its
/// constructor, and implements `invoke`.
class PyxlMethod : public COSMethodInfo {
    using Flag = MethodAttributes;

public:
    char const* getName() const override { return name_.c_str(); }
    char const* getDescription() const override { return description_.c_str(); }
    Access getMemberAccess() const override { return attributes_.accessFrom(Flag::calledByNobody); }
    COSMethodSignature const& getMethodSignature() const override { return *signature_; }
    bool isStatic() const override { return attributes_.has(Flag::isStatic); }
    bool isAbstract() const override { return attributes_.has(Flag::abstract); }
    bool isSealed() const override { return attributes_.has(Flag::sealed); }
    bool isVisible() const override { return !attributes_.has(Flag::hidden); }
    bool isDestructible() const override { return attributes_.has(Flag::destructible); }
    bool isLocked() const override { return !attributes_.has(Flag::unlocked); }
    bool doesMethodOverrideAllSignatures() const override {
        return attributes_.has(Flag::overridesAllSignatures);
    }

protected:
    PyxlMethod(std::string_view name, MethodAttributes attributes, std::string_view description);

    void setSignature(COSMethodSignaturePtr signature, std::size_t optionalInputs = 0) noexcept;

private:
    std::string name_;
    std::string description_;
    COSMethodSignaturePtr signature_;
    MethodAttributes attributes_;
};

namespace impl {

struct Invoker {
    /// An empty `output` declares a method that answers nothing.
    static COSMethodSignaturePtr createSignature(std::string_view argumentNames,
                                                 std::string_view output,
                                                 std::initializer_list<std::string_view> inputs);
};

/// A target function, and the invoker that stands between it and the words of a call.
template <class Target>
struct InvokerRecord {
    void (*invoker)(InvokerRecord const& record, Call& call);
    Target* target;
    bool hasSelf;
};

/// A method that calls a plain function. It is static unless its attributes say `keepNonStatic`.
template <class Target>
class MethodImpl final : public PyxlMethod {
public:
    MethodImpl(std::string_view name, MethodAttributes attributes, COSMethodSignaturePtr signature,
               void (*invoker)(InvokerRecord<Target> const&, Call&), Target* target)
        : PyxlMethod(name, completed(attributes), ""),
          record_{invoker, target, attributes.has(MethodAttributes::keepNonStatic)} {
        setSignature(std::move(signature));
    }

    void invoke(Call& call) const override { record_.invoker(record_, call); }

private:
    static MethodAttributes completed(MethodAttributes given) noexcept {
        return given.has(MethodAttributes::keepNonStatic) ? given.word
                                                          : given.word | MethodAttributes::isStatic;
    }

    InvokerRecord<Target> record_;
};

}  // namespace impl
}  // namespace pyxl::factory
