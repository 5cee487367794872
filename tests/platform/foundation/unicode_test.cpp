/*
 * Checks the conversion between UTF-8 and UTF-16 both ways, for well-formed and ill-formed text.
 */
#include <platform/foundation/unicode.hpp>

#include <gtest/gtest.h>

namespace {

using zq::i18n::ustring_to_utf8;
using zq::i18n::utf8_to_ustring;

TEST(Unicode, ConvertsCharactersOfEveryLengthBothWays) {
    std::string const narrow = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";
    // The last character takes two UTF-16 units, so ten bytes correspond to five units.
    std::u16string const wide = u"a\u00E4\u20AC\U0001F600";
    EXPECT_EQ(utf8_to_ustring(narrow), wide);
    EXPECT_EQ(ustring_to_utf8(wide), narrow);
}

TEST(Unicode, ReplacesWhatIsIllFormedAndKeepsWhatFollows) {
    // A lead byte without its continuation becomes one replacement character, and the z after it
    // must not be swallowed.
    EXPECT_EQ(utf8_to_ustring("\xC3z\xE2"), u"\uFFFDz\uFFFD");
    EXPECT_EQ(ustring_to_utf8(std::u16string{0xD800, u'z'}), "\xEF\xBF\xBDz");
}

}  // namespace
