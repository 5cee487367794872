// The metamodel's own lists of classes and properties, for tests that must take in whatever it
// comes to hold without being edited.
#pragma once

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

}  // namespace support
