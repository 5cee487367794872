#include <platform/qz0/bloom_filter.hpp>

#include <algorithm>
#include <limits>

namespace qz::zero {
namespace {

constexpr auto saturated = std::numeric_limits<std::uint8_t>::max();

std::array<std::size_t, 2> countersOf(jxboost::uuids::uuid const& uuid) noexcept {
    // The two never coincide: one is in the lower half of the counters, one in the upper.
    auto const hash = UuidHasher()(uuid);
    return {hash % 127, 128 + hash / 127 % 127};
}

}  // namespace

void SaturatedBloomFilter::add(jxboost::uuids::uuid const& uuid) noexcept {
    for (auto const i : countersOf(uuid)) {
        if (counters_[i] != saturated) ++counters_[i];
    }
}

void SaturatedBloomFilter::remove(jxboost::uuids::uuid const& uuid) noexcept {
    if (!contains(uuid)) return;
    for (auto const i : countersOf(uuid)) {
        if (counters_[i] != saturated) --counters_[i];
    }
}

bool SaturatedBloomFilter::contains(jxboost::uuids::uuid const& uuid) const noexcept {
    return std::ranges::all_of(countersOf(uuid), [&](auto i) { return counters_[i] != 0; });
}

}  // namespace qz::zero
