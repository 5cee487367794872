/*
 * Checks how arrays describe themselves, which reads they allow and which declared types they fit.
 * Reads are strict: a wrong class or shape raises an error and is not converted. The colours
 * helper puts a class name over int32 data, which lets the cases tell the class of an array from
 * the values under it.
 */
#include <platform/pyxl/object.hpp>
#include <platform/pyxl/types.hpp>

#include <support/raises.hpp>

namespace pyxl {
namespace {

using support::Raises;

Array colours(std::vector<std::int32_t> values) {
    auto const underlying = Array::int32s(std::move(values));
    return *omCreateBuiltinBasedArrayFromUnderlyingArray(internal::makeInterned("Colour"),
                                                         &underlying);
}

static_assert(!std::is_convertible_v<std::nullptr_t, Array>, "it would be read as a text");

TEST(Array, KnowsItsShapeAndClass) {
    // The shape of a text counts characters and not UTF-8 bytes: größe is 1x5, although two of its
    // letters take two bytes each.
    std::pair<Array, char const*> const cases[] = {
        {Array(), "an empty double"},
        {2.5, "a 1x1 double"},
        {*qvCreateNumericMatrix(2, 3, qvClassID::int32), "a 2x3 int32"},
        {true, "a 1x1 logical"},
        {"größe", "a 1x5 char"},
        {Array::strings({u"a", u"b"}), "a 1x2 string"},
        {Array::cell({1.0, "two", Array()}), "a 1x3 cell"},
        {Array::structure({{"X", 1.0}, {"Y", 2.0}}), "a 1x1 struct"},
        {colours({1, 2}), "a 1x2 Colour"},
        {colours({}), "an empty Colour"},
    };
    for (auto const& [array, description] : cases) EXPECT_EQ(array.describe(), description);
}

TEST(Array, IsReadOnlyAsWhatItIs) {
    EXPECT_EQ(Array("größe").toText(), "größe");
    EXPECT_EQ(Array::strings({u"a", u"b"}).at(1).toText(), "b");
    // Indices start at 0, and an element keeps the class of its array: the second of {4, 7} is a
    // Colour of 7, which differs from a plain 7.
    EXPECT_EQ(colours({4, 7}).at(1), colours({7}));
    EXPECT_EQ(colours({7}).toInt32(), 7);
    EXPECT_NE(colours({7}), Array(7));

    EXPECT_THAT([] { Array(true).toDouble(); }, Raises("UnexpectedArray"));
    EXPECT_THAT([] { Array::row({1, 2}).toDouble(); }, Raises("UnexpectedArray"));
    EXPECT_THAT([] { Array::strings({u"a", u"b"}).toText(); }, Raises("UnexpectedArray"));
    EXPECT_THAT([] { Array::row({1, 2}).at(2); }, Raises("IndexOutOfRange"));
    // An empty array has no element 0, so even the first index is out of range.
    EXPECT_THAT([] { omGetArrayElement(omCreatePYXLEmpty({}).get(), 0); },
                Raises("IndexOutOfRange"));
}

TEST(Array, FitsATypeByClassAndShape) {
    struct Case {
        Array value;
        char const* type;
        bool fits;
    };
    // A class name alone, such as Colour, admits one object but not two, whereas char without a
    // shape admits a 1x4 text. An empty double passes for a Colour and an empty text does not. The
    // 2x2 matrix has four elements and still fails 1x4, since the dimensions are compared and not
    // the element count.
    Case const cases[] = {
        {Array::cell({}), "any", true},
        {1.0, "double scalar", true},
        {Array(), "double scalar", false},
        {true, "double scalar", false},
        {Array::row({1, 2}), "double 1x2", true},
        {Array::row({1, 2}), "double 1x4", false},
        {*qvCreateNumericMatrix(2, 2, qvClassID::real), "double 1x4", false},
        {"text", "char", true},
        {colours({1}), "Colour", true},
        {colours({1, 2}), "Colour", false},
        {Array(), "Colour", true},
        {"", "Colour", false},
    };
    for (auto const& [value, type, fits] : cases)
        EXPECT_EQ(types::fits(value, type), fits) << value << " as " << type;
}

}  // namespace
}  // namespace pyxl
