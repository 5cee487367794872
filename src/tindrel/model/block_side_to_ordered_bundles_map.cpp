#include <tindrel/model/block_side_to_ordered_bundles_map.hpp>

namespace Tindrel::model {

// NOLINTBEGIN(performance-unnecessary-value-param): a call holds references of its own
std::vector<Bundle> BlockSideToOrderedBundlesMap::getOrderedBundlesForBlockSide(
    BlockSide side) const {
    auto const found = data_.find(side);
    return found == data_.end() ? std::vector<Bundle>() : found->second;
}

void BlockSideToOrderedBundlesMap::addOrderedBundlesForBlockSide(BlockSide side,
                                                                 std::vector<Bundle> bundles) {
    data_.try_emplace(std::move(side), std::move(bundles));
}
// NOLINTEND(performance-unnecessary-value-param)

}  // namespace Tindrel::model
