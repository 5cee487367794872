// The members of a class: properties, and operations with their arguments.
#pragma once

#include <platform/qz0/meta/type.hpp>

#include <limits>
#include <memory>

namespace qz::zero {

/// How many values a property holds, and how.
enum class ValueFlags : std::uint32_t { Single = 1, Sequence = 2, Set = 4 };

namespace meta {

// What properties, operations and arguments share: a type, bounds on the number of values, and
// whether these are ordered. Each setter takes its value by itself, so keeping the bounds
// consistent with each other is up to the caller.
class TypedElement::Impl : public NamedElement::Impl {
public:
    // The largest 32-bit number, so a plain comparison of a 32-bit count with the upper bound also
    // holds when there is no limit.
    static constexpr std::uint32_t UNBOUNDED = std::numeric_limits<std::uint32_t>::max();

    using NamedElement::Impl::Impl;

    Type const& getType() const noexcept { return type_; }
    void setType(Type const& type) { assign(type_, type); }
    std::uint32_t getLower() const noexcept { return lower_; }
    void setLower(std::uint32_t lower) { assign(lower_, lower); }
    std::uint32_t getUpper() const noexcept { return upper_; }
    void setUpper(std::uint32_t upper) { assign(upper_, upper); }
    bool isOrdered() const noexcept { return isOrdered_; }
    void setIsOrdered(bool value) { assign(isOrdered_, value); }

private:
    Type type_;
    std::uint32_t lower_ = 0;
    // Starts at 0, not at UNBOUNDED, so an unlimited element has to be given that bound
    // explicitly.
    std::uint32_t upper_ = 0;
    bool isOrdered_ = false;
};

// A member of a structured type, which it finds through its container. Index, value flags and
// containment have getters but no setters; apart from this class, only the friend
// AbstractMetaPackage can write them.
class Property::Impl final : public TypedElement::Impl {
public:
    using TypedElement::Impl::Impl;
    Class const& getMetaClass() const override { return Property::metaClass(); }

    StructuredType getOwningType() const noexcept;
    void setOwningType(StructuredType const& type) { setOwner(type); }

    /// The other end of a two-way relation; else empty.
    Property const& getOpposite() const noexcept { return opposite_; }
    // Sets this end only. A two-way relation needs the call on both properties, since
    // isContainerEnd looks at the opposite of the property that it is asked about.
    void setOpposite(Property const& opposite) { assign(opposite_, opposite); }

    /// Counts from 1, inherited properties first; 0 for a derived property.
    std::size_t getPropertyIndex() const noexcept { return index_; }

    ValueFlags getValueFlags() const noexcept { return valueFlags_; }
    // Goes by the value flags, not by the bounds: after setUpper(UNBOUNDED) alone, this is still
    // false.
    bool isMany() const noexcept { return valueFlags_ != ValueFlags::Single; }
    bool isContainment() const noexcept { return isContainment_; }
    /// Whether this is the far end of a containment.
    bool isContainerEnd() const noexcept { return opposite_ && opposite_.get()->isContainment_; }

    jxboost::optional<std::u16string> const& getDefaultValue() const noexcept { return default_; }
    // Changes the text only; the value that getInitialValue returns stays as it was until
    // setInitialValue is called.
    void setDefaultValue(jxboost::optional<std::u16string> text) {
        assign(default_, std::move(text));
    }
    /// The default read as a value of the type, once the type can read it; null before.
    Value const* getInitialValue() const noexcept { return initial_.get(); }
    // Each call makes a new object, so a pointer from getInitialValue should not be kept across
    // it. A stored value that is itself empty still differs from the null that means none was set.
    void setInitialValue(Value value) {
        assign(initial_, std::make_unique<Value const>(std::move(value)));
    }

    bool isDerived() const noexcept { return isDerived_; }
    void setIsDerived(bool value) { assign(isDerived_, value); }
    bool isReadOnly() const noexcept { return isReadOnly_; }
    void setIsReadOnly(bool value) { assign(isReadOnly_, value); }
    bool isUnique() const noexcept { return isUnique_; }
    void setIsUnique(bool value) { assign(isUnique_, value); }
    bool isTransient() const noexcept { return isTransient_; }
    void setIsTransient(bool value) { assign(isTransient_, value); }
    bool isQualificationUnique() const noexcept { return isQualificationUnique_; }
    void setIsQualificationUnique(bool value) { assign(isQualificationUnique_, value); }
    /// Whether a set of this property refuses proxies that point into another model.
    bool forbidsCrossModel() const noexcept { return forbidsCrossModel_; }
    void setForbidsCrossModel(bool value) { assign(forbidsCrossModel_, value); }

    // Two opposite properties hold handles to each other, a cycle that reference counting alone
    // would never free; letting go of the opposite here breaks it.
    void basicDisassociateAll() override;

private:
    friend class AbstractMetaPackage;

    Property opposite_;
    // Also 0 until an index is given, so a zero alone does not show that a property is derived;
    // isDerived tells that.
    std::size_t index_ = 0;
    ValueFlags valueFlags_ = ValueFlags::Single;
    jxboost::optional<std::u16string> default_;
    std::unique_ptr<Value const> initial_;
    bool isContainment_ = false;
    bool isDerived_ = false;
    bool isReadOnly_ = false;
    bool isUnique_ = false;
    bool isTransient_ = false;
    bool isQualificationUnique_ = false;
    bool forbidsCrossModel_ = false;
};

/// Calls one operation on an element of any class.
class AbstractMethodInvoker {
public:
    // Virtual because an operation owns its invoker through a pointer to this base.
    virtual ~AbstractMethodInvoker() = default;
    virtual jxboost::optional<Value> invoke(ModelElement const& receiver,
                                            std::vector<Value> const& arguments) const = 0;
};

// Contains its arguments as members and owns the invoker that carries out calls. It describes the
// operation; the element to call it on is passed to the invoker each time.
class Operation::Impl final : public TypedElement::Impl {
public:
    using TypedElement::Impl::Impl;
    Class const& getMetaClass() const override { return Operation::metaClass(); }

    StructuredType getOwningType() const noexcept;
    void setOwningType(StructuredType const& type) { setOwner(type); }
    // Builds a new vector from the members on each call, so a loop should fetch it once.
    std::vector<Argument> getArguments() const;
    /// Null until one is set.
    AbstractMethodInvoker const* getInvoker() const noexcept { return invoker_.get(); }

    bool isAbstract() const noexcept { return isAbstract_; }
    void setIsAbstract(bool value) { assign(isAbstract_, value); }
    bool isStatic() const noexcept { return isStatic_; }
    void setIsStatic(bool value) { assign(isStatic_, value); }
    bool isPublic() const noexcept { return isPublic_; }
    void setIsPublic(bool value) { assign(isPublic_, value); }
    bool isEvent() const noexcept { return isEvent_; }
    void setIsEvent(bool value) { assign(isEvent_, value); }

    // Lets go of the invoker, after which getInvoker returns null; a pointer fetched earlier must
    // not be used from then on.
    void basicDisassociateAll() override;

private:
    friend class AbstractMetaPackage;

    // Has no setter: the friend AbstractMetaPackage has the access to install it.
    std::unique_ptr<AbstractMethodInvoker> invoker_;
    bool isAbstract_ = false;
    bool isStatic_ = false;
    // Starts false, so an operation has to be made public explicitly.
    bool isPublic_ = false;
    bool isEvent_ = false;
};

// Belongs to its operation through the container link alone: setOperation sets the owner and
// getOperation reads it back, so there is no second reference to keep in step.
class Argument::Impl final : public TypedElement::Impl {
public:
    using TypedElement::Impl::Impl;
    Class const& getMetaClass() const override { return Argument::metaClass(); }

    Operation getOperation() const noexcept { return Operation::narrow(container()); }
    void setOperation(Operation const& operation) { setOwner(operation); }

    bool isInput() const noexcept { return isInput_; }
    void setIsInput(bool value) { assign(isInput_, value); }

private:
    // Starts false, so an input argument has to be marked as one.
    bool isInput_ = false;
};

}  // namespace meta
}  // namespace qz::zero
