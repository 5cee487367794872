/*
 * Checks enumeration objects of the host as integers with names: the members count up from 0 in
 * the order in which they are listed, and an object may hold a 32-bit integer that has no name.
 * Constructing one takes a number, while a property of an element also takes the text of a
 * literal, which has to match exactly.
 */
#include <tindrel/binding/loaded.hpp>

#include <cmath>

namespace hosted {
namespace {

using HostEnumerations = Loaded;

TEST_F(HostEnumerations, AnswerTheirValueAndTheirNames) {
    for (auto const& className : {named("Direction"), named("BundleMoveability")}) {
        int value = 0;
        for (auto const& member : members(className)) {
            if (member.kind != Member::Kind::enumerationMember) continue;
            auto const object = enumerationMember(className, member.name);
            EXPECT_EQ(object, construct(className, {value}));
            // `value` moves on only here, so the object above was compared with the same number.
            EXPECT_EQ(call(object, "getValue"), Array(value++));
            EXPECT_EQ(call(object, "getLiteral"), Array(member.name));
            EXPECT_EQ(call(object, "getPublicIdentifier"), Array(member.name));
        }
        // Keeps the loop from passing on a class that lists no members; BundleMoveability has just
        // three.
        EXPECT_GE(value, 3);
    }
}

TEST_F(HostEnumerations, HoldAnyThirtyTwoBitIntegerAndNothingElse) {
    auto const side = create("BlockSide");
    set(side, "Direction", construct(named("Direction"), {-9.0}));
    EXPECT_EQ(call(get(side, "Direction"), "getValue"), Array(-9));
    EXPECT_EQ(call(get(side, "Direction"), "getLiteral"), Array(""));

    EXPECT_EQ(call(construct(named("Direction"), {Array()}), "getLiteral"), Array("North"));
    // 3e9 is a whole number but above 2147483647, the largest 32-bit one.
    for (auto const& other : {Array(1.5), Array(3e9), Array(std::nan("")), Array("West")})
        EXPECT_THAT([&] { construct(named("Direction"), {other}); }, Raises("WrongInputType"));
}

TEST_F(HostEnumerations, AreWrittenByTheNameOfALiteral) {
    auto const side = create("BlockSide");
    std::pair<Array, char const*> const cases[] = {
        {"East", "East"}, {Array::strings({u"South"}), "South"}, {Array::cell({"West"}), "West"}};
    for (auto const& [text, literal] : cases) {
        set(side, "Direction", text);
        EXPECT_EQ(get(side, "Direction"), direction(literal));
    }

    EXPECT_THAT([&] { set(side, "Direction", ""); }, Raises("UnknownLiteral"));
    EXPECT_EQ(support::raisedBy([&] { set(side, "Direction", "east"); }).value().text(),
              "The enumeration Tindrel.model.Direction has no literal 'east'. "
              "Its literals are North, East, South, West, NonCardinal.");
    // The length of 5 keeps the zero character and what follows it, which a plain C string would
    // lose; the message shows it as \x00.
    EXPECT_THAT(
        [&] { set(side, "Direction", std::string("Ea\0st", 5)); },
        testing::ThrowsMessage<std::exception>(testing::EndsWith(
            "literal 'Ea\\x00st'. Its literals are North, East, South, West, NonCardinal.")));
}

}  // namespace
}  // namespace hosted
