/*
 * Converts between the number of an enumerator and its text, in both directions, by way of the
 * literals of the enumeration's metaobject. Writing is the more lenient: as a `Value`, 99 comes
 * out as "99" even if no literal has it, while reading "99" back then throws.
 */
#include <tindrel/metamodel/enum_text.hpp>

#include <platform/foundation/message.hpp>
#include <platform/foundation/unicode.hpp>
#include <platform/qz0/meta/type.hpp>

#include <boost/lexical_cast.hpp>

namespace qz::zero::meta {
namespace {

EnumLiteral findLiteral(Enum const& type, EnumText form, std::u16string const& text) {
    if (form == EnumText::Name) return type->getLiterals()[text];
    if (form == EnumText::PublicId) return type->getLiteralByPublicIdentifier(text);
    int number = 0;
    // The whole text has to be a number: "3x" gives an empty literal, which `readEnum` turns into
    // `UnknownEnumText`.
    if (!jxboost::conversion::try_lexical_convert(zq::i18n::ustring_to_utf8(text), number)) {
        return {};
    }
    return type->getLiteralByValue(number);
}

}  // namespace

UnknownEnumText::UnknownEnumText(Enum const& type, EnumText form, std::u16string const& text)
    : bad_lexical_cast(typeid(std::u16string), typeid(std::int32_t)),
      what_("The enumeration " + zq::i18n::ustring_to_utf8(type->getQualifiedName()) +
            " has no literal that reads \"" +
            resource_core::printable(zq::i18n::ustring_to_utf8(text)) + "\" under the key \"" +
            std::string(serializerKey(form)) + "\".") {}

std::u16string writeEnum(Enum const& type, EnumText form, std::int32_t value) {
    if (form == EnumText::Value) {
        auto const digits = jxboost::lexical_cast<std::string>(value);
        // Digits and the minus sign are ASCII, so each char widens to the same UTF-16 character.
        return {digits.begin(), digits.end()};
    }
    auto const literal = type->getLiteralByValue(value);
    if (!literal) return {};
    return form == EnumText::Name ? literal->getName() : literal->getPublicIdentifierOrName();
}

std::int32_t readEnum(Enum const& type, EnumText form, std::u16string const& text) {
    auto const literal = findLiteral(type, form, text);
    if (!literal) throw UnknownEnumText(type, form, text);
    return literal->getValue();
}

}  // namespace qz::zero::meta
