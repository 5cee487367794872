/*
 * Describes the diagram geometry types to the metamodel registry. The first call of getInstance
 * builds the single package object, whose constructor creates the nested packages, adds both types
 * and commits everything as one transaction.
 */
#include <platform/plexary/metapackage.hpp>

#include <platform/foundation/unicode.hpp>
#include <platform/plexary/geometry.hpp>

namespace meta = qz::zero::meta;

MetaPackagePlexary const* MetaPackagePlexary::getInstance() {
    // Other packages call this while they hold the registry's lock, so that lock comes first.
    auto& registry = meta::MetaRegistry::getInstance();
    meta::MetaRegistry::Edit const edit(registry);
    // Built by the first call that succeeds and never deleted, so the pointer stays valid.
    static auto const* const instance = new MetaPackagePlexary(registry);
    return instance;
}

MetaPackagePlexary::MetaPackagePlexary(meta::MetaRegistry& registry) {
    auto transaction = registry.model->beginTransaction(true);
    rootPackage = createPackage(u"", uri);

    auto package = rootPackage;
    for (std::u16string const name : {u"diagram", u"geometry"}) {
        auto const nested = createPackage(name, package->getUri() + u'/' + name);
        // The exchange hands over the old package as parent and makes the nested one current:
        // first diagram goes under the root, then geometry under diagram.
        nested->setParentPackage(std::exchange(package, nested));
    }

    auto const createType = [&](std::u16string_view name, char const* nativeName,
                                std::type_info const& native) {
        auto type = meta::createNamed<meta::PrimitiveType>(registry.model, name);
        // Needed before the qualified name is read below, since that includes the packages, as in
        // "diagram.geometry.Point".
        type->setOwningPackage(package);
        registry.registerType(type, nullptr, nullptr);
        registry.registerTypeNames(
            type, nativeName, zq::i18n::ustring_to_utf8(type->getQualifiedName()), native.name());
        return type;
    };
    point = createType(u"Point", "diagram::PointTemplate<double>",
                       typeid(diagram::PointTemplate<double>));
    rect =
        createType(u"Rect", "diagram::RectTemplate<double>", typeid(diagram::RectTemplate<double>));

    registerRootPackage(rootPackage);
    transaction.commit();
}
