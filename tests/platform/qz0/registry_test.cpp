/*
 * Tests the process-wide registry of types and root packages, both as it stands at rest and while
 * it is being edited. The tests at rest only read it or try a change that is refused. Those on the
 * fixture work inside an edit and an uncommitted transaction, which share the one registry and its
 * model, so entries they add are gone before the next test.
 */
#include <platform/plexary/metapackage.hpp>
#include <platform/qz0/meta/registry.hpp>
#include <support/raises.hpp>

namespace {

using namespace qz::zero::meta;
using support::Raises;

/// Whatever a test does to the process's registry is taken back when it ends.
class Registry : public testing::Test, protected AbstractMetaPackage {
protected:
    // The owner is set before the registration because the type is found by its qualified name,
    // such as "shapes.Shape". Since the simple name is fixed, a second class added to the same
    // package takes over that entry.
    Class addClass(Package const& package) {
        auto type = createNamed<Class>(registry.model, u"Shape");
        type->setOwningPackage(package);
        registry.registerType(type, nullptr, nullptr);
        return type;
    }

    MetaRegistry& registry = MetaRegistry::getInstance();
    // The order of these members matters. The registry's model is frozen at rest, so the edit must
    // come before the transaction, and the package is made inside both. Destruction runs
    // backwards: the transaction is abandoned while the edit still permits changes.
    MetaRegistry::Edit edit{registry};
    qz::zero::Transaction transaction = registry.model->beginTransaction(true);
    Package shapes = createPackage(u"shapes", u"urn:shapes");
};

TEST(RegistryAtRest, IsFrozenAndHoldsTheStandardTypes) {
    auto& registry = MetaRegistry::getInstance();
    EXPECT_EQ(registry.getType(u"Real"), StandardTypes::realMeta);
    EXPECT_EQ(registry.getType(u"Boolean"), StandardTypes::booleanMeta);
    EXPECT_EQ(internal::getPrimitiveTypeFromMetaRegistry(u"Integer"), StandardTypes::integerMeta);
    EXPECT_EQ(registry.getType(u"qz.zero.Model"), qz::zero::Model::metaClass());
    EXPECT_TRUE(registry.getType(u"real").isEmpty());
    // The name is registered, but it belongs to a class, so the lookup for primitive types gives
    // an empty handle. The line before shows that names are matched by case.
    EXPECT_TRUE(internal::getPrimitiveTypeFromMetaRegistry(u"qz.zero.Model").isEmpty());
    EXPECT_THAT([] { StandardTypes::realMeta->setName(u"Float"); },
                Raises("CannotModifyFrozenModel"));
}

TEST(RegistryAtRest, HoldsTheGeometryPackageOnceAskedFor) {
    // The metapackage is fetched before any lookup, as its entries are expected only once it has
    // been asked for.
    auto const& plexary = *MetaPackagePlexary::getInstance();
    auto const& registry = MetaRegistry::getInstance();
    EXPECT_EQ(registry.getRootPackage(u"https://tindrel.invalid/qz0/Plexary/19700101"),
              plexary.rootPackage);
    EXPECT_EQ(registry.getType(u"diagram.geometry.Point"), plexary.point);
    EXPECT_EQ(registry.getType(u"diagram.geometry.Rect"), plexary.rect);
}

TEST_F(Registry, EachMetaobjectKnowsItsOwnClass) {
    std::pair<Class, std::u16string> const cases[] = {
        {Package::metaClass(), u"Package"},
        {Class::metaClass(), u"Class"},
        {PrimitiveType::metaClass(), u"PrimitiveType"},
        {Enum::metaClass(), u"Enum"},
        {EnumLiteral::metaClass(), u"EnumLiteral"},
        {Property::metaClass(), u"Property"},
        {Operation::metaClass(), u"Operation"},
        {Argument::metaClass(), u"Argument"},
    };
    for (auto const& [metaClass, name] : cases) {
        EXPECT_EQ(metaClass->getQualifiedName(), u"qz.zero.meta." + name);
        EXPECT_TRUE(metaClass->conformsTo(qz::zero::ModelElement::metaClass()));
    }
}

TEST_F(Registry, AnAbandonedTransactionPutsTheOldEntriesBack) {
    auto const shape = addClass(shapes);
    registerRootPackage(shapes);
    {
        // Left uncommitted, this ends with the block, inside the fixture's own transaction. Both
        // kinds of entry must return: the type name that the successor took over and the root URI
        // that was removed.
        auto const abandoned = registry.model->beginTransaction(true);
        auto const successor = addClass(shapes);
        unregisterRootPackage(u"urn:shapes");
        EXPECT_EQ(registry.getType(u"shapes.Shape"), successor);
        EXPECT_TRUE(registry.getRootPackage(u"urn:shapes").isEmpty());
    }
    EXPECT_EQ(registry.getType(u"shapes.Shape"), shape);
    EXPECT_EQ(registry.getRootPackage(u"urn:shapes"), shapes);
}

TEST_F(Registry, ADestroyedPackageTakesAlongWhatItOwnsAtThatTime) {
    auto const kept = addClass(shapes);
    auto const shape = addClass(shapes);
    // Both classes were registered under shapes, but this one moves out before the package is
    // destroyed. What counts is the owner at that moment, so it survives and its qualified name
    // follows the new package.
    kept->setOwningPackage(createPackage(u"other", u"urn:other"));
    registerRootPackage(shapes);

    shapes->destroy();
    EXPECT_FALSE(shape);
    EXPECT_TRUE(registry.getType(u"shapes.Shape").isEmpty());
    EXPECT_TRUE(registry.getRootPackage(u"urn:shapes").isEmpty());
    EXPECT_TRUE(kept);
    EXPECT_EQ(kept->getQualifiedName(), u"other.Shape");
}

TEST_F(Registry, AClassCannotDeriveFromItself) {
    auto const base = addClass(shapes);
    auto const derived = addClass(shapes);
    derived->setSuperclass(base);
    // Derived already has base as its superclass, so this would close a loop of two; the next line
    // tries a loop of one.
    EXPECT_THAT([&] { base->setSuperclass(derived); }, Raises("InvalidValue"));
    EXPECT_THAT([&] { base->setSuperclass(base); }, Raises("InvalidValue"));
    EXPECT_FALSE(base->conformsTo(derived));
}

TEST_F(Registry, APackageImportsEachUriOnce) {
    // The first occurrence keeps its place and the repeat is dropped: b, a, b becomes b, a.
    shapes->getImportedPackageURIsMutable().assign({u"b", u"a", u"b"});
    EXPECT_THAT(shapes->getImportedPackageURIs().getValues(), testing::ElementsAre(u"b", u"a"));
}

}  // namespace
