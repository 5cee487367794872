// The list in which a handle class declares its members, one line each:
//
//     Members<Block>(definition)
//         .superclass<Obstruction>()
//         .constructor<Construct>()
//         .property<&Block::Impl::getBlockSides>("BlockSides")
//         .method<CreateIntoBlockSides>("createIntoBlockSides")
//         .staticMetaClass();
#pragma once

#include <platform/pyxl/class.hpp>
#include <platform/vk/enums.hpp>
#include <platform/vk/operation.hpp>
#include <platform/vk/primitive_property.hpp>

namespace qz::zero::vk {

using MetaClassGetter = meta::Class const&();

/// The invoker of "StaticMetaClass": answers the metaclass that the record's target gives.
void invokeStaticMetaClass(pyxl::factory::impl::InvokerRecord<MetaClassGetter> const& record,
                           pyxl::Call& call);

namespace detail {

void declareSuperclass(pyxl::COSClassDefinition& definition, std::string_view hostName);
void addStaticMetaClass(pyxl::COSClassDefinition& definition, MetaClassGetter* target);

/// A collection reaches the host as itself, any other value as a copy.
template <class T>
auto hostValueOf(T const& value) {
    if constexpr (std::derived_from<T, ReferenceCollection>) {
        return static_cast<ReferenceCollection const*>(&value);
    } else {
        return value;
    }
}

}  // namespace detail

template <class Self>
class Members {
public:
    explicit Members(pyxl::COSClassDefinition& definition) noexcept : definition_(definition) {}

    template <IsHandle Superclass>
    Members& superclass() {
        detail::declareSuperclass(definition_, hostNameOf(Superclass::metaClass()));
        return *this;
    }

    template <class Method>
    Members& constructor() {
        return method<Method>(definition_.getClassName());
    }

    /// The accessors are members of what a `Self` points to, or take that as their first parameter.
    /// Without `setter` the property is read-only.
    template <auto getter, auto... setter>
    Members& property(std::string_view name) {
        using V = decltype(read<getter>(nullptr));
        static_assert(pyxl::factory::HasHostForm<V>,
                      "The host has no form of its own for the type of this property, such as a "
                      "rectangle: give it as .marshaledProperty(name, metaproperty), which shows "
                      "it through its type's marshaler.");
        // Without it, the refusal above would be buried under those of the host's templates.
        if constexpr (pyxl::factory::HasHostForm<V>) {
            definition_.addProperty(
                pyxl::factory::impl::makeProperty(name, &read<getter>, &write<setter, V>...));
        }
        return *this;
    }

    /// A property of a type that only its marshaler can show to the host.
    Members& marshaledProperty(std::string_view name, meta::Property const& property,
                               pyxl::factory::PropertyAttributes attributes = {}) {
        definition_.addProperty(std::make_unique<PrimitiveProperty>(name, attributes, property));
        return *this;
    }

    template <class Method>
    Members& method(std::string_view name) {
        definition_.addMethod(std::make_unique<Method>(name));
        return *this;
    }

    Members& staticMetaClass() {
        detail::addStaticMetaClass(definition_, &Self::metaClass);
        return *this;
    }

private:
    template <auto getter>
    static auto read(Self* self) {
        return detail::hostValueOf(std::invoke(getter, **self));
    }
    template <auto setter, class V>
    static void write(Self* self, V value) {
        std::invoke(setter, **self, std::move(value));
    }

    pyxl::COSClassDefinition& definition_;
};

}  // namespace qz::zero::vk
