// The base of a class that builds one package of the metamodel.
#pragma once

#include <platform/qz0/meta/package.hpp>
#include <platform/qz0/meta/registry.hpp>
#include <platform/qz0/meta/typed_element.hpp>

namespace qz::zero::meta {

/// Its operations change the registry's model, so their caller holds a `MetaRegistry::Edit`.
class AbstractMetaPackage {
protected:
    static Package createPackage(std::u16string_view name, std::u16string_view uri);
    static Class createClass(std::u16string_view name, std::string dottedName, bool isAbstract,
                             std::string_view uuid);
    static Property createProperty(std::u16string_view name, ValueFlags flags, bool isContainment,
                                   std::string_view uuid);
    static Operation createOperation(std::u16string_view name, jxboost::uuids::uuid const& uuid);
    static Argument createArgument(std::u16string_view name, jxboost::uuids::uuid const& uuid);
    static Enum createEnum(std::u16string_view name, std::string_view uuid);
    static EnumLiteral createEnumLiteral(std::u16string_view name, std::int32_t value,
                                         std::string_view uuid);

    static void setPropertyIndex(Property const& property, std::int32_t index);
    static void setInvoker(Operation const& operation,
                           std::unique_ptr<AbstractMethodInvoker> invoker);

    /// Root packages are found by their URI.
    static void registerRootPackage(Package const& package);
    static void unregisterRootPackage(std::u16string const& uri);
};

}  // namespace qz::zero::meta
