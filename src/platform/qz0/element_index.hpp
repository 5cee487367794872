// The elements of one model, found by uuid.
#pragma once

#include <platform/qz0/handles.hpp>

#include <cstdint>
#include <vector>

namespace qz::zero {

/// The handles stand in one array, roughly in the order of creation, and a flat hash table points
/// into it. In a large model the cost of either is that of its cache misses: a lookup has one, and
/// growing or walking the index has none. Room is never given back, so an element that was taken
/// out can be put back without allocating.
class ElementIndex {
public:
    std::size_t size() const noexcept { return elements_.size(); }
    auto begin() const noexcept { return elements_.begin(); }
    auto end() const noexcept { return elements_.end(); }

    /// Empty when absent.
    ModelElement find(jxboost::uuids::uuid const& uuid) const noexcept;
    /// False when there already is an element of that uuid.
    bool insert(ModelElement element);
    /// Empty when absent.
    ModelElement extract(jxboost::uuids::uuid const& uuid) noexcept;
    std::vector<ModelElement> extractAll() noexcept;

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t number = 0;  // the element's place in the array, from 1; 0 for a free slot
    };

    /// The slot of the uuid, or the free one where the search ends. There must be slots.
    std::size_t locate(jxboost::uuids::uuid const& uuid) const noexcept;
    std::size_t wrap(std::size_t position) const noexcept { return position & (slots_.size() - 1); }
    void vacate(std::size_t gap) noexcept;
    void grow();

    std::vector<ModelElement> elements_;
    std::vector<Slot> slots_;  // linear probing; a power of two of them, at least half of them free
};

}  // namespace qz::zero
