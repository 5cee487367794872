// For each side, its bundles in order. A plain value: copied, compared by content, never persisted.
#pragma once

#include <tindrel/model/handles.hpp>

#include <unordered_map>
#include <vector>

namespace Tindrel::model {

/// Sides and bundles are compared by identity, and the empty handle is one like any other.
class BlockSideToOrderedBundlesMap {
public:
    using Data = std::unordered_map<BlockSide, std::vector<Bundle>>;

    Data& getData() noexcept { return data_; }
    Data const& getData() const noexcept { return data_; }

    /// Empty for a side that is not a key.
    std::vector<Bundle> getOrderedBundlesForBlockSide(BlockSide side) const;
    /// The first list given for a side wins; replace one through `getData`.
    void addOrderedBundlesForBlockSide(BlockSide side, std::vector<Bundle> bundles);

    bool operator==(BlockSideToOrderedBundlesMap const&) const = default;

private:
    Data data_;
};

}  // namespace Tindrel::model
