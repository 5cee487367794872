/*
 * Turns a message into its sentence: the catalog supplies a pattern, and each argument is
 * converted to UTF-8, escaped if it is text, and put in place of its placeholder.
 */
#include <platform/foundation/message.hpp>

#include <platform/foundation/catalog.hpp>
#include <platform/foundation/unicode.hpp>

namespace resource_core {
namespace {

std::string toText(BaseMsgID::Argument const& argument) {
    if (auto const* number = std::get_if<long>(&argument)) return std::to_string(*number);
    if (auto const* narrow = std::get_if<std::string>(&argument)) return printable(*narrow);
    return printable(zq::i18n::ustring_to_utf8(std::get<std::u16string>(argument)));
}

}  // namespace

std::string printable(std::string_view text) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (char const c : text) {
        // Where `char` is signed, the bytes of non-ASCII UTF-8 are negative and would pass for
        // control characters below 0x20.
        auto const byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            shown += "\\\\";
        } else if (byte < 0x20 || byte == 0x7F) {
            // The high half of the byte comes first: a newline, 0x0A, becomes `\x0A`.
            shown += {'\\', 'x', digits[byte >> 4U], digits[byte & 0xFU]};
        } else {
            shown += c;
        }
    }
    return shown;
}

BaseMsgID::BaseMsgID(std::string_view catalog, std::string_view key, unsigned argumentCount)
    : arguments_(argumentCount), catalog_(catalog), key_(key) {}

BaseMsgID::BaseMsgID(std::string_view catalog, std::string_view key,
                     std::initializer_list<Argument> arguments)
    : arguments_(arguments), catalog_(catalog), key_(key) {}

std::string BaseMsgID::text() const {
    std::string text;
    auto const pattern = findPattern(catalog_, key_);
    // With no sentence to fill, the arguments are joined instead: 3 and "a" give "3, a".
    if (pattern.empty()) {
        for (auto const& argument : arguments_)
            text += (text.empty() ? "" : ", ") + toText(argument);
    }
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{') {
            text += pattern[i];
            continue;
        }
        // In "{1}" the character '1' minus '0' gives position 1. A position past the last argument
        // shows as "?".
        auto const position = static_cast<std::size_t>(pattern[i + 1] - '0');
        text += position < arguments_.size() ? toText(arguments_[position]) : "?";
        // Together with the loop's own increment this passes all three characters of the
        // placeholder. Inserted arguments are not scanned again, so a brace in one stays as it is.
        i += 2;
    }
    return text;
}

}  // namespace resource_core
