// The three ways to write an enumerator as text.
#pragma once

#include <platform/qz0/handles.hpp>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include <string>
#include <string_view>

namespace qz::zero::meta {

enum class EnumText {
    Name,      ///< the literal's name, exactly
    Value,     ///< the decimal number
    PublicId,  ///< the literal's public identifier, or its name if it has none
};

/// The key under which the serializers of that form are registered.
constexpr std::string_view serializerKey(EnumText form) noexcept {
    return form == EnumText::Name ? "" : form == EnumText::Value ? "ID" : "PublicID";
}

/// A text that stands for no literal. `what()` names the enumeration, the key of the form and the
/// text, as a message shows it.
class UnknownEnumText : public jxboost::bad_lexical_cast {
public:
    UnknownEnumText(Enum const& type, EnumText form, std::u16string const& text);

    char const* what() const noexcept override { return what_.c_str(); }

private:
    std::string what_;
};

/// A value that no literal has is written as its number, or else as the empty text.
std::u16string writeEnum(Enum const& type, EnumText form, std::int32_t value);
/// Throws `UnknownEnumText` for a text that stands for no literal.
std::int32_t readEnum(Enum const& type, EnumText form, std::u16string const& text);

}  // namespace qz::zero::meta
