// Conversions between UTF-8 and UTF-16. Neither refuses a text: whatever is ill-formed becomes
// the replacement character U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace zq::i18n {

std::string ustring_to_utf8(std::u16string_view text);
std::u16string utf8_to_ustring(std::string_view text);

}  // namespace zq::i18n
