// Connects the metaobjects and ties them to the C++ classes. This is the one place where the
// metamodel knows the model. It runs while the metapackage is still being built, so nothing here
// may ask for `metamodel()` or for a class's `metaClass()`.

#include <tindrel/collections/primitive_collections.hpp>
#include <tindrel/metamodel/factories.hpp>
#include <tindrel/metamodel/invoker.hpp>
#include <tindrel/metamodel/serializers.hpp>
#include <tindrel/metamodel/tables.hpp>
#include <tindrel/model.hpp>

#include <utility>

namespace Tindrel {
namespace {

using namespace qz::zero;
using namespace model;
using namespace tables;

meta::Type resolve(TypeRef const& type, Meta const& package, meta::MetaRegistry const& registry) {
    return std::visit(ByRow{[&](char16_t const* name) { return registry.getType(name); },
                            [&](auto handle) -> meta::Type { return package.*handle; }},
                      type);
}

meta::PrimitiveType const& integerType() {
    auto& integer = meta::StandardTypes::integerMeta;
    if (!integer) integer = meta::internal::getPrimitiveTypeFromMetaRegistry(u"Integer");
    return integer;
}

template <class Impl, class Result, class... Arguments>
auto makeInvoker(meta::Operation const& operation, Result (Impl::*member)(Arguments...) const) {
    using X = decltype(std::declval<Impl>().This());
    return std::make_unique<meta::ConstInvoker<Result, X, Arguments...>>(operation, member);
}

template <class X>
void registerClass(meta::MetaRegistry& registry, meta::Class const& metaClass) {
    registry.registerType(metaClass, makeOwnedCollection<X>, makeBuilder<X>);
}

template <class E, meta::EnumText form>
void registerEnumForm(meta::PropertySerializerRegistry& serializers, meta::Enum const& type) {
    serializers.registerPropertySerializer(
        type, std::make_unique<meta::EnumPropertySerializer<E, form>>(type),
        std::string(meta::serializerKey(form)));
}

template <class E>
void registerEnum(meta::MetaRegistry& registry, meta::PropertySerializerRegistry& serializers,
                  meta::Enum const& type) {
    registry.registerType(type, makeOwnedCollection<E>, nullptr);
    registerEnumForm<E, meta::EnumText::Name>(serializers, type);
    registerEnumForm<E, meta::EnumText::Value>(serializers, type);
    registerEnumForm<E, meta::EnumText::PublicId>(serializers, type);
}

template <auto type>
constexpr bool refuseFullTable() {
    static_assert(type == nullptr,
                  "This class has more properties than a class table holds rows, inherited ones "
                  "included: raise `capacity` in class_table.hpp.");
    return false;
}

/// The number of properties of the class, inherited ones included.
constexpr std::size_t propertiesOf(Meta::Class Meta::*type) {
    std::size_t count = 0;
    for (; type; type = superclassOf(type)) {
        for (auto const& row : properties) count += row.owner == type ? 1 : 0;
    }
    return count;
}

template <std::size_t at>
constexpr bool fitsItsTable() {
    if constexpr (propertiesOf(classes[at].handle) > frame::ClassTable::capacity) {
        return refuseFullTable<classes[at].handle>();
    }
    return true;
}

template <std::size_t... at>
constexpr bool fitTheirTables(std::index_sequence<at...>) {
    return (fitsItsTable<at>() && ...);
}
static_assert(fitTheirTables(std::make_index_sequence<std::size(classes)>()));

}  // namespace

void Meta::weave_model(meta::MetaRegistry* registry,
                       meta::PropertySerializerRegistry* serializers) {
    using Map = BlockSideToOrderedBundlesMap;
    auto const typeOf = [&](auto const& row) { return resolve(row.type, *this, *registry); };

    modelPackage->setParentPackage(rootPackage);
    forEachRow(ByRow{
        [&](ClassRow const& row) {
            auto const& type = this->*row.handle;
            type->setOwningPackage(modelPackage);
            type->setSuperclass(row.superclass ? this->*row.superclass : ModelElement::metaClass());
            registry->registerTypeNames(type, nativeNameOf(row.name), dottedNameOf(row.name), "");
        },
        [&](PropertyRow const& row) {
            auto const& property = this->*row.handle;
            property->setOwningType(this->*row.owner);
            property->setType(typeOf(row));
            if (row.opposite) property->setOpposite(this->*row.opposite);
            property->setIsQualificationUnique(true);
        },
        [&](OperationRow const& row) {
            auto const& operation = this->*row.handle;
            operation->setOwningType(this->*row.owner);
            operation->setType(typeOf(row));
            operation->setLower(row.lower);
            operation->setUpper(row.upper);
        },
        [&](ArgumentRow const& row) {
            auto const& argument = this->*row.handle;
            argument->setType(typeOf(row));
            argument->setOperation(this->*row.owner);
            argument->setLower(1);
            argument->setUpper(1);
        },
        [&](PrimitiveTypeRow const& row) {
            auto const& type = this->*row.handle;
            type->setOwningPackage(modelPackage);
            registry->registerTypeNames(type, nativeNameOf(row.name), "", typeid(Map).name());
        },
        [&](EnumRow const& row) {
            auto const& type = this->*row.handle;
            type->setOwningPackage(modelPackage);
            type->setUnderlyingType(integerType());
            registry->registerTypeNames(type, nativeNameOf(row.name), dottedNameOf(row.name), "");
        },
        [&](LiteralRow const& row) { (this->*row.handle)->setParentEnum(this->*row.owner); },
    });

    auto const invokes = [](Operation const& operation, auto member) {
        setInvoker(operation, makeInvoker(operation, member));
    };
    invokes(blockSideGetSortedConnectors, &BlockSide::Impl::getSortedConnectors);
    invokes(blockSideHasEnoughSpace, &BlockSide::Impl::hasEnoughSpace);
    invokes(bundleGetBlockSides, &Bundle::Impl::getBlockSides);
    invokes(connectorGroupGetBlockSide, &ConnectorGroup::Impl::getBlockSide);
    invokes(lineGetBlockSides, &Line::Impl::getBlockSides);

    registerClass<Block>(*registry, block);
    registerClass<BlockSide>(*registry, blockSide);
    registerClass<Bundle>(*registry, bundle);
    registerClass<Channel>(*registry, channel);
    registerClass<Connector>(*registry, connector);
    registerClass<ConnectorGroup>(*registry, connectorGroup);
    registerClass<Diagram>(*registry, diagram);
    registry->registerType(element, makeOwnedCollection<Element>, nullptr);
    registerClass<Line>(*registry, line);
    registerClass<Obstruction>(*registry, obstruction);
    registerClass<Problem>(*registry, problem);

    registry->registerType(blockSideToOrderedBundlesMap, nullptr, nullptr);
    serializers->registerPropertySerializer(
        blockSideToOrderedBundlesMap,
        std::make_unique<meta::TransientOnlyPropertySerializer<Map>>(blockSideToOrderedBundlesMap),
        "");

    registerEnum<BundleMoveability>(*registry, *serializers, bundleMoveability);
    registerEnum<Direction>(*registry, *serializers, direction);
}

}  // namespace Tindrel
