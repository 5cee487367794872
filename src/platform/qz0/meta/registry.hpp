// The process-wide metamodel: one frozen model that holds all metaobjects, and finds types by name.
#pragma once

#include <platform/qz0/meta/type.hpp>
#include <platform/qz0/model.hpp>

#include <map>
#include <mutex>

namespace qz::zero::meta {

/// Usable during static initialisation and never destroyed. Its lookups are thread-safe, and so is
/// reading a registered metaobject. To change the model, hold an `Edit`.
class MetaRegistry {
public:
    /// The registry's lock, with its model thawed. Edits nest.
    class Edit {
    public:
        explicit Edit(MetaRegistry& registry)
            : lock_(registry.mutex), model_(registry.model), thawer_(registry.freezer.thaw()) {}

        Model const& getModel() const noexcept { return model_; }

    private:
        std::unique_lock<std::recursive_mutex> lock_;
        Model model_;
        Model::Thawer thawer_;
    };

    static MetaRegistry& getInstance();

    /// Empty when no valid type is registered under the qualified name.
    Type getType(std::u16string_view qualifiedName) const;
    /// Empty when there is none.
    Package getRootPackage(std::u16string_view uri) const;
    bool isCorrectTypeForTypeId(PrimitiveType const& type, std::string_view runtimeName) const {
        return type->getRuntimeName() == runtimeName;
    }

    /// Files the type under its qualified name. Either factory may be null.
    void registerType(Type const& type, CollectionFactory makeCollection,
                      BuilderFactory makeBuilder);
    void registerTypeNames(Type const& type, std::string nativeName, std::string dottedName,
                           std::string runtimeName);

    mutable std::recursive_mutex mutex;
    Model const model = Model::create();
    Model::Freezer freezer{model};

private:
    friend class AbstractMetaPackage;
    friend Class const& getBuiltinClass(BuiltinClass which);

    template <class T>
    using ByName = std::map<std::u16string, T, std::less<>>;

    MetaRegistry();
    void createBuiltinClasses();
    void createStandardTypes();
    void fileRootPackage(std::u16string const& uri, Package const& package);

    /// Logged, so that an abandoned transaction takes the entry back.
    template <class T>
    void file(ByName<T>& index, std::u16string const& name, T const& entry);

    std::vector<Class> builtinClasses_;
    ByName<Type> types_;
    ByName<Package> rootPackages_;
};

/// The primitive types that every package may use. They are filled when the registry is made,
/// which is no later than when the framework is loaded.
struct StandardTypes {
    static PrimitiveType& realMeta;
    static PrimitiveType& booleanMeta;
    static PrimitiveType& integerMeta;
    static PrimitiveType& stringMeta;
    /// An array of the host.
    static PrimitiveType& qvArrayMeta;
};

namespace internal {
/// Empty when there is no primitive type of that name.
PrimitiveType getPrimitiveTypeFromMetaRegistry(std::u16string_view name);
}  // namespace internal

}  // namespace qz::zero::meta
