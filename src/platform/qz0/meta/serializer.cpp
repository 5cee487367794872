/*
 * Keeps each serializer in the type that it serves, while the registry object itself has no state;
 * lookup reads the type's map directly.
 */
#include <platform/qz0/meta/serializer.hpp>

#include <platform/qz0/meta/type.hpp>

namespace qz::zero::meta {

PropertySerializerRegistry& PropertySerializerRegistry::getInstance() noexcept {
    static PropertySerializerRegistry registry;
    return registry;
}

void PropertySerializerRegistry::registerPropertySerializer(
    Type const& type, std::unique_ptr<PropertySerializer> serializer, std::string const& key) {
    // Works on a copy, so that assign replaces the whole map in one change. A key already present
    // gets the new serializer.
    auto serializers = type->serializers_;
    serializers[key] = std::move(serializer);
    type->assign(type->serializers_, std::move(serializers));
}

PropertySerializer const* PropertySerializerRegistry::getPropertySerializer(
    Type const& type, std::string_view key) const {
    auto const found = type->serializers_.find(key);
    return found == type->serializers_.end() ? nullptr : found->second.get();
}

}  // namespace qz::zero::meta
