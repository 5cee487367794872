// How a failing test shows a `Value` and a metaobject: a value by its type and its text, a
// metaobject by its qualified name, where GoogleTest would show the bytes of the object. The
// fixtures include it, so that every unit of a test program prints them alike.
#pragma once

#include <platform/foundation/unicode.hpp>
#include <platform/plexary/geometry.hpp>
#include <platform/qz0/collection.hpp>
#include <platform/qz0/meta/registry.hpp>
#include <platform/qz0/meta/serializer.hpp>
#include <platform/qz0/uuid.hpp>

#include <array>
#include <charconv>
#include <concepts>
#include <ostream>
#include <string>

namespace support {

/// The shortest text that reads back as the same number.
inline std::string textOf(double number) {
    std::array<char, 32> text{};
    auto const end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
    return {text.data(), end};
}

/// A value without its type.
inline std::string textOf(qz::zero::Value const& value) {
    using namespace qz::zero;
    auto const& type = value.getType();
    auto const kind = value.getKind();
    if (kind == Value::Kind::EmptyOptional) return "(empty)";
    if (kind != Value::Kind::Scalar) {
        std::string text = kind == Value::Kind::Sequence ? "sequence" : "set";
        if (value.isManaged()) {
            auto const size = value.getValue<ReferenceCollection&>().getAllValues().size();
            return text + " of " + std::to_string(size) + ", live";
        }
        auto const entries = value.extract();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            text += (i == 0 ? " [" : ", ") + textOf(entries[i]);
        }
        return text + (entries.empty() ? " []" : "]");
    }
    if (meta::Class::narrow(type)) {
        auto const element = value.getValue<ModelElement>();
        return element ? uuidToText(element->getUuid()) : "none";
    }
    if (type == meta::StandardTypes::realMeta) return textOf(value.getValue<double>());
    if (type == meta::StandardTypes::booleanMeta) return value.getValue<bool>() ? "true" : "false";
    if (value.isCompatible<diagram::RectTemplate<double>>()) {
        auto const [x, y, width, height] = value.getValue<diagram::RectTemplate<double>>();
        return '{' + textOf(x) + ", " + textOf(y) + ", " + textOf(width) + ", " + textOf(height) +
               '}';
    }
    if (value.isCompatible<diagram::PointTemplate<double>>()) {
        auto const [x, y] = value.getValue<diagram::PointTemplate<double>>();
        return '(' + textOf(x) + ", " + textOf(y) + ')';
    }
    auto const* serializer =
        meta::PropertySerializerRegistry::getInstance().getPropertySerializer(type);
    auto const text =
        serializer ? zq::i18n::ustring_to_utf8(serializer->serializeValue(value)) : "";
    return text.empty() ? "(no text)" : text;
}

}  // namespace support

namespace qz::zero {

/// Found by GoogleTest through the argument's namespace.
inline void PrintTo(Value const& value, std::ostream* out) {
    auto const& type = value.getType();
    if (!type) {
        *out << "untyped value";
        return;
    }
    *out << zq::i18n::ustring_to_utf8(type->getQualifiedName()) << ' ' << support::textOf(value);
}

namespace meta {

/// For any handle of a metaobject, `Property` and `Class` among them; found as `PrintTo` above.
template <std::derived_from<NamedElement> Metaobject>
void PrintTo(Metaobject const& metaobject, std::ostream* out) {
    *out << (metaobject ? zq::i18n::ustring_to_utf8(metaobject->getQualifiedName())
                        : "no metaobject");
}

}  // namespace meta
}  // namespace qz::zero
