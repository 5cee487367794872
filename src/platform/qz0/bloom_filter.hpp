// A quick test that rules out most uuids that a collection does not hold.
#pragma once

#include <platform/qz0/uuid.hpp>

namespace qz::zero {

/// A counting filter. A counter that reaches its limit stays there, so that `contains` never
/// answers false for a uuid that was added and not removed.
class SaturatedBloomFilter {
public:
    void add(jxboost::uuids::uuid const& uuid) noexcept;
    void remove(jxboost::uuids::uuid const& uuid) noexcept;
    /// A true answer may be wrong.
    bool contains(jxboost::uuids::uuid const& uuid) const noexcept;

private:
    std::array<std::uint8_t, 256> counters_{};
};

}  // namespace qz::zero
