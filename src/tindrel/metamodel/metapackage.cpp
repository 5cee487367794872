#include <tindrel/metamodel/metapackage.hpp>

#include <platform/foundation/unicode.hpp>
#include <platform/plexary/metapackage.hpp>
#include <platform/qz0/report.hpp>
#include <tindrel/metamodel/tables.hpp>

#include <charconv>
#include <type_traits>

namespace Tindrel {
namespace {

using namespace qz::zero;
using namespace tables;
using zq::i18n::utf8_to_ustring;

ValueFlags valueFlagsOf(PropertyKind kind) {
    if (kind == ReferenceSequence) return ValueFlags::Sequence;
    return kind == ContainmentSet || kind == ReferenceSet ? ValueFlags::Set : ValueFlags::Single;
}

void setFlags(meta::Property const& property, PropertyRow const& row) {
    if (row.kind == Derived) {
        property->setIsDerived(true);
        property->setIsReadOnly(true);
    }
    if (property->getValueFlags() != ValueFlags::Set) property->setIsOrdered(true);
    if (property->getValueFlags() != ValueFlags::Sequence) property->setIsUnique(true);
    if (row.kind == Derived || row.kind == TransientReference) property->setIsTransient(true);
    if (row.kind == StoredValue) {
        using Text = jxboost::optional<std::u16string>;
        property->setDefaultValue(row.defaultValue ? Text(row.defaultValue) : Text());
    }
}

/// The default that the property's text declares; no text reads as the type's zero.
Value initialValueOf(meta::Property const& property) {
    auto const& type = property->getType();
    auto const& text = property->getDefaultValue();
    if (!text) return Value(ValueMeta(type, Value::Kind::Scalar));
    if (auto const* serializer =
            meta::PropertySerializerRegistry::getInstance().getPropertySerializer(type)) {
        return serializer->parseValue(*text, type);
    }
    // The standard types have no serializer.
    if (type == meta::StandardTypes::booleanMeta && (*text == u"true" || *text == u"false")) {
        return Value::create(type, *text == u"true");
    }
    if (type == meta::StandardTypes::realMeta) {
        auto const digits = zq::i18n::ustring_to_utf8(*text);
        auto const* const end = digits.data() + digits.size();
        double number = 0;
        auto const [last, error] = std::from_chars(digits.data(), end, number);
        if (error == std::errc() && last == end) return Value::create(type, number);
    }
    reportException(qz0::messages::InvalidValue());
}

static_assert(sizeof(Meta) == metaobjectCount * sizeof(ModelElement));
constexpr std::size_t packages = 2;  // the root and "model", which have no rows
static_assert(metaobjectCount == packages + std::size(classes) + std::size(properties) +
                                     std::size(operations) + std::size(arguments) +
                                     std::size(primitiveTypes) + std::size(enums) +
                                     std::size(literals));

}  // namespace

Meta const* Meta::getInstance() {
    static auto const* const instance = new Meta;
    return instance;
}

ModelElement const& Meta::at(std::size_t position) const {
    std::vector<ModelElement const*> handles{&rootPackage, &modelPackage};
    handles.reserve(metaobjectCount);
    forEachRow([&](auto const& row) { handles.push_back(&(this->*row.handle)); });
    if (position >= handles.size()) reportException(qz0::messages::InvalidValue());
    return *handles[position];
}

void Meta::initialize() {
    auto& registry = meta::MetaRegistry::getInstance();
    meta::MetaRegistry::Edit const edit(registry);
    auto const& model = edit.getModel();
    MetaPackagePlexary::getInstance();
    auto& serializers = meta::PropertySerializerRegistry::getInstance();

    auto const uuid = parseUuid(rootUuid);
    if (auto const older = model->findElement(uuid, FindElementBehavior::ThisModelOnly)) {
        auto replacing = model->beginTransaction(true);
        if (auto const package = Package::narrow(older)) unregisterRootPackage(package->getUri());
        older->destroy();
        replacing.commit({});
    }

    // The registration follows the commit, and may still fail.
    auto whole = model->beginQuietTransaction();
    auto creating = model->beginTransaction(true);
    rootPackage = meta::createNamed<Package>(model, u"", uuid);
    rootPackage->setUri(std::u16string(rootUri));
    rootPackage->getImportedPackageURIsMutable().assign({std::u16string(MetaPackagePlexary::uri)});
    instantiate_model(&registry);
    weave_model(&registry, &serializers);
    // Read once the types and their serializers are in place, for builders to answer.
    forEachRow([&](auto const& row) {
        if constexpr (std::is_same_v<std::decay_t<decltype(row)>, PropertyRow>) {
            auto const& property = this->*row.handle;
            if (!property->isMany()) property->setInitialValue(initialValueOf(property));
        }
    });
    creating.commit({});
    registerRootPackage(rootPackage);
    whole.commit();
}

void Meta::instantiate_model(meta::MetaRegistry* registry) {
    meta::MetaRegistry::Edit const edit(*registry);
    modelPackage = createPackage(u"model", std::u16string(rootUri) + u"/model");

    forEachRow(ByRow{
        [&](ClassRow const& row) {
            this->*row.handle = createClass(utf8_to_ustring(row.name), dottedNameOf(row.name),
                                            row.isAbstract, row.uuid);
        },
        [&](PropertyRow const& row) {
            auto& property = this->*row.handle;
            property = createProperty(row.name, valueFlagsOf(row.kind), row.kind == ContainmentSet,
                                      row.uuid);
            setFlags(property, row);
            if (row.kind != Derived) setPropertyIndex(property, row.index);
        },
        [&](OperationRow const& row) {
            auto& operation = this->*row.handle;
            operation = createOperation(row.name, parseUuid(row.uuid));
            operation->setIsAbstract(false);
            operation->setIsStatic(false);
            operation->setIsPublic(true);
            operation->setIsEvent(false);
        },
        [&](ArgumentRow const& row) {
            this->*row.handle = createArgument(row.name, parseUuid(row.uuid));
            (this->*row.handle)->setIsInput(true);
        },
        [&](PrimitiveTypeRow const& row) {
            this->*row.handle = meta::createNamed<PrimitiveType>(
                edit.getModel(), utf8_to_ustring(row.name), parseUuid(row.uuid));
        },
        [&](EnumRow const& row) {
            this->*row.handle = createEnum(utf8_to_ustring(row.name), row.uuid);
        },
        [&](LiteralRow const& row) {
            this->*row.handle = createEnumLiteral(row.name, row.value, row.uuid);
        },
    });
}

}  // namespace Tindrel
