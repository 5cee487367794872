// The two methods through which the host creates an element. Each is one transaction that ends
// only when the host has its object, so a call that fails leaves the model as it was.
#pragma once

#include <platform/pyxl/factory/method.hpp>
#include <platform/qz0/model.hpp>

namespace qz::zero::vk {

/// Takes a model, and then a structure, a uuid, or both in either order. Raises
/// "CannotCreateWithoutModel", and "InvalidValue" for any other inputs.
class ElementConstructor : public pyxl::factory::PyxlMethod {
public:
    ElementConstructor(std::string_view name, meta::Class metaClass);

    void invoke(pyxl::Call& call) const override;

private:
    meta::Class metaClass_;
};

/// Creates an element in a containment collection. Takes the owner, and then a structure, a uuid,
/// or both in that order. Raises "InvalidHandle", and "InvalidValue" for any other inputs.
class ChildCreator : public pyxl::factory::PyxlMethod {
public:
    ChildCreator(std::string_view name, meta::Class ownerClass, meta::Class childClass);

    void invoke(pyxl::Call& call) const override;

private:
    /// The two are of the classes given to the constructor.
    virtual void add(ModelElement const& owner, ModelElement const& child) const = 0;

    meta::Class ownerClass_;
    meta::Class childClass_;
};

template <class T>
class Constructor final : public ElementConstructor {
public:
    explicit Constructor(std::string_view name) : ElementConstructor(name, T::metaClass()) {}
};

/// `getMutable` is the member of `Owner::Impl` that answers the collection of `Child`.
template <class Owner, class Child, auto getMutable>
class CreateInto final : public ChildCreator {
public:
    explicit CreateInto(std::string_view name)
        : ChildCreator(name, Owner::metaClass(), Child::metaClass()) {}

private:
    void add(ModelElement const& owner, ModelElement const& child) const override {
        std::invoke(getMutable, *Owner::assume(owner)).add(Child::narrow(child));
    }
};

}  // namespace qz::zero::vk
