/*
 * Exercises sequences and sets of enumeration values through both their typed members and the
 * generic ones, which take wrapped values. The fixture wraps each `Direction`, adds it through the
 * generic interface, and reaches a sequence's indexed members by a cast. The tests then compare
 * contents, count the changes announced, or match the key of a refusal. Refused calls are followed
 * by a look at the contents, since a refusal must leave them as they were. Changes made inside
 * `abandon` are expected to be taken back.
 */
#include "collection_test.hpp"

#include <tindrel/collections/primitive_collections.hpp>

namespace {

using namespace Tindrel::model;
using enum Direction;
using qz::zero::AbstractPrimitiveCollection;
using qz::zero::PrimitiveSequence;
using qz::zero::PrimitiveSet;
using qz::zero::Value;
using testing::ElementsAre;
using testing::IsEmpty;

class PrimitiveCollections : public support::CollectionTest {
protected:
    Value value(Direction direction) const { return Value::create(meta.direction, direction); }

    // Adds one value at a time, so filling a set with five directions announces five changes,
    // repeats included.
    void fill(AbstractPrimitiveCollection& collection,
              std::initializer_list<Direction> directions) const {
        for (auto const direction : directions) collection.genericAdd(value(direction));
    }
    // Only for sequences: a set answers a null generic interface, which must not be dereferenced
    // here.
    static auto& generic(AbstractPrimitiveCollection& sequence) {
        return dynamic_cast<qz::zero::GenericPrimitiveSequenceInterface&>(
            *sequence.getGenericInterface());
    }

    // Declared before the collections, whose initializers take its pointer.
    BlockSide owner = make<BlockSide>();
    PrimitiveSequence<Direction> sequence{owner.get(), false, meta.blockSideDirection};
    PrimitiveSequence<Direction> unique{owner.get(), true, meta.blockSideDirection};
    PrimitiveSet<Direction> set{owner.get(), meta.blockSideDirection};
};

TEST_F(PrimitiveCollections, ASequenceKeepsOrderAndDuplicates) {
    auto& erased = generic(sequence);
    fill(sequence, {North, West, North});
    // Removes only the first match: North, West, North becomes West, North.
    sequence.genericRemove(value(North));
    EXPECT_THAT(sequence.getAllValues(), ElementsAre(value(West), value(North)));
    EXPECT_EQ(erased.genericIndexOf(value(North)), 1);
    EXPECT_EQ(erased.genericIndexOf(value(East)), -1);
    EXPECT_THAT(announcedBy([&] { sequence.genericRemove(value(East)); }), IsEmpty());
    // Putting West where West already stands still announces a change here; a unique sequence
    // stays silent.
    EXPECT_EQ(announcedBy([&] { erased.genericReplace(value(West), 0); }), changesOf("Direction"));

    // Index 2 equals the size, so this appends. The contents go from West, North, East to West,
    // South, East, then to South, East once the first is removed.
    erased.genericInsert(value(East), 2);
    erased.genericReplace(value(South), 1);
    erased.genericRemoveAt(0);
    EXPECT_EQ(erased.genericAt(1), value(East));
    EXPECT_EQ(*sequence.insert(sequence.begin() + 1, West), West);
    EXPECT_EQ(*sequence.erase(sequence.begin()), West);
    EXPECT_THAT(sequence, ElementsAre(West, East));
}

TEST_F(PrimitiveCollections, AUniqueSequencePassesOverWhatItHolds) {
    fill(unique, {North, South});
    auto const changeNothing = [&] {
        unique.push_back(North);
        // South is already held at index 1, so `insert` answers that place instead of the one
        // asked for.
        EXPECT_EQ(unique.insert(unique.begin(), South), unique.begin() + 1);
        generic(unique).genericReplace(value(North), 0);
        // Replacing South by North would list North twice, so the call is passed over and South
        // stays.
        generic(unique).genericReplace(value(North), 1);
    };
    EXPECT_THAT(announcedBy(changeNothing), IsEmpty());
    EXPECT_THAT(unique, ElementsAre(North, South));
}

TEST_F(PrimitiveCollections, ASetIsSortedAndAnnouncesEvenWhatChangesNothing) {
    auto const change = [&] {
        set.clear();
        fill(set, {West, North, East, South, West});
        set.genericRemove(value(East));
        set.erase(East);
    };
    // Eight is one for clearing an empty set, five for the adds, and two for the removals. The
    // second West and the second removal of East change nothing but are counted.
    EXPECT_EQ(announcedBy(change), changesOf("Direction", 8));
    EXPECT_THAT(set.getAllValues(), ElementsAre(value(North), value(South), value(West)));
}

TEST_F(PrimitiveCollections, TellTheirKindAndType) {
    PrimitiveSet<BundleMoveability> const other(nullptr, meta.bundleIsMoveable);
    EXPECT_EQ(sequence.getKind(), 1);
    EXPECT_EQ(sequence.getCollectionType(), meta.direction);
    EXPECT_EQ(other.getKind(), 0);
    EXPECT_EQ(other.getCollectionType(), meta.bundleMoveability);
    EXPECT_EQ(other.getGenericInterface(), nullptr);
}

TEST_F(PrimitiveCollections, AValueOrCollectionOfAnotherTypeIsRefused) {
    auto const wrong = Value::create(meta.bundleMoveability, BundleMoveability::Moveable);
    auto const key = "CannotCastIncompatibleTypes";
    // Gives index 0 an entry, so that only the wrong type can be the reason for a refusal.
    fill(sequence, {South});
    EXPECT_TRUE(refuses(key, [&] { set.genericAdd(wrong); }));
    EXPECT_TRUE(refuses(key, [&] { set.genericRemove(wrong); }));
    EXPECT_TRUE(refuses(key, [&] { sequence.genericAdd(wrong); }));
    EXPECT_TRUE(refuses(key, [&] { sequence.genericRemove(wrong); }));
    EXPECT_TRUE(refuses(key, [&] { generic(sequence).genericInsert(wrong, 0); }));
    EXPECT_TRUE(refuses(key, [&] { generic(sequence).genericReplace(wrong, 0); }));
    EXPECT_TRUE(refuses(key, [&] { generic(sequence).genericIndexOf(wrong); }));
    // The set holds directions too, so it is refused for being a set. It is also empty, and South
    // must survive the attempt.
    EXPECT_TRUE(refuses(key, [&] { sequence.copyContents(set); }));
    EXPECT_THAT(sequence, ElementsAre(South));

    // The template says `Direction` but the property names another type. The typed `push_back`
    // goes through; the mismatch is refused when `genericAt` has to wrap the value.
    PrimitiveSequence<Direction> mistyped(nullptr, false, meta.bundleIsMoveable);
    mistyped.push_back(North);
    EXPECT_TRUE(refuses(key, [&] { generic(mistyped).genericAt(0); }));
}

TEST_F(PrimitiveCollections, AnIndexOutOfRangeIsRefused) {
    fill(unique, {North});
    auto& erased = generic(unique);
    // The first index is just past the only entry. The second would become 0 if cut to 32 bits.
    // The last leaves room for the `index + 1` below, which would otherwise wrap to 0.
    for (std::size_t const index : {std::size_t{1}, std::size_t{1} << 32, SIZE_MAX - 1}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(refuses("InvalidValue", [&] { erased.genericAt(index); }));
        EXPECT_TRUE(refuses("InvalidValue", [&] { erased.genericReplace(value(North), index); }));
        EXPECT_TRUE(refuses("InvalidValue", [&] { erased.genericRemoveAt(index); }));
        // Inserting at the size is allowed, so the first index refused is one higher than for the
        // other calls.
        EXPECT_TRUE(refuses("InvalidValue", [&] { erased.genericInsert(value(East), index + 1); }));
    }
    EXPECT_THAT(unique, ElementsAre(North));
}

TEST_F(PrimitiveCollections, CopyingTakesTheValuesAloneAndSurvivesItself) {
    fill(sequence, {West, North, West});
    // Emptying the target before reading the source would lose everything here, as they are the
    // same sequence.
    sequence.copyContents(sequence);
    EXPECT_THAT(sequence, ElementsAre(West, North, West));
    unique.copyContents(sequence);
    // The copy brought values but not the source's leave to hold duplicates, so a second West is
    // still passed over.
    unique.push_back(West);
    EXPECT_THAT(unique, ElementsAre(West, North));
}

TEST_F(PrimitiveCollections, AnAbandonedChangeRestoresValuesAndOrder) {
    fill(sequence, {West, North, South});
    fill(unique, {East});
    fill(set, {West, North});
    // The sequence passes through West, North, East, then North, East, then East alone, then
    // South, East, and ends empty. The set ends with South only. Both must regain their values,
    // and the sequence its order.
    abandon([&] {
        generic(sequence).genericReplace(value(East), 2);
        generic(sequence).genericRemoveAt(0);
        sequence.copyContents(unique);
        sequence.insert(sequence.begin(), South);
        sequence.clear();
        fill(set, {East, West});
        set.erase(East);
        set.erase(North);
        set.clear();
        fill(set, {South});
    });
    EXPECT_THAT(sequence, ElementsAre(West, North, South));
    EXPECT_THAT(set, ElementsAre(North, West));
}

}  // namespace
