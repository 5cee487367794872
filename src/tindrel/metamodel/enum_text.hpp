// The three ways to write an enumerator as text.
#pragma once

#include <platform/qz0/handles.hpp>

#include <string>

namespace qz::zero::meta {

enum class EnumText {
    Name,      ///< the literal's name, exactly
    Value,     ///< the decimal number
    PublicId,  ///< the literal's public identifier, or its name if it has none
};

/// A value that no literal has is written as its number, or else as the empty text.
std::u16string writeEnum(Enum const& type, EnumText form, std::int32_t value);
/// Throws `jxboost::bad_lexical_cast` for a text that stands for no literal.
std::int32_t readEnum(Enum const& type, EnumText form, std::u16string const& text);

}  // namespace qz::zero::meta
