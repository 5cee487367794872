// The functions through which the framework makes collections and builders of types that it does
// not know.
#pragma once

#include <platform/qz0/builder.hpp>
#include <platform/qz0/collection.hpp>
#include <platform/qz0/meta/typed_element.hpp>

namespace qz::zero {

template <class T>
class ElementSequence;
template <class T>
class UnorderedElementSet;
template <class E>
class PrimitiveSequence;
template <class E>
class PrimitiveSet;

/// A sequence for an ordered property, otherwise a set. It stands apart from its owner: it has no
/// opposite end and contains nothing, even where the property has an opposite or is a containment,
/// since only an element's own collections keep a relation at both ends.
template <class T>
std::unique_ptr<AbstractOwnedCollection> makeOwnedCollection(ModelElement const& owner,
                                                             meta::Property const& property) {
    bool const isUnique = property->isUnique();
    if constexpr (std::is_enum_v<T>) {
        if (!property->isOrdered()) return std::make_unique<PrimitiveSet<T>>(owner.get(), property);
        return std::make_unique<PrimitiveSequence<T>>(owner.get(), isUnique, property);
    } else {
        meta::Property const noOpposite;
        if (!property->isOrdered()) {
            return std::make_unique<UnorderedElementSet<T>>(owner.get(), property, noOpposite);
        }
        return std::make_unique<ElementSequence<T>>(owner.get(), isUnique, property, noOpposite);
    }
}

template <class X>
std::unique_ptr<ModelElement::Builder> makeBuilder(Model const& model) {
    return std::make_unique<typename X::Builder>(model);
}

}  // namespace qz::zero
