#include <platform/vk/marshaler_registry.hpp>

#include <platform/plexary/geometry.hpp>
#include <platform/plexary/metapackage.hpp>
#include <platform/pyxl/types.hpp>
#include <platform/qz0/report.hpp>
#include <platform/vk/typed_marshaler.hpp>

namespace qz::zero::vk {
namespace {

using pyxl::Array;
using pyxl::ArrayPtr;
using Point = diagram::PointTemplate<double>;
using Rect = diagram::RectTemplate<double>;

/// What the policies of all types with a built-in host form have in common.
template <class T>
struct BuiltinForm {
    static bool accepts(Array const* array) {
        return pyxl::types::fits(*array, MarshalPolicy<T>::name());
    }
    static ArrayPtr toArray(T const& content) {
        return std::make_unique<Array>(MarshalPolicy<T>::formOf(content));
    }
    static ArrayPtr emptyArray() { return std::make_unique<Array>(); }
};

template <class T>
void addMarshaler(MetaMarshalerRegistry& registry, meta::Type const& type) {
    registry.add(type, std::make_unique<PolicyBasedValueMarshaler<T>>(type));
}

}  // namespace

template <>
struct MarshalPolicy<double> : BuiltinForm<double> {
    static std::string_view name() { return pyxl::types::doubleScalar; }
    static double fromArray(Array const* array) { return array->toDouble(); }
    static Array formOf(double content) { return content; }
};

template <>
struct MarshalPolicy<bool> : BuiltinForm<bool> {
    static std::string_view name() { return pyxl::types::logicalScalar; }
    static bool fromArray(Array const* array) { return array->toBool(); }
    static Array formOf(bool content) { return content; }
};

/// A value only borrows its array, in either direction, so nobody has one to destroy.
template <>
struct MarshalPolicy<Array*> : BuiltinForm<Array*> {
    static std::string_view name() { return pyxl::types::any; }
    static Array* fromArray(Array const* array) { return const_cast<Array*>(array); }
    static Array formOf(Array const* content) { return content ? *content : Array(); }
};

template <>
struct MarshalPolicy<Point> : BuiltinForm<Point> {
    static std::string_view name() { return "double 1x2"; }
    static Point fromArray(Array const* array) {
        auto const& numbers = array->elements<double>();
        return {numbers[0], numbers[1]};
    }
    static Array formOf(Point const& point) { return Array::row({point.x, point.y}); }
};

template <>
struct MarshalPolicy<Rect> : BuiltinForm<Rect> {
    static std::string_view name() { return "double 1x4"; }
    static Rect fromArray(Array const* array) {
        auto const& numbers = array->elements<double>();
        return {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    static Array formOf(Rect const& rect) {
        return Array::row({rect.x, rect.y, rect.width, rect.height});
    }
};

MetaMarshalerRegistry& MetaMarshalerRegistry::getInstance() {
    static auto* const registry = new MetaMarshalerRegistry;
    return *registry;
}

MetaMarshalerRegistry::MetaMarshalerRegistry() {
    auto const* geometry = MetaPackagePlexary::getInstance();
    addMarshaler<double>(*this, meta::StandardTypes::realMeta);
    addMarshaler<bool>(*this, meta::StandardTypes::booleanMeta);
    addMarshaler<Array*>(*this, meta::StandardTypes::qvArrayMeta);
    addMarshaler<Point>(*this, geometry->point);
    addMarshaler<Rect>(*this, geometry->rect);
}

std::shared_ptr<ValueMarshaler const> MetaMarshalerRegistry::getPropertyMarshaler(
    meta::Type const& type) const {
    auto const found = marshalers_.find(type);
    if (found == marshalers_.end())
        reportException(qz0::messages::CannotCastIncompatibleTypes(type->getQualifiedName()));
    return found->second;
}

void MetaMarshalerRegistry::add(meta::Type const& type, std::unique_ptr<ValueMarshaler> marshaler) {
    marshalers_.insert_or_assign(type, std::shared_ptr(std::move(marshaler)));
}

}  // namespace qz::zero::vk
