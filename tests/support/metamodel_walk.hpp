// The metamodel's own lists of classes and properties, for tests that must take in whatever it
// comes to hold without being edited.
#pragma once

#include <platform/plexary/metapackage.hpp>
#include <platform/qz0/meta/serializer.hpp>
#include <tindrel/model.hpp>

#include <algorithm>

namespace support {

/// Every class of the package that can have elements, in the order of the metapackage.
inline std::vector<qz::zero::meta::Class> concreteClasses() {
    std::vector<qz::zero::meta::Class> found;
    auto const& meta = Tindrel::metamodel();
    for (std::size_t position = 0; position < Tindrel::metaobjectCount; ++position) {
        auto const type = qz::zero::meta::Class::narrow(meta.at(position));
        if (type && !type->isAbstract()) found.push_back(type);
    }
    return found;
}

/// The properties of a class that hold one plain value each: not derived, and not a reference.
/// Inherited ones come first.
inline std::vector<qz::zero::meta::Property> storedValuesOf(qz::zero::meta::Class type) {
    std::vector<qz::zero::meta::Property> found;
    for (; type; type = type->getSuperclass()) {
        auto own = type->getOwnProperties();
        std::erase_if(own, [](auto const& property) {
            return property->isDerived() || property->isMany() ||
                   qz::zero::meta::Class::narrow(property->getType());
        });
        found.insert(found.begin(), own.begin(), own.end());
    }
    return found;
}

/// Every property of the package, derived ones included, in the order of the metapackage.
inline std::vector<qz::zero::meta::Property> allProperties() {
    std::vector<qz::zero::meta::Property> found;
    auto const& meta = Tindrel::metamodel();
    for (std::size_t position = 0; position < Tindrel::metaobjectCount; ++position) {
        if (auto const property = qz::zero::meta::Property::narrow(meta.at(position))) {
            found.push_back(property);
        }
    }
    return found;
}

/// At least two values of a stored value's type, no two alike, so that one of them differs from
/// any value; an enumeration's are its literals in order. None for a type that has no samples
/// here yet.
inline std::vector<qz::zero::Value> samplesOf(qz::zero::meta::Type const& type) {
    using qz::zero::Value;
    using qz::zero::meta::StandardTypes;
    using Rect = diagram::RectTemplate<double>;
    if (type == StandardTypes::realMeta) {
        return {Value::create(type, 1.5), Value::create(type, -0.25)};
    }
    if (type == StandardTypes::booleanMeta) {
        return {Value::create(type, true), Value::create(type, false)};
    }
    if (type == MetaPackagePlexary::getInstance()->rect) {
        return {Value::create(type, Rect{1, 2, 3, 4}), Value::create(type, Rect{-1, 0, 0.5, 6})};
    }
    std::vector<Value> literals;
    if (auto const enumeration = qz::zero::meta::Enum::narrow(type)) {
        auto const* serializer =
            qz::zero::meta::PropertySerializerRegistry::getInstance().getPropertySerializer(type);
        for (auto const& literal : enumeration->getLiteralsInOrder()) {
            literals.push_back(serializer->parseValue(literal->getName(), type));
        }
    }
    return literals;
}

}  // namespace support
