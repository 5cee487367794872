/*
 * Counts what the host's handles hold. A block's reference count is read at rest, then inside a
 * scope of repeated reads and refused calls, and must fall back once the scope ends. A second test
 * throws from an observer while a child is being added and counts the elements left in the model.
 */
#include <tindrel/binding/linked.hpp>

namespace hosted {
namespace {

using HostReferences = Linked;
using qz::zero::Model;
using namespace Tindrel::model;

TEST_F(HostReferences, AreOneForEachHostObjectAndAreGivenBack) {
    auto const block = Block::create(native<Model>(model), {});
    auto const side = create("BlockSide");
    native<BlockSide>(side)->setBlock(block);
    auto const atRest = block->getRefCount();
    {
        auto const object = get(side, "Block");
        auto const again = get(side, "Block");
        // Reading the same block twice shares one reference, so this is one more and not two.
        EXPECT_EQ(block->getRefCount(), atRest + 1);

        auto const collection = get(object, "BlockSides");
        get(object, "BlockSides");
        // One for `object` and one for `collection`; the second, discarded read adds nothing.
        EXPECT_EQ(block->getRefCount(), atRest + 2);

        EXPECT_THAT([&] { call(object, "createIntoBlockSides", {"no uuid"}); },
                    Raises("InvalidValue"));
        EXPECT_THAT([&] { call(collection, "add", {object}); },
                    Raises("CannotAddIncompatibleTypes"));
        EXPECT_THAT(
            [&] {
                create("Problem", {{"Obstructions", object}, {"Lines", object}});
            },
            Raises("WrongInputType"));
    }
    EXPECT_EQ(block->getRefCount(), atRest);

    model = {};
    EXPECT_FALSE(block);
    // The count left is that of `block` itself.
    EXPECT_EQ(block->getRefCount(), 1);
}

struct RefusingObserver : qz::zero::ModelObserver {
    void modifyingCollection(qz::zero::AbstractOwnedCollection const&) override {
        throw std::runtime_error("refused");
    }
};

TEST_F(HostReferences, LeaveNoOrphanWhenAChildIsRefused) {
    auto const diagram = create("Diagram");
    native<Model>(model)->setObserver(std::make_shared<RefusingObserver>());
    EXPECT_THROW(call(diagram, "createIntoBlocks"), std::runtime_error);
    // The one element is the diagram.
    EXPECT_EQ(elementCount(), 1);
}

}  // namespace
}  // namespace hosted
