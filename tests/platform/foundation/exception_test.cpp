/*
 * Checks the catalog messages and the exceptions that carry them. A message holds a key and typed
 * arguments, from which its sentence is built. An exception wraps one message, joins key and
 * sentence in what(), and hands back the message with its arguments as they were given. The later
 * tests follow an exception through clone and rethrow, where its full type and its message must
 * survive.
 */
#include <platform/foundation/exception.hpp>
#include <platform/foundation/messages.hpp>

#include <gmock/gmock.h>
#include <boost/exception/get_error_info.hpp>

#include <memory>

namespace {

using namespace foundation::core::except;
using namespace qz0::messages;
using namespace std::string_literals;
using resource_core::BaseMsgID;
using testing::HasSubstr;

TEST(Messages, CarryTheirCatalogKeyAndArgumentsAndHaveASentence) {
    struct Case {
        BaseMsgID message;
        std::string id;
        std::vector<BaseMsgID::Argument> arguments = {};
    };
    // In the last case the 2 is a number of arguments and not an argument: the message is expected
    // to hold two zeros.
    Case const cases[] = {
        {CannotCastIncompatibleTypes("T"s), "qz0:messages:CannotCastIncompatibleTypes", {"T"s}},
        {CannotCastIncompatibleTypes(u"T"s), "qz0:messages:CannotCastIncompatibleTypes", {u"T"s}},
        {InvalidValue(), "qz0:messages:InvalidValue"},
        {CannotCreateWithoutModel(), "qz0:messages:CannotCreateWithoutModel"},
        {CannotCreateCrossModelAssociation(), "qz0:messages:CannotCreateCrossModelAssociation"},
        {CannotModifyProxy(), "qz0:messages:CannotModifyProxy"},
        {CannotAddIncompatibleTypes(u"A", u"B"),
         "qz0:messages:CannotAddIncompatibleTypes",
         {u"A"s, u"B"s}},
        {CannotSetReadOnlyProperty(u"a.b"), "qz0:messages:CannotSetReadOnlyProperty", {u"a.b"s}},
        {CannotAddSecondObject(), "qz0:messages:CannotAddSecondObject"},
        {CannotAddNonExistentObject(), "qz0:messages:CannotAddNonExistentObject"},
        {component_TELVAR::catalog_class::key_InvalidHandle(), "TELVAR:class:InvalidHandle"},
        {BaseMsgID("qz0:messages", "UnknownMember", 2), "qz0:messages:UnknownMember", {0L, 0L}},
    };
    for (auto const& [message, id, arguments] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(IMsgIDException::get_error_id(message), id);
        EXPECT_EQ(message.arguments(), arguments);
        // The pattern must match the whole text. It excludes braces and question marks, so a
        // placeholder that was left unfilled fails here.
        EXPECT_THAT(message.text(), testing::MatchesRegex("[A-Z][^{}?]+\\."));
    }
}

TEST(Exception, IsAStandardExceptionThatNamesItsKeyAndArguments) {
    try {
        // The second argument looks like a placeholder itself. It must appear as it is, so text
        // that has been filled in may not be searched for placeholders again.
        throw Exception<CannotAddIncompatibleTypes>({u"model.Line", u"model.{0}"});
    } catch (std::exception const& exception) {
        EXPECT_STREQ(exception.what(),
                     "qz0:messages:CannotAddIncompatibleTypes: "
                     "A model.Line does not fit a collection of model.{0}.");
    }
    // This key has no sentence to show, so what() lists the arguments after it instead.
    EXPECT_THAT(Exception<BaseMsgID>({"other", "Key", {7L, "x"s}}).what(), HasSubstr("Key: 7, x"));
}

// A text may hold anything, and what() is read as far as its first NUL.
TEST(Exception, ShowsATextWholeWithItsControlCharactersEscaped) {
    // A backslash in the text is doubled. The six characters a\x00b thus show as a\\x00b and
    // cannot be mistaken for an escaped NUL, while the letter ü passes unchanged.
    std::pair<BaseMsgID::Argument, std::string> const cases[] = {
        {"Ea\0st"s, "Ea\\x00st"},
        {u"Ea\0st"s, "Ea\\x00st"},
        {"\t\n\x1F\x7F|"s, "\\x09\\x0A\\x1F\\x7F|"},
        {"a\\x00b"s, "a\\\\x00b"},
        {u"S\u00FCd"s, "S\u00FCd"},
    };
    for (auto const& [text, shown] : cases) {
        SCOPED_TRACE(shown);
        Exception<BaseMsgID> const exception(
            {"qz0:messages", "CannotCastIncompatibleTypes", {text}});
        EXPECT_EQ(std::string(exception.what()),
                  "qz0:messages:CannotCastIncompatibleTypes: "
                  "The value cannot be converted to or from the type " +
                      shown + ".");
        // Escaping affects only what is shown; the stored argument keeps its NUL and its character
        // type.
        EXPECT_EQ(exception.GetBaseMsgIDObj().arguments().front(), text);
    }
}

TEST(Exception, ClonesAndRethrowsAsItself) {
    using ReadOnly = Exception<CannotSetReadOnlyProperty, std::exception, void>;
    // The exception that is cloned is a temporary, gone after this line, so the clone must hold
    // its message itself.
    std::unique_ptr<ReadOnly const> const clone(ReadOnly(CannotSetReadOnlyProperty(u"p")).clone());
    try {
        // The call goes through the base interface, yet the handler below names the full type, so
        // rethrow must throw the dynamic type and not a sliced base.
        static_cast<IException const&>(*clone).rethrow();
        FAIL();
    } catch (ReadOnly const& copy) {
        EXPECT_EQ(copy.GetID(), "qz0:messages:CannotSetReadOnlyProperty");
        EXPECT_EQ(copy.GetBaseMsgIDObj(), CannotSetReadOnlyProperty(u"p"));
        EXPECT_EQ(copy.GetUnicodeMessageTxt(), u"The property p is read-only.");
        EXPECT_EQ(boost::get_error_info<boost::throw_line>(copy), nullptr);
    }
}

TEST(Exception, OutOfMemoryIsABadAlloc) {
    EXPECT_THAT([] { bad_alloc(); }, testing::ThrowsMessage<std::bad_alloc>(HasSubstr("memory")));
}

}  // namespace
