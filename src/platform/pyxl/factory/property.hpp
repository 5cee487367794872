// Ready-made properties: one to derive from, and one that works through a getter and a setter
// which adapt plain functions.
#pragma once

#include <platform/pyxl/factory/attributes.hpp>
#include <platform/pyxl/factory/host_type.hpp>
#include <platform/pyxl/factory/self.hpp>

namespace pyxl::factory::impl {

/// A property that answers its name and attributes from its fields.
class PropertyImplBase : public COSPropInfo {
    using Flag = PropertyAttributes;

public:
    char const* getName() const override { return name_.c_str(); }
    char const* getDescription() const override { return description_.c_str(); }
    char const* getDetailedDescription() const override { return getDescription(); }
    Access getGetAccess() const override { return attributes_.accessFrom(Flag::readByNobody); }
    Access getSetAccess() const override { return attributes_.accessFrom(Flag::setByNobody); }
    bool isDependent() const override { return attributes_.has(Flag::dependent); }
    bool isHidden() const override { return attributes_.has(Flag::hidden); }
    bool isLocked() const override { return !attributes_.has(Flag::unlocked); }

protected:
    PropertyImplBase(std::string_view name, PropertyAttributes attributes,
                     std::string_view description);

private:
    std::string name_;
    std::string description_;
    PropertyAttributes attributes_;
};

class Getter {
public:
    virtual Word get(COSInterface* object) const = 0;
    virtual Name getTypeName() const = 0;
    virtual ~Getter() = default;
    virtual void destroyValue(Word value) const noexcept = 0;
    /// The host objects that `object` keeps alive through this property.
    virtual std::vector<COSInterfacePtr> getInterfaces(COSInterface* object) const = 0;
};

class Setter {
public:
    virtual void set(COSInterface* object, Word value) const = 0;
    virtual Name getTypeName() const = 0;
    virtual ~Setter() = default;
};

class PropertyImpl final : public PropertyImplBase {
public:
    /// Without a setter the property is read-only.
    PropertyImpl(std::string_view name, PropertyAttributes attributes, std::string_view description,
                 std::unique_ptr<Getter> getter, std::unique_ptr<Setter> setter);

    Name getDataType() const override { return getter_->getTypeName(); }
    Word get(COSInterface* object) const override { return getter_->get(object); }
    void set(COSInterface* object, Word value) const override;
    void destroyValue(COSClient const&, Word value) const noexcept override {
        getter_->destroyValue(value);
    }
    bool hasSetter() const override { return setter_ != nullptr; }

private:
    std::unique_ptr<Getter> getter_;
    std::unique_ptr<Setter> setter_;
};

/// The handle that `object` stands for. Raises "InvalidHandle" when it tests false.
template <class Class>
Class resolveSelf(COSInterface* object) {
    auto self = HostType<Class>::fromInterface(object);
    validateSelfPointer(&self);
    return self;
}

/// Reads a `V` through a function that takes the address of a `Class` and answers a `Result`.
template <class V, class Class, class Accessor, class Result = V>
class AdaptedClassGetter final : public Getter {
public:
    explicit AdaptedClassGetter(Accessor accessor) noexcept : accessor_(accessor) {}

    Word get(COSInterface* object) const override {
        auto self = resolveSelf<Class>(object);
        return Word(HostType<V>::toHost(accessor_(&self)));
    }
    Name getTypeName() const override { return internal::makeInterned(HostType<V>::name()); }
    void destroyValue([[maybe_unused]] Word value) const noexcept override {
        using HostForm = decltype(HostType<V>::toHost(std::declval<Result>()));
        if constexpr (std::is_same_v<HostForm, ArrayPtr>) qvDestroyArray(value.toArray());
    }
    /// None: a native object holds no host object. A read that would fail fails here too.
    std::vector<COSInterfacePtr> getInterfaces(COSInterface* object) const override {
        auto self = resolveSelf<Class>(object);
        accessor_(&self);
        return {};
    }

private:
    Accessor accessor_;
};

/// Writes a `V` through a function that takes the address of a `Class` and the value.
template <class V, class Class, class Accessor>
class AdaptedClassSetter final : public Setter {
public:
    explicit AdaptedClassSetter(Accessor accessor) noexcept : accessor_(accessor) {}

    void set(COSInterface* object, Word value) const override {
        auto self = resolveSelf<Class>(object);
        accessor_(&self, HostType<V>::fromHost(value));
    }
    Name getTypeName() const override { return internal::makeInterned(HostType<V>::name()); }

private:
    Accessor accessor_;
};

/// A property without attributes over plain functions; read-only without `write`.
template <class V, class Class, class Write = std::nullptr_t>
std::unique_ptr<COSPropInfo> makeProperty(std::string_view name, V (*read)(Class*),
                                          Write write = nullptr) {
    std::unique_ptr<Setter> setter;
    if constexpr (!std::is_null_pointer_v<Write>)
        setter = std::make_unique<AdaptedClassSetter<V, Class, Write>>(write);
    return std::make_unique<PropertyImpl>(
        name, PropertyAttributes(), "",
        std::make_unique<AdaptedClassGetter<V, Class, V (*)(Class*)>>(read), std::move(setter));
}

}  // namespace pyxl::factory::impl
