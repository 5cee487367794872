/*
 * Pins down what transactions undo, keep and announce, alone, nested and across the models of a
 * constellation. The tests change a channel or linked elements, end the transactions in various
 * orders, and then read the values back. An abandoned transaction is one destroyed without a
 * commit, either by resetting its pointer or by leaving the helper that runs a change. The later
 * tests attach an observer, which hears of each step, may refuse it, and must not change anything
 * itself.
 */
#include <platform/qz0/meta/registry.hpp>
#include <support/model_test.hpp>
#include <support/watcher.hpp>

namespace {

using namespace Tindrel::model;
using qz::zero::Model;
using qz::zero::Transaction;
using qz::zero::Value;
using support::Raises;
using support::Watcher;
using testing::ElementsAre;

class Transactions : public support::ModelTest {
protected:
    /// Abandoned by `reset`, so that transactions can end in any order.
    std::unique_ptr<Transaction> begin(bool isInternal = false) const {
        return std::make_unique<Transaction>(model->beginTransaction(isInternal));
    }

    // Created before a test opens its own transaction, so abandoning that one does not remove the
    // channel. Its start and end read 0 until a test sets them.
    Channel channel = make<Channel>();
};

TEST_F(Transactions, AnAbandonedOneTakesBackInnerCommitsButNothingEarlier) {
    for (bool const isInternal : {false, true}) {
        auto outer = begin(isInternal);
        channel->setStart(1);
        auto middle = begin(isInternal);
        auto const inner = begin(isInternal);
        channel->setStart(2);
        channel->setStart(3);
        inner->commit();

        // The middle one began when the start was 1, so the committed 2 and 3 go back to 1. The
        // outer one then takes that back to 0.
        middle.reset();
        EXPECT_EQ(channel->getStart(), 1);
        outer.reset();
        EXPECT_EQ(channel->getStart(), 0);
    }
}

TEST_F(Transactions, AUuidReturnsToTheElementThatHadIt) {
    // Declared outside the lambda so that the handle can be checked after the block it names has
    // been taken back.
    Block successor;
    abandon([&] {
        channel->destroy();
        successor = Block::create(model, channel->getUuid());
    });
    EXPECT_TRUE(channel);
    EXPECT_FALSE(successor);
    EXPECT_EQ(model->findElement(channel->getUuid()), channel);
}

TEST_F(Transactions, ElementsWithoutAHandleAreRestoredToo) {
    auto const uuid = channel->getUuid();
    abandon([&] {
        channel->setStart(1);
        // The exchange empties the test's handle before the destruction, so only the transaction
        // can bring the channel back. It returns with start 0, not the 1 it had when destroyed.
        std::exchange(channel, {})->destroy();
        make<Channel>()->setStart(2);
    });
    EXPECT_EQ(Channel::narrow(model->findElement(uuid))->getStart(), 0);
    EXPECT_EQ(model->getElementCount(), 1U);
}

TEST_F(Transactions, AnInnerOneMayOutliveTheCommitOfTheOuter) {
    auto const outer = begin();
    channel->setStart(1);
    auto inner = begin();
    channel->setEnd(2);
    // The outer commit keeps start at 1 but leaves the inner one open. Its later end takes back
    // only its own change, so end goes from 2 to 0.
    outer->commit();
    inner.reset();
    EXPECT_EQ(channel->getStart(), 1);
    EXPECT_EQ(channel->getEnd(), 0);
    EXPECT_FALSE(model->getCoordinator().isOpen());
}

TEST_F(Transactions, AnInnerOneIsLostWithTheOuter) {
    auto const outermost = begin();
    channel->setOriginalSize(1);
    auto outer = begin();
    channel->setStart(2);
    auto inner = begin();
    channel->setEnd(3);

    outer.reset();
    EXPECT_EQ(channel->getStart(), 0);
    EXPECT_EQ(channel->getEnd(), 0);
    // Written after the outer one has gone but while the inner one still stands. The inner can no
    // longer commit, and the 4 is not kept, whereas the outermost still commits its original size
    // of 1.
    channel->setEnd(4);
    EXPECT_THAT([&] { inner->commit(); }, Raises("CannotCommitTransaction"));
    inner.reset();
    outermost->commit();
    EXPECT_EQ(channel->getEnd(), 0);
    EXPECT_EQ(channel->getOriginalSize(), 1);
    EXPECT_FALSE(model->getCoordinator().isOpen());
}

TEST_F(Transactions, EachEndsOnce) {
    auto source = begin();
    auto moved = std::move(*source);
    channel->setStart(1);
    EXPECT_THAT([&] { source->commit(); }, Raises("CannotCommitTransaction"));
    // The moved-from object no longer owns the transaction, so its destruction must not take back
    // the 1 that the new owner is about to commit.
    source.reset();
    moved.commit();

    abandon([&] {
        channel->setStart(2);
        // Another transaction is open here, and a second commit of the finished one must not
        // commit that instead. The 2 is therefore still taken back.
        EXPECT_THAT([&] { moved.commit(); }, Raises("CannotCommitTransaction"));
    });
    EXPECT_EQ(channel->getStart(), 1);
}

TEST_F(Transactions, SpanAConstellationAndNoOtherModel) {
    auto const sibling = Model::create({}, constellation);
    // Made without the shared constellation, so the transaction does not cover it and its line
    // stays.
    auto const stranger = Model::create();
    abandon([&] {
        Line::create(sibling, {});
        Line::create(stranger, {});
    });
    EXPECT_EQ(sibling->getElementCount(), 0U);
    EXPECT_EQ(stranger->getElementCount(), 1U);
}

TEST_F(Transactions, WhatIsPutBackIsNotAnnounced) {
    // The first "begin" and the "abandon" belong to the helper's transaction, the inner pair to
    // the setter's own. No second "modifying" appears when the old value is put back.
    EXPECT_THAT(announcedBy([&] { abandon([&] { channel->setEnd(1); }); }),
                ElementsAre("begin", "begin", "modifying Channel 2", "commit", "abandon"));
}

TEST_F(Transactions, TheObserverSeesTheFlagAndTheResult) {
    struct Listener : qz::zero::ModelObserver {
        MOCK_METHOD(void, transactionBeginning, (bool), (override));
        void transactionCommitting(jxboost::optional<Value> const& given) override {
            result = given;
        }
        jxboost::optional<Value> result;
    };
    auto const listener = std::make_shared<Listener>();
    auto const result = Value::create(qz::zero::meta::StandardTypes::realMeta, 7.0);
    model->setObserver(listener);
    EXPECT_CALL(*listener, transactionBeginning(true));
    begin(true)->commit(result);
    EXPECT_TRUE(listener->result == result);
}

TEST_F(Transactions, ARefusalAtAnyAnnouncementTakesBackTheWholeChange) {
    auto const block = make<Block>();
    auto const side = make<BlockSide>();
    auto const connector = make<Connector>();
    auto const line = make<Line>();
    side->setBlock(block);
    connector->setBlockSide(side);
    connector->setLine(line);

    int accepted = 0;
    // Each round lets one more announcement through before the observer refuses, until the
    // destruction succeeds and the block's handle turns false. The assertions at the top check
    // that the refusal before left all links and the five elements, the fixture's channel
    // included, as they were.
    for (; block; ++accepted) {
        SCOPED_TRACE(accepted);
        ASSERT_EQ(model->getElementCount(), 5U);
        ASSERT_THAT(block->getBlockSides(), ElementsAre(side));
        ASSERT_THAT(side->getConnectors(), ElementsAre(connector));
        ASSERT_THAT(line->getConnectors(), ElementsAre(connector));
        ASSERT_EQ(connector->getBlockSide()->getBlock(), block);
        ASSERT_EQ(connector->getLine(), line);

        model->setObserver(Watcher::refusing(accepted));
        try {
            block->destroy();
        } catch (support::Refusal const&) {
            ASSERT_TRUE(block);
        }
    }
    // The count includes the last, successful round, so more than 5 means at least five refusals.
    // The channel and the line remain; the side and the connector went with the block.
    EXPECT_GT(accepted, 5);
    EXPECT_EQ(model->getElementCount(), 2U);
}

TEST_F(Transactions, AnObserverMayReadButNotChange) {
    std::vector<double> seen;
    model->setObserver(std::make_shared<Watcher>([&] {
        seen.push_back(channel->getStart());
        EXPECT_THAT([&] { channel->setEnd(9); }, Raises("CannotModifyFrozenModel"));
    }));
    channel->setStart(1);
    // One reading each for the begin, the modification and the commit. The modification is
    // announced before the value is written, hence 0 twice and then 1.
    EXPECT_THAT(seen, ElementsAre(0, 0, 1));
}

TEST_F(Transactions, AnObserverMayNotChangeAnotherModelOfTheConstellation) {
    auto const sibling = Model::create({}, constellation);
    auto const connector = Connector::create(sibling, {});
    auto const line = make<Line>();
    model->setObserver(std::make_shared<Watcher>(
        [&] { EXPECT_THAT([&] { connector->destroy(); }, Raises("CannotModifyFrozenModel")); }));
    // Only the line's model has an observer, yet its callback must not destroy the connector in
    // the sibling while the link is being made. The link then completes at both ends.
    line->getConnectorsMutable().add(connector);
    model->setObserver(nullptr);
    EXPECT_THAT(line->getConnectors(), ElementsAre(connector));
    EXPECT_EQ(connector->getLine(), line);
}

TEST_F(Transactions, AnObserverMayRemoveItself) {
    int calls = 0;
    model->setObserver(std::make_shared<Watcher>([&] {
        // The test keeps no pointer to the watcher, so it has to stay alive until its callback
        // returns: the next line still uses the closure. The commit is not heard, which leaves one
        // call.
        model->setObserver(nullptr);
        ++calls;
    }));
    channel->setStart(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
