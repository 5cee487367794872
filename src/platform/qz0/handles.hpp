// The handle classes of the framework. Their objects refer to one another in every direction, so
// the handles are declared together, and each `Impl` in a header of its own.
#pragma once

#include <platform/qz0/handle.hpp>
#include <platform/qz0/work_queue.hpp>

#include <memory>

namespace qz::zero {

/// A group of models whose elements may refer to each other. They share their transactions, and
/// belong to one thread at a time.
class ModelConstellation {
public:
    class Impl;

    /// No constellation: a model made with it stands alone.
    ModelConstellation() = default;
    static ModelConstellation create();

    Impl* get() const noexcept { return impl_.get(); }

private:
    std::shared_ptr<Impl> impl_;
};

/// Owns elements. When its last handle goes, they are unlinked and become invalid.
class Model : public Handle<Model, ElementHandle> {
public:
    class Impl;
    class Freezer;
    class Thawer;
    class ResolutionHold;
    using Handle::Handle;

    static Model create(jxboost::uuids::uuid const& uuid = {},
                        ModelConstellation const& constellation = {},
                        WorkQueueFactory const& makeWorkQueue = DefaultWorkQueueFactory());
    static meta::Class const& metaClass();
};

/// Anything that a model holds.
class ModelElement : public Handle<ModelElement, ElementHandle> {
public:
    class Impl;
    class Builder;
    class Constrainables;
    using Handle::Handle;

    static meta::Class const& metaClass();
};

namespace detail {
/// Puts a new object into its model and announces it, in a transaction of its own.
void introduce(ModelElement const& element);
}  // namespace detail

/// Adds `create` to the handle of a class that has instances of its own.
template <class Self, class Base>
class Creatable : public Base {
public:
    using Base::Base;

    /// The nil uuid asks for a fresh one. Raises "CannotCreateWithoutModel" and "DuplicateUuid".
    static Self create(Model const& model, jxboost::uuids::uuid const& uuid) {
        Self element(new typename Self::Impl(model, uuid));
        detail::introduce(element);
        return element;
    }
};

namespace meta {

/// The classes that the framework brings itself.
enum class BuiltinClass {
    ModelElement,
    Model,
    Package,
    Class,
    PrimitiveType,
    Enum,
    EnumLiteral,
    Property,
    Operation,
    Argument,
};

Class const& getBuiltinClass(BuiltinClass which);

template <class Self, class Base, BuiltinClass which>
class Metaobject : public Creatable<Self, Handle<Self, Base>> {
public:
    using Creatable<Self, Handle<Self, Base>>::Creatable;

    static Class const& metaClass() { return getBuiltinClass(which); }
};

class NamedElement : public Handle<NamedElement, ModelElement> {
public:
    class Impl;
    using Handle::Handle;
};

class Package : public Metaobject<Package, NamedElement, BuiltinClass::Package> {
public:
    class Impl;
    using Metaobject::Metaobject;
};

class Type : public Handle<Type, NamedElement> {
public:
    class Impl;
    using Handle::Handle;
};

class StructuredType : public Handle<StructuredType, Type> {
public:
    class Impl;
    using Handle::Handle;
};

class Class : public Metaobject<Class, StructuredType, BuiltinClass::Class> {
public:
    class Impl;
    using Metaobject::Metaobject;
};

class PrimitiveType : public Metaobject<PrimitiveType, Type, BuiltinClass::PrimitiveType> {
public:
    class Impl;
    using Metaobject::Metaobject;
};

class Enum : public Metaobject<Enum, Type, BuiltinClass::Enum> {
public:
    class Impl;
    using Metaobject::Metaobject;
};

class EnumLiteral : public Metaobject<EnumLiteral, NamedElement, BuiltinClass::EnumLiteral> {
public:
    class Impl;
    using Metaobject::Metaobject;
};

class TypedElement : public Handle<TypedElement, NamedElement> {
public:
    class Impl;
    using Handle::Handle;
};

class Property : public Metaobject<Property, TypedElement, BuiltinClass::Property> {
public:
    class Impl;
    using Metaobject::Metaobject;
};

class Operation : public Metaobject<Operation, TypedElement, BuiltinClass::Operation> {
public:
    class Impl;
    using Metaobject::Metaobject;
};

class Argument : public Metaobject<Argument, TypedElement, BuiltinClass::Argument> {
public:
    class Impl;
    using Metaobject::Metaobject;
};

}  // namespace meta
}  // namespace qz::zero
