#include <tindrel/metamodel/enum_text.hpp>

#include <platform/foundation/unicode.hpp>
#include <platform/qz0/meta/type.hpp>

#include <boost/lexical_cast.hpp>

namespace qz::zero::meta {
namespace {

EnumLiteral findLiteral(Enum const& type, EnumText form, std::u16string const& text) {
    if (form == EnumText::Name) return type->getLiterals()[text];
    if (form == EnumText::PublicId) return type->getLiteralByPublicIdentifier(text);
    return type->getLiteralByValue(jxboost::lexical_cast<int>(zq::i18n::ustring_to_utf8(text)));
}

}  // namespace

std::u16string writeEnum(Enum const& type, EnumText form, std::int32_t value) {
    if (form == EnumText::Value) {
        auto const digits = jxboost::lexical_cast<std::string>(value);
        return {digits.begin(), digits.end()};
    }
    auto const literal = type->getLiteralByValue(value);
    if (!literal) return {};
    return form == EnumText::Name ? literal->getName() : literal->getPublicIdentifierOrName();
}

std::int32_t readEnum(Enum const& type, EnumText form, std::u16string const& text) {
    auto const literal = findLiteral(type, form, text);
    if (!literal) throw jxboost::bad_lexical_cast();
    return literal->getValue();
}

}  // namespace qz::zero::meta
