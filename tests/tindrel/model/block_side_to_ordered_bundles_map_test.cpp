/*
 * Checks that the map from block sides to bundle lists keeps the first list given for a side,
 * compares lists in order but sides in any order, and is copied when a problem takes it.
 */
#include <support/model_test.hpp>

namespace {

using namespace Tindrel::model;
using testing::ElementsAre;
using testing::IsEmpty;
using Map = BlockSideToOrderedBundlesMap;

class BundlesMap : public support::ModelTest {
protected:
    static Map mapOf(std::vector<std::pair<BlockSide, std::vector<Bundle>>> const& entries) {
        Map map;
        for (auto const& [side, bundles] : entries)
            map.addOrderedBundlesForBlockSide(side, bundles);
        return map;
    }

    BlockSide s = make<BlockSide>();
    BlockSide t = make<BlockSide>();
    Bundle a = make<Bundle>();
    Bundle b = make<Bundle>();
};

TEST_F(BundlesMap, TheFirstListForASideWinsEvenIfEmpty) {
    // Side s keeps {b, a, b} and ignores the later {a}. The empty list for t also counts as given,
    // so {a} is ignored there too. An empty handle works as a key.
    auto const map = mapOf({{s, {b, a, b}}, {s, {a}}, {t, {}}, {t, {a}}, {{}, {Bundle()}}});
    EXPECT_THAT(map.getOrderedBundlesForBlockSide(s), ElementsAre(b, a, b));
    EXPECT_THAT(map.getOrderedBundlesForBlockSide(t), IsEmpty());
    EXPECT_THAT(map.getOrderedBundlesForBlockSide({}), ElementsAre(Bundle()));
    EXPECT_THAT(map.getOrderedBundlesForBlockSide(make<BlockSide>()), IsEmpty());
}

TEST_F(BundlesMap, EqualityMindsTheOrderOfBundlesButNotOfSides) {
    auto const map = mapOf({{s, {a, b}}, {t, {}}});
    // The twin has the same UUID but lives in another model, so it is a different key.
    auto const twin = BlockSide::create(qz::zero::Model::create(), s->getUuid());
    EXPECT_EQ(map, mapOf({{t, {}}, {s, {a, b}}}));
    EXPECT_NE(map, mapOf({{s, {b, a}}, {t, {}}}));
    EXPECT_NE(map, mapOf({{s, {a, b}}}));
    EXPECT_NE(map, mapOf({{twin, {a, b}}, {t, {}}}));
}

TEST_F(BundlesMap, AProblemKeepsItsOwnCopyAndFindsADestroyedSide) {
    auto const problem = make<Problem>();
    auto map = mapOf({{s, {a}}});
    problem->setBlockSideToOrderedBundlesMap(map);
    // This changes the local map after the problem took its copy, so b must not appear below.
    map.getData()[s].push_back(b);
    s->destroy();
    EXPECT_THAT(problem->getBlockSideToOrderedBundlesMap().getOrderedBundlesForBlockSide(s),
                ElementsAre(a));
}

}  // namespace
