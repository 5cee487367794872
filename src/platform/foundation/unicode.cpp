/*
 * Converts text between UTF-8 and UTF-16 with one shared loop, which decodes a code point,
 * replaces it if it is ill-formed and encodes it in the other form.
 */
#include <platform/foundation/unicode.hpp>

#include <boost/locale/utf.hpp>

#include <iterator>

namespace zq::i18n {
namespace {

template <class To, class From>
std::basic_string<To> transcode(std::basic_string_view<From> text) {
    namespace utf = boost::locale::utf;
    constexpr utf::code_point replacement = 0xFFFD;

    std::basic_string<To> result;
    // Enough for UTF-16 made from UTF-8. The other way the result may still grow: U+20AC is one
    // unit in UTF-16 but three bytes.
    result.reserve(text.size());
    for (auto next = text.begin(); next != text.end();) {
        auto const start = next;
        auto point = utf::utf_traits<From>::decode(next, text.end());
        if (point == utf::illegal || point == utf::incomplete) {
            point = replacement;
            next = start + 1;  // what broke the sequence may begin a sound one
        }
        utf::utf_traits<To>::encode(point, std::back_inserter(result));
    }
    return result;
}

}  // namespace

std::string ustring_to_utf8(std::u16string_view text) { return transcode<char>(text); }
std::u16string utf8_to_ustring(std::string_view text) { return transcode<char16_t>(text); }

}  // namespace zq::i18n
