// What the handle of a model class has beyond the framework's handle.
#pragma once

#include <tindrel/model/frame/builder.hpp>
#include <tindrel/model/frame/constrainables.hpp>

namespace Tindrel::model::frame {

template <class X, class Superclass, ClassId id>
class AbstractClass : public qz::zero::Handle<X, Superclass> {
public:
    using qz::zero::Handle<X, Superclass>::Handle;

    static qz::zero::meta::Class const& metaClass() { return metamodel().*id; }

    /// A token that stands for the class: an address that no other class has.
    static void const* Uuid() noexcept { return &token_; }

protected:
    /// The one object that names a property of type T in queries over the whole class.
    template <class T, PropertyId property>
    static auto const& constrainable() {
        static Constrainable<T, qz::zero::query::MetaclassAttachment<X>> const named(
            {}, propertyOf(property));
        return named;
    }

private:
    static inline char token_ = 0;
};

template <class X, class Superclass, ClassId id>
class ConcreteClass : public qz::zero::Creatable<X, AbstractClass<X, Superclass, id>> {
public:
    using Builder = BuilderOf<X>;
    using BuilderWrapper = BuilderWrapperOf<X>;

    using qz::zero::Creatable<X, AbstractClass<X, Superclass, id>>::Creatable;
};

}  // namespace Tindrel::model::frame
