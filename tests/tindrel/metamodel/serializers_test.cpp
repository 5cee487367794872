/*
 * Exercises the property serializers of the model's two enumerations and of its map type, which
 * are looked up in a registry by type and key. The enumeration tests go through the text forms in
 * both directions, then through defaults, optionals, combined collections and refusals. A fixture
 * shares the lookup by name and a check that writes a value and reads it back. The map has a test
 * of its own, because its contents do not survive being written as text.
 */
#include <platform/qz0/meta/serializer.hpp>
#include <support/model_test.hpp>
#include <tindrel/metamodel/enum_text.hpp>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace {

using namespace qz::zero::meta;
using namespace Tindrel::model;
using qz::zero::Value;
using support::Raises;
using testing::ElementsAre;
using Map = BlockSideToOrderedBundlesMap;

PropertySerializer const& serializerOf(Type const& type, std::string_view key = "") {
    auto const* found = PropertySerializerRegistry::getInstance().getPropertySerializer(type, key);
    // Turns a missing serializer into an exception, which fails the test instead of dereferencing
    // null. The test of the map asks the registry directly where it expects null.
    if (!found) throw std::out_of_range("no serializer");
    return *found;
}

class Serializers : public support::ModelTest {
protected:
    Value valueOf(Direction direction) const { return Value::create(meta.direction, direction); }

    /// `names` are those of the enumerators 0, 1 and so on.
    template <class E>
    void expectForms(Enum const& type, std::vector<std::u16string> const& names) const {
        // The index serves as the enumerator's number, so the names must be listed in that order
        // and without gaps.
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto const value = Value::create(type, static_cast<E>(i));
            // The number is built as a single character, which works for up to ten enumerators.
            // For Direction, index 1 gives the texts East, 1 and East.
            std::pair<char const*, std::u16string> const forms[] = {
                {"", names[i]}, {"ID", {static_cast<char16_t>(u'0' + i)}}, {"PublicID", names[i]}};
            for (auto const& [key, text] : forms) {
                auto const& serializer = serializerOf(type, key);
                EXPECT_EQ(serializer.serializeValue(value), text);
                EXPECT_EQ(serializer.parseValue(text, type), value);
                // Reading as an optional is expected to give the plain value itself, not one that
                // wraps an optional.
                EXPECT_EQ(serializer.parseOptionalValue(text, type), value);
            }
        }
    }

    PropertySerializer const& byName = serializerOf(meta.direction);
};

TEST_F(Serializers, EachEnumeratorReadsBackInEachForm) {
    expectForms<Direction>(meta.direction, {u"North", u"East", u"South", u"West", u"NonCardinal"});
    expectForms<BundleMoveability>(meta.bundleMoveability,
                                   {u"NotMoveable", u"PartiallyMoveable", u"Moveable"});
}

// Reading takes more texts than writing produces: +1 and 01 both read as East, which is written
// back as 1.
TEST_F(Serializers, ANumberMayHaveASignAndLeadingZeros) {
    auto const& byValue = serializerOf(meta.direction, "ID");
    EXPECT_EQ(byValue.parseValue(u"+1", meta.direction), valueOf(Direction::East));
    EXPECT_EQ(byValue.parseValue(u"01", meta.direction), valueOf(Direction::East));
    EXPECT_EQ(byValue.parseValue(u"-0", meta.direction), valueOf(Direction::North));
}

TEST_F(Serializers, ATextThatStandsForNoLiteralIsRefused) {
    // Several numbers sit on a boundary. 5 is one past NonCardinal, which is 4, and 2147483648 is
    // one more than a signed 32-bit integer holds. 4294967297 is 2 to the power 32 plus 1, so
    // cutting it to 32 bits would give 1, which is East. The character U+0131 would become the
    // digit 1, 0x31, if cut to its low byte.
    std::pair<char const*, std::vector<std::u16string>> const cases[] = {
        {"", {u"", u"east", u" East", u"Eas", u"1", u"Moveable"}},
        {"PublicID", {u"", u"east", u"1"}},
        {"ID", {u"", u"+", u"1 ", u"5", u"-1", u"East", u"2147483648", u"4294967297", u"\u0131"}},
    };
    for (auto const& [key, texts] : cases) {
        auto const& serializer = serializerOf(meta.direction, key);
        for (auto const& text : texts) {
            SCOPED_TRACE(key + (": " + zq::i18n::ustring_to_utf8(text)));
            EXPECT_THROW(serializer.parseValue(text, meta.direction), jxboost::bad_lexical_cast);
            EXPECT_THROW(serializer.parseOptionalValue(text, meta.direction),
                         jxboost::bad_lexical_cast);
        }
    }
}

TEST_F(Serializers, AnEnumeratorWithoutALiteralHasOnlyItsNumber) {
    // A value outside the enumerators can be held and written, so writing does not check for a
    // literal. Reading does: numbers without a literal, such as 5 and -1, are refused above.
    auto const stray = valueOf(Direction{-7});
    EXPECT_EQ(byName.serializeValue(stray), u"");
    EXPECT_EQ(serializerOf(meta.direction, "PublicID").serializeValue(stray), u"");
    EXPECT_EQ(serializerOf(meta.direction, "ID").serializeValue(stray), u"-7");
}

TEST_F(Serializers, APublicIdentifierReplacesTheNameInItsOwnFormOnly) {
    // The type is built by hand and has no registered serializer to look up, so the test calls the
    // functions that write and read enumeration texts directly.
    auto const type = make<Enum>();
    auto const literal = createNamed<EnumLiteral>(model, u"Up");
    literal->setValue(3);
    literal->setPublicIdentifier(std::u16string(u"up-1"));
    // Ties the literal to the type; the calls below are given the type alone and must find the
    // literal through it.
    literal->setParentEnum(type);
    EXPECT_EQ(writeEnum(type, EnumText::Name, 3), u"Up");
    EXPECT_EQ(writeEnum(type, EnumText::PublicId, 3), u"up-1");
    EXPECT_EQ(readEnum(type, EnumText::PublicId, u"up-1"), 3);
    EXPECT_THROW(readEnum(type, EnumText::PublicId, u"Up"), jxboost::bad_lexical_cast);
}

TEST_F(Serializers, DefaultsAndOptionals) {
    auto const east = valueOf(Direction::East);
    // The default is the enumerator numbered 0.
    EXPECT_EQ(byName.createDefaultValue(meta.direction), valueOf(Direction::North));
    EXPECT_FALSE(
        byName.createEmptyOptionalValue(meta.direction).getValue<jxboost::optional<Direction>>());
    // A plain value passes through unchanged, and writing it as an optional gives no text even
    // though East is present.
    EXPECT_EQ(byName.toOptionalValue(east), east);
    EXPECT_FALSE(byName.serializeOptionalValue(east));
}

TEST_F(Serializers, CombineValuesIntoASequenceOrASet) {
    using enum Direction;
    // Has the right type and kind but carries no payload. Both combinations below count it as
    // North, the enumerator 0.
    Value const withoutPayload({meta.direction, Value::Kind::Scalar});
    std::vector const values{valueOf(East), withoutPayload, valueOf(East)};
    auto const sequence = byName.combineAsUnmanagedSequenceValue(meta.direction, values);
    auto const set = byName.combineAsUnmanagedSetValue(meta.direction, values);
    // The sequence keeps order and duplicates, so East, no payload, East becomes East, North,
    // East. The set drops the second East and sorts by number, so North (0) comes before East (1).
    EXPECT_THAT(sequence.getValue<std::vector<Direction>>(), ElementsAre(East, North, East));
    EXPECT_THAT(set.getValue<std::set<Direction>>(), ElementsAre(North, East));
}

TEST_F(Serializers, RefuseAValueOfAnotherTypeOrKind) {
    auto const incompatible = Raises("CannotCastIncompatibleTypes");
    // Three ways to be wrong: a scalar of the other enumeration, then a sequence and an optional
    // of the right one. Sharing the element type is not enough; the kind has to match too.
    for (auto const& value : {Value::create(meta.bundleMoveability, BundleMoveability::Moveable),
                              Value::create(meta.direction, std::vector{Direction::East}),
                              byName.createEmptyOptionalValue(meta.direction)}) {
        EXPECT_THAT([&] { byName.serializeValue(value); }, incompatible);
        EXPECT_THAT([&] { byName.combineAsUnmanagedSequenceValue(meta.direction, {value}); },
                    incompatible);
        EXPECT_THAT([&] { byName.combineAsUnmanagedSetValue(meta.direction, {value}); },
                    incompatible);
    }
    // The text is a valid name for this serializer, so the refusal comes from the requested type
    // alone.
    EXPECT_THAT([&] { byName.parseValue(u"East", meta.bundleMoveability); }, incompatible);
}

TEST_F(Serializers, TheMapIsNeverWritten) {
    auto const& type = meta.blockSideToOrderedBundlesMap;
    auto const& serializer = serializerOf(type);
    Map map;
    // The map is filled so that losing its contents shows: if it were empty, it could not be told
    // from the default.
    map.addOrderedBundlesForBlockSide(make<BlockSide>(), {make<Bundle>()});
    auto const value = Value::create(type, map);
    auto const empty = serializer.createDefaultValue(type);

    EXPECT_EQ(serializer.serializeValue(value), u"");
    // The text is ignored and the default comes back, so a map cannot be restored from text.
    EXPECT_EQ(serializer.parseValue(u"anything", type), empty);
    EXPECT_THAT(serializer.combineAsUnmanagedSequenceValue(type, {value, empty})
                    .getValue<std::vector<Map>>(),
                ElementsAre(map, Map()));
    // Refused even with no values to combine, so the refusal does not depend on what the maps
    // contain.
    EXPECT_THAT([&] { serializer.combineAsUnmanagedSetValue(type, {}); }, Raises("InvalidValue"));
    EXPECT_FALSE(PropertySerializerRegistry::getInstance().getPropertySerializer(type, "ID"));
}

}  // namespace
