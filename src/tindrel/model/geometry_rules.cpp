// The derived geometry of sides. Nothing is cached: each read follows the side's container to the
// block's rectangle.

#include <tindrel/model/connector.hpp>

#include <algorithm>
#include <cmath>

namespace Tindrel::model {
namespace {

using Rect = diagram::RectTemplate<double>;

double measure(BlockSide::Impl const& side, double (&coordinate)(Direction, Rect const&)) {
    auto const* block = side.peekBlock();
    return block ? coordinate(side.getDirection(), block->getRect()) : 0;
}

}  // namespace

double BlockSide::Impl::getStart() const { return measure(*this, getSideStart); }
double BlockSide::Impl::getEnd() const { return measure(*this, getSideEnd); }
double BlockSide::Impl::getOffset() const { return measure(*this, getSideOffset); }

std::vector<Connector> BlockSide::Impl::getSortedConnectors() const {
    auto sorted = getConnectors().elements();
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

}  // namespace Tindrel::model
