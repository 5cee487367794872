/*
 * Checks the geometry that sides and connectors derive from their block's rectangle, along with
 * the spacing test and the sorting by position. The fixture attaches one side to one block, and
 * tests place connectors on it as needed. Results must follow each change at once, inside a
 * transaction and after it is undone.
 */
#include <support/model_test.hpp>

#include <cmath>
#include <limits>

namespace {

using namespace Tindrel::model;
using Point = diagram::PointTemplate<double>;

constexpr double infinity = std::numeric_limits<double>::infinity();

class Geometry : public support::ModelTest {
protected:
    Geometry() {
        // The rectangle is x 10, y 20, width 100 and height 50, so its far edges lie at x 110 and
        // y 70.
        block->setRect({10, 20, 100, 50});
        side->setBlock(block);
    }

    Connector place(double position) {
        auto connector = make<Connector>();
        connector->setPosition(position);
        connector->setBlockSide(side);
        return connector;
    }

    Block block = make<Block>();
    BlockSide side = make<BlockSide>();
};

TEST_F(Geometry, FollowsTheDirectionAndIgnoresTheEdgeBuffer) {
    struct Case {
        Direction direction;
        double start, end, offset;
        Point at30;
    };
    // North runs from x 10 to 110 at y 20; East runs from y 20 to 70 at x 110. A position is
    // absolute along the side, so 30 stays 30 and is not added to the start. An unknown enumerator
    // gives zeros, as NonCardinal does.
    Case const cases[] = {
        {Direction::North, 10, 110, 20, {30, 20}}, {Direction::East, 20, 70, 110, {110, 30}},
        {Direction::South, 10, 110, 70, {30, 70}}, {Direction::West, 20, 70, 10, {10, 30}},
        {Direction::NonCardinal, 0, 0, 0, {0, 0}}, {Direction{9}, 0, 0, 0, {0, 0}},
    };
    auto const connector = place(30);
    side->setEdgeBuffer(5);
    for (auto const& [direction, start, end, offset, at30] : cases) {
        SCOPED_TRACE(static_cast<int>(direction));
        side->setDirection(direction);
        EXPECT_EQ(side->getStart(), start);
        EXPECT_EQ(side->getEnd(), end);
        EXPECT_EQ(side->getOffset(), offset);
        EXPECT_EQ(connector->getGlobalPosition(), at30);
    }
}

TEST_F(Geometry, IsZeroWithoutABlockOrASide) {
    auto const connector = place(30);
    side->setBlock({});
    EXPECT_EQ(side->getStart(), 0);
    EXPECT_EQ(side->getEnd(), 0);
    EXPECT_EQ(side->getOffset(), 0);
    EXPECT_TRUE(side->hasEnoughSpace(0));
    EXPECT_FALSE(side->hasEnoughSpace(1));
    EXPECT_EQ(connector->getGlobalPosition(), Point());
    connector->setBlockSide({});
    EXPECT_EQ(connector->getGlobalPosition(), Point());
}

TEST_F(Geometry, EachReadSeesEveryChangeAtOnce) {
    auto const connector = place(30);
    side->setDirection(Direction::South);
    EXPECT_EQ(connector->getGlobalPosition(), (Point{30, 70}));
    {
        // The transaction is never committed, so leaving the scope restores the first rectangle
        // and block.
        auto const transaction = model->beginTransaction(false);
        block->setRect({0, 0, 10, 10});
        EXPECT_EQ(connector->getGlobalPosition(), (Point{30, 10}));
        auto const other = make<Block>();
        other->setRect({0, 100, 10, 10});
        side->setBlock(other);
        EXPECT_EQ(connector->getGlobalPosition(), (Point{30, 110}));
        EXPECT_EQ(side->getOffset(), 110);
        other->destroy();
        EXPECT_EQ(connector->getGlobalPosition(), Point());
    }
    EXPECT_EQ(connector->getGlobalPosition(), (Point{30, 70}));
    EXPECT_EQ(side->getOffset(), 70);
}

TEST_F(Geometry, ASideExactlyAsLongAsNeededHasEnoughSpace) {
    // The need is the number of connectors times the spacing, so none need nothing. Zero times
    // infinity is NaN, which fits nowhere. Four at 25 need exactly the length of 100.
    EXPECT_TRUE(side->hasEnoughSpace(1000));
    EXPECT_FALSE(side->hasEnoughSpace(infinity));
    for (int i = 0; i < 4; ++i) place(0);
    EXPECT_TRUE(side->hasEnoughSpace(25));
    EXPECT_FALSE(side->hasEnoughSpace(25.5));
    EXPECT_TRUE(side->hasEnoughSpace(-1));
}

TEST_F(Geometry, ConnectorsAreSortedByPositionWithNaNsLast) {
    EXPECT_THAT(side->getSortedConnectors(), testing::IsEmpty());
    for (int i = 0; i < 20; ++i) {
        // As 7 and 20 share no factor, this visits each position from 0 to 19 once, out of order:
        // 0, 7, 14, 1. A plain less-than on NaN would not give the sort a valid order.
        place(i * 7 % 20);
        place(std::nan(""));
    }
    auto const sorted = side->getSortedConnectors();
    ASSERT_EQ(sorted.size(), 40U);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(sorted[i]->getPosition(), i);
        EXPECT_TRUE(std::isnan(sorted[20 + i]->getPosition()));
    }
}

}  // namespace
