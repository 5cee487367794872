/*
 * Checks the handles through which model elements are held and used. A handle counts one reference
 * to its element, compares by identity and may be empty. It may also outlive its element: it then
 * tests false and refuses changes, but still compares and hashes as before.
 */
#include <support/model_test.hpp>

#include <unordered_set>

namespace {

using namespace Tindrel::model;
using qz::zero::ModelElement;
using support::Raises;
using Handles = support::ModelTest;

static_assert(sizeof(Block) == sizeof(void*));
// A Block widens to an Element implicitly, while the way back is only through narrow.
static_assert(std::is_convertible_v<Block, Element> && !std::is_constructible_v<Block, Element>);
static_assert(!std::is_convertible_v<Block, bool>);

TEST_F(Handles, EachCountsOnce) {
    auto const block = make<Block>();
    auto const before = block->getRefCount();
    {
        Element copy = block;
        // The move hands over the reference, so copy adds nothing and the count is one above
        // before.
        ModelElement const moved = std::move(copy);
        EXPECT_EQ(block->getRefCount(), before + 1);

        copy = block;
        // Assigning a handle to itself must not release the element or change the count.
        copy = std::as_const(copy);
        EXPECT_EQ(block->getRefCount(), before + 2);
        copy = make<Line>();
        EXPECT_EQ(block->getRefCount(), before + 1);
    }
    block.addRef();
    EXPECT_EQ(block->getRefCount(), before + 1);
    block.removeRef();
    EXPECT_EQ(block->getRefCount(), before);
}

TEST_F(Handles, AnEmptyOneRefusesOnlyToBeFollowed) {
    Block const empty;
    empty.addRef();
    empty.removeRef();
    EXPECT_FALSE(empty);
    // Empty handles are equal and hash alike, so the set keeps one of them.
    EXPECT_EQ(std::unordered_set({empty, Block()}).size(), 1U);
    EXPECT_THAT([&] { empty->getRect(); }, Raises("EmptyHandle"));
    EXPECT_THAT([&] { *empty; }, Raises("EmptyHandle"));
}

TEST_F(Handles, NarrowOnlyToAClassOfTheirElement) {
    ModelElement const block = make<Block>();
    EXPECT_EQ(Obstruction::narrow(block), block);
    EXPECT_TRUE(Line::narrow(block).isEmpty());
    EXPECT_TRUE(Block::narrow(model).isEmpty());
    EXPECT_TRUE(Block::narrow(ModelElement()).isEmpty());
}

TEST_F(Handles, CompareByIdentityAndNotByUuid) {
    auto const block = make<Block>();
    auto const other = qz::zero::Model::create();
    // The twin has the same UUID but belongs to another model.
    auto const twin = Block::create(other, block->getUuid());
    EXPECT_NE(block, twin);
    EXPECT_EQ(std::unordered_set({block, twin, block}).size(), 2U);
}

TEST_F(Handles, OutliveTheirElementAndTheirModel) {
    auto const destroyed = make<Channel>();
    auto const orphaned = make<Channel>();
    // The set is filled while both elements live. The lookups below succeed only if a handle's
    // hash and equality do not change when its element dies.
    std::unordered_set const both{destroyed, orphaned};
    destroyed->destroy();
    model = {};

    for (auto const& channel : {destroyed, orphaned}) {
        EXPECT_FALSE(channel);
        // A handle whose element is gone tests false like an empty one, yet is not equal to it.
        EXPECT_NE(channel, Channel());
        EXPECT_TRUE(both.contains(channel));
        EXPECT_TRUE(channel->getModel().isEmpty());
        EXPECT_THAT([&] { channel->setStart(1); }, Raises("ElementNoLongerValid"));
        EXPECT_THAT([&] { channel->destroy(); }, Raises("ElementNoLongerValid"));
    }
}

}  // namespace
