// The rules by which the metapackage refuses to compile a row, and the one that start-up applies.
// A rule that lets a row through leaves it to start-up, which then stops every program before its
// first test. That the build applies them to the real rows is held by the tests Build.Refuses*.
#include <gtest/gtest.h>
#include <platform/foundation/messages.hpp>
#include <platform/foundation/unicode.hpp>
#include <support/raises.hpp>
#include <tindrel/metamodel/row_rules.hpp>

#include <charconv>
#include <cmath>
#include <string>

namespace {

using namespace Tindrel::tables;
using Tindrel::Meta;

// The accepted range is narrower than that of a double: 9.99e307 passes, but 1e308 does not,
// though a double can hold it. At the small end 1e-307 passes, while 0.0001e-305, which is 1e-309,
// is refused. A zero passes whatever its exponent, as 0e999 shows.
TEST(RowRules, ANumberIsReadAsTheParserReadsItWhole) {
    std::pair<std::u16string_view, bool> const cases[] = {
        {u"2.5", true},    {u"0", true},        {u"-0", true},      {u".5", true},
        {u"5.", true},     {u"-2.5e3", true},   {u"1E-3", true},    {u"1e+10", true},
        {u"0.000", true},  {u"9.99e307", true}, {u"1e-307", true},  {u"0e999", true},
        {u"", false},      {u"-", false},       {u".", false},      {u"2,5", false},
        {u"2.5f", false},  {u"+1", false},      {u" 1", false},     {u"1 ", false},
        {u"1e", false},    {u"1e+", false},     {u"e5", false},     {u"1..2", false},
        {u"--1", false},   {u"inf", false},     {u"nan", false},    {u"0x1p3", false},
        {u"1e308", false}, {u"1e999", false},   {u"1e-400", false}, {u"0.0001e-305", false},
    };
    for (auto const& [text, readable] : cases) {
        // Narrows each UTF-16 unit to a char, which loses nothing because the texts in the table
        // are plain ASCII.
        std::string const digits(text.begin(), text.end());
        SCOPED_TRACE(digits);
        EXPECT_EQ(isDecimal(text), readable);
        // A refused text is not given to the parser, because the two may differ there: from_chars
        // would read 1e308 or inf without an error.
        if (!readable) continue;
        double number = 0;
        auto const [last, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // from_chars reports success even when it stops early: given 2.5f it would read 2.5 and
        // leave the f. Comparing the end pointer is what proves that the whole text was read.
        EXPECT_TRUE(error == std::errc() && last == digits.data() + digits.size());
        EXPECT_TRUE(std::isfinite(number));
    }
}

TEST(RowRules, ADefaultReadsAsItsTypeAndOnlyAStoredValueHasOne) {
    // Varies just the type, the default text and the kind; the other columns stay fixed. A null
    // text stands for a row without a default.
    auto const row = [](TypeRef type, char16_t const* text, PropertyKind kind = StoredValue) {
        return PropertyRow{&Meta::blockSideEdgeBuffer,
                           &Meta::blockSide,
                           u"Spacing",
                           "",
                           kind,
                           5,
                           type,
                           nullptr,
                           text};
    };
    // An enumeration takes the exact name of one of its own literals: east differs in case, and
    // Moveable belongs to BundleMoveability. A Rect may go without a default, but neither of the
    // texts tried for it is accepted. The last row has a text for a Real and is refused because
    // its kind is Derived.
    std::pair<PropertyRow, bool> const cases[] = {
        {row(u"Real", nullptr), true},
        {row(u"Real", u"2.5"), true},
        {row(u"Real", u"2,5"), false},
        {row(u"Real", u"2.5f"), false},
        {row(u"Boolean", u"true"), true},
        {row(u"Boolean", u"false"), true},
        {row(u"Boolean", u"1"), false},
        {row(&Meta::direction, u"East"), true},
        {row(&Meta::direction, u"east"), false},
        {row(&Meta::direction, u"Moveable"), false},
        {row(u"diagram.geometry.Rect", nullptr), true},
        {row(u"diagram.geometry.Rect", u"0"), false},
        {row(u"diagram.geometry.Rect", u"{0, 0, 0, 0}"), false},
        {row(&Meta::blockSideToOrderedBundlesMap, u""), false},
        {row(u"Real", u"1", Derived), false},
    };
    for (auto const& [property, readable] : cases) {
        SCOPED_TRACE(&property - &cases[0].first);
        EXPECT_EQ(hasReadableDefault(property), readable);
    }
}

TEST(RowRules, ATypeIsOneOfThePackageOrOneOfTheNamedOnes) {
    for (auto const& known : namedTypes) EXPECT_TRUE(isKnown(known.data()));
    EXPECT_TRUE(isKnown(&Meta::direction));
    EXPECT_TRUE(isKnown(&Meta::blockSide));
    // These names lie close to the Real and diagram.geometry.Rect of the rows above, so that a
    // lookup which ignores case or compares just the beginning is caught.
    for (auto const* unknown : {u"Double", u"diagram.geometry.Rectangle", u"real", u"Integer"})
        EXPECT_FALSE(isKnown(unknown));
}

TEST(RowRules, StartUpRefusesAHandleThatNoRowFillsNamingTheOneBeforeIt) {
    auto const& meta = Tindrel::metamodel();
    // The position in this list gives the order of the handles, from which the expected message is
    // worked out below.
    auto const all = handlesOfRows(meta);
    EXPECT_EQ(all.size(), Tindrel::metaobjectCount);
    EXPECT_NO_THROW(refuseHandlesWithoutRows(meta, all));

    // The refusal names the handle declared just before the one left out, which a new property of
    // the class may be; so the test takes its name from the order of the handles.
    for (qz::zero::ModelElement const* left : std::initializer_list<qz::zero::ModelElement const*>{
             &meta.rootPackage, &meta.block, &meta.lineGetBlockSides, &meta.directionNonCardinal}) {
        auto const at = std::ranges::find(all, left) - all.begin();
        // When nothing is found the position equals the size, and the name would then be taken
        // from the last handle. The fatal check ends the test before that.
        ASSERT_LT(at, std::ssize(all));
        // The first handle has no predecessor, so the message names the start of the metapackage,
        // and the index at - 1 is not used for position 0.
        auto const before =
            at == 0 ? std::u16string(u"the start of the metapackage")
                    : qz::zero::meta::NamedElement::narrow(*all[at - 1])->getQualifiedName();
        SCOPED_TRACE(zq::i18n::ustring_to_utf8(before));
        // A fresh copy each round leaves exactly one handle out, so the gap reported can only be
        // the one just made.
        auto filled = all;
        std::erase(filled, left);
        EXPECT_THAT([&] { refuseHandlesWithoutRows(meta, filled); },
                    support::RaisesMessage(qz0::messages::MissingMetaobject(before)));
    }
}

}  // namespace
