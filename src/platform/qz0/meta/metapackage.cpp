/*
 * Builds metaobjects in the registry's own model for classes that describe a package. The create
 * functions make a named object through createNamed and then fill in what its kind needs; owners,
 * indices and invokers are not set there. Root packages are filed in the registry in a separate
 * step, under the URI they carry.
 */
#include <platform/qz0/meta/metapackage.hpp>

namespace qz::zero::meta {

Package AbstractMetaPackage::createPackage(std::u16string_view name, std::u16string_view uri) {
    // No uuid is passed, so the nil default asks for a fresh one and the package's identity
    // differs from run to run.
    auto package = createNamed<Package>(MetaRegistry::getInstance().model, name);
    package->setUri(std::u16string(uri));
    return package;
}

Class AbstractMetaPackage::createClass(std::u16string_view name, std::string dottedName,
                                       bool isAbstract, std::string_view uuid) {
    auto metaClass = createNamed<Class>(MetaRegistry::getInstance().model, name, parseUuid(uuid));
    // Creation, naming and this field each use a transaction of their own, not one for the whole
    // call.
    metaClass->assign(metaClass->dottedName_, std::move(dottedName));
    metaClass->setIsAbstract(isAbstract);
    return metaClass;
}

Property AbstractMetaPackage::createProperty(std::u16string_view name, ValueFlags flags,
                                             bool isContainment, std::string_view uuid) {
    auto property = createNamed<Property>(MetaRegistry::getInstance().model, name, parseUuid(uuid));
    property->assign(property->valueFlags_, flags);
    property->assign(property->isContainment_, isContainment);
    return property;
}

Operation AbstractMetaPackage::createOperation(std::u16string_view name,
                                               jxboost::uuids::uuid const& uuid) {
    // The uuid arrives already parsed here, and a nil one asks for a fresh one.
    return createNamed<Operation>(MetaRegistry::getInstance().model, name, uuid);
}

Argument AbstractMetaPackage::createArgument(std::u16string_view name,
                                             jxboost::uuids::uuid const& uuid) {
    return createNamed<Argument>(MetaRegistry::getInstance().model, name, uuid);
}

Enum AbstractMetaPackage::createEnum(std::u16string_view name, std::string_view uuid) {
    return createNamed<Enum>(MetaRegistry::getInstance().model, name, parseUuid(uuid));
}

EnumLiteral AbstractMetaPackage::createEnumLiteral(std::u16string_view name, std::int32_t value,
                                                   std::string_view uuid) {
    auto literal =
        createNamed<EnumLiteral>(MetaRegistry::getInstance().model, name, parseUuid(uuid));
    literal->setValue(value);
    return literal;
}

void AbstractMetaPackage::setPropertyIndex(Property const& property, std::int32_t index) {
    // The index is stored unsigned, so -1 would become the largest std::size_t.
    property->assign(property->index_, static_cast<std::size_t>(index));
}

void AbstractMetaPackage::setInvoker(Operation const& operation,
                                     std::unique_ptr<AbstractMethodInvoker> invoker) {
    // Ownership of the invoker passes to the operation.
    operation->assign(operation->invoker_, std::move(invoker));
}

void AbstractMetaPackage::registerRootPackage(Package const& package) {
    // The URI is read now, so it must be set before registration, as createPackage does.
    MetaRegistry::getInstance().fileRootPackage(package->getUri(), package);
}

void AbstractMetaPackage::unregisterRootPackage(std::u16string const& uri) {
    // Removal is the same filing call with an empty handle in place of the package.
    MetaRegistry::getInstance().fileRootPackage(uri, {});
}

}  // namespace qz::zero::meta
