// What a row of the tables must be for the metamodel to start up, as functions that the compiler
// applies to every row. The metapackage refuses to compile a row that breaks one, naming it. And
// the one rule that the compiler cannot apply, which start-up does.
#pragma once

#include <tindrel/metamodel/tables.hpp>

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace Tindrel::tables {

/// Whether the type is one of this package or one of `namedTypes`.
constexpr bool isKnown(TypeRef const& type) {
    if (!std::holds_alternative<char16_t const*>(type)) return true;
    std::u16string_view const name = std::get<char16_t const*>(type);
    return std::ranges::find(namedTypes, name) != std::end(namedTypes);
}

/// Whether `std::from_chars` reads the whole text as a double, and gives the value that it says:
/// an optional minus, digits with an optional point among or around them, and an optional exponent
/// (`e` or `E`, an optional sign, digits). So no plus in front, no suffix such as `f`, no comma, no
/// spaces, no `inf` or `nan`, and, but for zero, nothing below 1e-307 nor of 1e308 or more.
constexpr bool isDecimal(std::u16string_view text) {
    std::size_t at = 0;
    auto const isDigit = [&] { return at < text.size() && text[at] >= u'0' && text[at] <= u'9'; };
    auto const skip = [&](std::u16string_view any) {
        bool const found = at < text.size() && any.find(text[at]) != std::u16string_view::npos;
        at += found ? 1 : 0;
        return found;
    };
    bool isZero = true;
    long lead = 0;  // the power of ten of the first digit that is not 0
    skip(u"-");
    auto const integerStart = at;
    while (isDigit()) ++at;
    auto const integerDigits = static_cast<long>(at - integerStart);
    for (auto digit = integerStart; digit < at && isZero; ++digit) {
        isZero = text[digit] == u'0';
        lead = integerDigits - 1 - static_cast<long>(digit - integerStart);
    }
    long fractionDigits = 0;
    if (skip(u".")) {
        for (; isDigit(); ++at) {
            ++fractionDigits;
            if (isZero && text[at] != u'0') {
                isZero = false;
                lead = -fractionDigits;
            }
        }
    }
    if (integerDigits + fractionDigits == 0) return false;
    long exponent = 0;
    if (skip(u"eE")) {
        bool const negative = at < text.size() && text[at] == u'-';
        skip(u"+-");
        if (!isDigit()) return false;
        for (; isDigit(); ++at) exponent = std::min(exponent * 10 + (text[at] - u'0'), 100000L);
        if (negative) exponent = -exponent;
    }
    auto const power = lead + exponent;
    return at == text.size() && (isZero || (power >= -307 && power <= 307));
}

/// Whether the row's default text, if it has one, reads as a value of its type: a number as
/// `isDecimal` says, `true` or `false`, or the name of a literal of its enumeration. No other
/// type takes a text, and nor does a property that is not a stored value.
constexpr bool hasReadableDefault(PropertyRow const& row) {
    if (!row.defaultValue) return true;
    std::u16string_view const text = row.defaultValue;
    if (row.kind != StoredValue) return false;
    if (std::holds_alternative<Meta::Enum Meta::*>(row.type)) {
        auto const type = std::get<Meta::Enum Meta::*>(row.type);
        return std::ranges::any_of(literals, [&](LiteralRow const& literal) {
            return literal.owner == type && text == literal.name;
        });
    }
    if (!std::holds_alternative<char16_t const*>(row.type)) return false;
    std::u16string_view const name = std::get<char16_t const*>(row.type);
    if (name == u"Real") return isDecimal(text);
    if (name == u"Boolean") return text == u"true" || text == u"false";
    return false;
}

/// The handles that the rows fill, the packages' two first, in the order of the tables.
std::vector<qz::zero::ModelElement const*> handlesOfRows(Meta const& meta);

/// Raises "MissingMetaobject" for the first handle of `meta` that is not among `filled`, naming the
/// metaobject declared before it. The compiler cannot list a class's members, so a handle that no
/// row fills is found by the handles' addresses, at start-up.
void refuseHandlesWithoutRows(Meta const& meta,
                              std::span<qz::zero::ModelElement const* const> filled);

}  // namespace Tindrel::tables
