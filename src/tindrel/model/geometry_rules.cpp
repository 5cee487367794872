// The derived geometry of sides and connectors. Nothing is cached: each read follows the containers
// up to the block's rectangle.

#include <tindrel/model/block.hpp>
#include <tindrel/model/block_side.hpp>
#include <tindrel/model/connector.hpp>

#include <algorithm>
#include <cmath>

namespace Tindrel::model {
namespace {

using Rect = diagram::RectTemplate<double>;

bool isHorizontal(Direction d) noexcept { return d == Direction::North || d == Direction::South; }
bool isVertical(Direction d) noexcept { return d == Direction::East || d == Direction::West; }

double getSideOffset(Direction direction, Rect const& rect) noexcept {
    switch (direction) {
        case Direction::North:
            return rect.y;
        case Direction::East:
            return rect.x + rect.width;
        case Direction::South:
            return rect.y + rect.height;
        case Direction::West:
            return rect.x;
        default:
            return 0;
    }
}

Block::Impl const* blockOf(BlockSide::Impl const& side) {
    return frame::peekContainer<Block>(side, &Meta::blockSideBlock);
}

double measure(BlockSide::Impl const& side, double (&coordinate)(Direction, Rect const&)) {
    auto const* block = blockOf(side);
    return block ? coordinate(side.getDirection(), block->getRect()) : 0;
}

}  // namespace

double getSideStart(Direction direction, Rect const& rect) noexcept {
    return isHorizontal(direction) ? rect.x : isVertical(direction) ? rect.y : 0;
}

double getSideEnd(Direction direction, Rect const& rect) noexcept {
    if (isHorizontal(direction)) return rect.x + rect.width;
    return isVertical(direction) ? rect.y + rect.height : 0;
}

double BlockSide::Impl::getStart() const { return measure(*this, getSideStart); }
double BlockSide::Impl::getEnd() const { return measure(*this, getSideEnd); }
double BlockSide::Impl::getOffset() const { return measure(*this, getSideOffset); }

std::vector<Connector> BlockSide::Impl::getSortedConnectors() const {
    auto const& connectors = getConnectors();
    std::vector<Connector> sorted(connectors.begin(), connectors.end());
    // A NaN has no place in the order, so those are set aside first.
    auto const nans = std::partition(sorted.begin(), sorted.end(), [](Connector const& c) {
        return !std::isnan(c->getPosition());
    });
    std::sort(sorted.begin(), nans, [](Connector const& a, Connector const& b) {
        return a->getPosition() < b->getPosition();
    });
    return sorted;
}

bool BlockSide::Impl::hasEnoughSpace(double slotSize) const {
    auto const need = static_cast<double>(getConnectors().size()) * slotSize;
    return getEnd() - getStart() >= need;
}

diagram::PointTemplate<double> Connector::Impl::getGlobalPosition() const {
    auto const* side = frame::peekContainer<BlockSide>(*this, &Meta::connectorBlockSide);
    auto const* block = side ? blockOf(*side) : nullptr;
    if (!block) return {};

    auto const direction = side->getDirection();
    auto const offset = getSideOffset(direction, block->getRect());
    if (isHorizontal(direction)) return {position_, offset};
    if (isVertical(direction)) return {offset, position_};
    return {};
}

}  // namespace Tindrel::model
