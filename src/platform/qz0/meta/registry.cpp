/*
 * Builds the process-wide metamodel and answers lookups in it by qualified name or URI. The
 * constructor makes the built-in classes first and the primitive types second, and both pass
 * through registerType, which stores the factories in the type itself and files the type in an
 * index. Index entries are recorded with the model's coordinator, so they roll back with a
 * transaction. Lookups and registrations lock one recursive mutex, which the constructor's edit
 * already holds when it registers.
 */
#include <platform/qz0/meta/registry.hpp>

#include <platform/foundation/unicode.hpp>
#include <platform/qz0/meta/package.hpp>

namespace qz::zero {

meta::Class const& Model::metaClass() { return getBuiltinClass(meta::BuiltinClass::Model); }

meta::Class const& ModelElement::metaClass() {
    return getBuiltinClass(meta::BuiltinClass::ModelElement);
}

namespace meta {
namespace {

/// Initialised before any code runs, and never destroyed.
union Immortal {
    // Being constexpr, this lets the handles below be constinit. They are then ready before any
    // dynamic initialiser runs, and none can later reset a handle that the registry has already
    // filled.
    constexpr Immortal() noexcept : handle() {}
    // The empty body leaves the handle alive, so code that runs during static destruction can
    // still use it.
    ~Immortal() {}  // NOLINT(modernize-use-equals-default): that would be deleted
    PrimitiveType handle;
};

constinit Immortal real, boolean, integer, string, qvArray;

// Makes the registry when this file's statics are initialised, even if nothing asks for it; a call
// from an earlier initialiser makes it sooner.
[[maybe_unused]] MetaRegistry const& madeAtLoad = MetaRegistry::getInstance();

template <class Index>
auto findValid(Index const& index, std::u16string_view name) {
    auto const found = index.find(name);
    // A key can outlast its entry: undoing a first filing puts back the empty handle that
    // index[name] made, not the absence of the key. Such a slot, like one whose element is no
    // longer valid, reads as not found.
    return found != index.end() && found->second ? found->second : typename Index::mapped_type();
}

}  // namespace

constinit PrimitiveType& StandardTypes::realMeta = real.handle;
constinit PrimitiveType& StandardTypes::booleanMeta = boolean.handle;
constinit PrimitiveType& StandardTypes::integerMeta = integer.handle;
constinit PrimitiveType& StandardTypes::stringMeta = string.handle;
constinit PrimitiveType& StandardTypes::qvArrayMeta = qvArray.handle;

MetaRegistry& MetaRegistry::getInstance() {
    static auto* const registry = new MetaRegistry;
    return *registry;
}

// Nothing here may ask a metaobject for its class, which would wait for this very constructor.
MetaRegistry::MetaRegistry() {
    Edit const edit(*this);
    createBuiltinClasses();
    createStandardTypes();
}

void MetaRegistry::createBuiltinClasses() {
    auto const createPackage = [&](std::u16string_view name, Package const& parent) {
        auto package = createNamed<Package>(model, name);
        package->setParentPackage(parent);
        return package;
    };
    auto const zero = createPackage(u"zero", createPackage(u"qz", {}));
    auto const meta = createPackage(u"meta", zero);

    // The order is binding: getBuiltinClass uses the enumerator's value as an index into the
    // vector filled from this table.
    std::pair<Package const&, char16_t const*> const inEnumeratorOrder[] = {
        {zero, u"ModelElement"},  {zero, u"Model"},    {meta, u"Package"},     {meta, u"Class"},
        {meta, u"PrimitiveType"}, {meta, u"Enum"},     {meta, u"EnumLiteral"}, {meta, u"Property"},
        {meta, u"Operation"},     {meta, u"Argument"},
    };
    for (auto const& [package, name] : inEnumeratorOrder) {
        auto const metaClass = createNamed<Class>(model, name);
        metaClass->setOwningPackage(package);
        // The vector is empty in the first round only, so ModelElement alone becomes abstract.
        metaClass->setIsAbstract(builtinClasses_.empty());
        // Classes in the meta package derive from the first entry, ModelElement; Model lies in
        // zero and gets no superclass here.
        if (package == meta) metaClass->setSuperclass(builtinClasses_.front());
        // Name and package are set before this, because the qualified name is the key. With no
        // builder factory, instantiateBuilder raises for these classes.
        registerType(metaClass, nullptr, nullptr);
        registerTypeNames(metaClass, {}, zq::i18n::ustring_to_utf8(metaClass->getQualifiedName()),
                          {});
        // Comes last, since the emptiness test above must still see no classes while ModelElement
        // is being made.
        builtinClasses_.push_back(metaClass);
    }
}

void MetaRegistry::createStandardTypes() {
    std::pair<PrimitiveType&, char16_t const*> const standardTypes[] = {
        {StandardTypes::realMeta, u"Real"},       {StandardTypes::booleanMeta, u"Boolean"},
        {StandardTypes::integerMeta, u"Integer"}, {StandardTypes::stringMeta, u"String"},
        {StandardTypes::qvArrayMeta, u"QvArray"},
    };
    for (auto const& [type, name] : standardTypes) {
        // The pair holds a reference, so this fills the very handle that StandardTypes exposes.
        type = createNamed<PrimitiveType>(model, name);
        registerType(type, nullptr, nullptr);
    }
}

Class const& getBuiltinClass(BuiltinClass which) {
    // Takes no lock: getInstance returns only once the constructor has filled the vector.
    return MetaRegistry::getInstance().builtinClasses_[static_cast<std::size_t>(which)];
}

Type MetaRegistry::getType(std::u16string_view qualifiedName) const {
    std::scoped_lock const lock(mutex);
    return findValid(types_, qualifiedName);
}

Package MetaRegistry::getRootPackage(std::u16string_view uri) const {
    std::scoped_lock const lock(mutex);
    return findValid(rootPackages_, uri);
}

// Callers hold the mutex, since index[name] may insert into the map. Filing a name again replaces
// the earlier entry.
template <class T>
void MetaRegistry::file(ByName<T>& index, std::u16string const& name, T const& entry) {
    model->getCoordinator().record(this, assignUndoably(index[name], entry));
}

void MetaRegistry::fileRootPackage(std::u16string const& uri, Package const& package) {
    std::scoped_lock const lock(mutex);
    file(rootPackages_, uri, package);
}

void MetaRegistry::registerType(Type const& type, CollectionFactory makeCollection,
                                BuilderFactory makeBuilder) {
    std::scoped_lock const lock(mutex);
    type->assign(type->collectionFactory_, makeCollection);
    type->assign(type->builderFactory_, makeBuilder);
    file(types_, type->getQualifiedName(), type);
}

// Only stores the names on the type. They enter no index, so getType still goes by the qualified
// name alone.
void MetaRegistry::registerTypeNames(Type const& type, std::string nativeName,
                                     std::string dottedName, std::string runtimeName) {
    std::scoped_lock const lock(mutex);
    type->assign(type->nativeName_, std::move(nativeName));
    type->assign(type->dottedName_, std::move(dottedName));
    type->assign(type->runtimeName_, std::move(runtimeName));
}

PrimitiveType internal::getPrimitiveTypeFromMetaRegistry(std::u16string_view name) {
    return PrimitiveType::narrow(MetaRegistry::getInstance().getType(name));
}

}  // namespace meta
}  // namespace qz::zero
