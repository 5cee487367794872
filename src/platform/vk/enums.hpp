// How the values of an enumeration cross into the host and back: as an array of the enumeration's
// class over a row of int32. Nothing here asks whether an integer names a literal.
#pragma once

#include <platform/pyxl/class.hpp>
#include <platform/pyxl/factory/host_type.hpp>
#include <platform/qz0/meta/registry.hpp>
#include <platform/vk/names.hpp>

namespace qz::zero::vk {

template <class E>
concept IsEnum = std::is_enum_v<E>;

template <IsEnum E>
meta::Enum metaEnumOf() {
    auto const& registry = meta::MetaRegistry::getInstance();
    return meta::Enum::narrow(registry.getType(EnumTraits<E>::qualifiedName));
}

/// For no values, the empty array of the class. Raises "UnknownClass".
pyxl::ArrayPtr enumsToHost(std::string_view className, std::span<std::int32_t const> values);

/// The values in an array of the class; none for an array of any other class.
std::span<std::int32_t const> enumsFromHost(std::string_view className, qvArray const* array);

/// Whether the array is of a class that can hold names of literals: char, string or cell.
bool isTextual(qvArray const* array);

/// Turns the name of a literal, or a string or cell array of names, into an array of the
/// enumeration's class. Any other text raises "UnknownLiteral", which lists the literals.
class FromAnyAsStringTypeConverter final : public pyxl::COSTypeConversion {
public:
    FromAnyAsStringTypeConverter(pyxl::COSClass const& hostClass, meta::Enum type) noexcept
        : className_(hostClass.getName()), type_(std::move(type)) {}

    pyxl::ArrayPtr convert(qvArray const* value) const override;

private:
    std::int32_t valueOf(std::string const& name) const;

    pyxl::Name className_;
    meta::Enum type_;
};

}  // namespace qz::zero::vk

template <qz::zero::vk::IsEnum E>
struct pyxl::factory::HostType<E> {
    static std::string_view name() {
        using namespace qz::zero::vk;
        static auto const interned = internName(hostNameOf(metaEnumOf<E>()));
        return interned.text();
    }
    static ArrayPtr toHost(E value) {
        auto const integer = static_cast<std::int32_t>(value);
        return qz::zero::vk::enumsToHost(name(), {&integer, 1});
    }
    /// The enumerator 0 for an empty array, and for one of another class.
    static E fromHost(Word word) {
        auto const values = qz::zero::vk::enumsFromHost(name(), word.toArray());
        return static_cast<E>(values.empty() ? 0 : values.front());
    }
};
