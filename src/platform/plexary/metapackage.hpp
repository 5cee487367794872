// The metamodel of the geometry package.
#pragma once

#include <platform/qz0/meta/metapackage.hpp>

/// Registers the types "diagram.geometry.Point" and "diagram.geometry.Rect" on first use.
class MetaPackagePlexary : public qz::zero::meta::AbstractMetaPackage {
public:
    static constexpr std::u16string_view uri = u"https://tindrel.invalid/qz0/Plexary/19700101";

    static MetaPackagePlexary const* getInstance();

    qz::zero::meta::Package rootPackage;
    qz::zero::meta::PrimitiveType point;
    qz::zero::meta::PrimitiveType rect;

private:
    explicit MetaPackagePlexary(qz::zero::meta::MetaRegistry& registry);
};
