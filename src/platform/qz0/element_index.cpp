/*
 * Keeps elements in a dense array and finds them through a linear-probing table whose slots hold a
 * hash and a one-based place in that array. Lookup, insertion and removal all go through locate(),
 * so array, numbers and probe chains must agree whenever it runs.
 */
#include <platform/qz0/element_index.hpp>

#include <platform/qz0/model_element.hpp>

#include <algorithm>

namespace qz::zero {
namespace {

/// Every bit of the uuid reaches the low bits, by which a slot is chosen.
std::uint32_t hashOf(jxboost::uuids::uuid const& uuid) noexcept {
    std::uint64_t const hash = UuidHasher()(uuid);
    return static_cast<std::uint32_t>((hash ^ hash >> 32) * 0x9E3779B97F4A7C15U >> 32);
}

}  // namespace

std::size_t ElementIndex::locate(jxboost::uuids::uuid const& uuid) const noexcept {
    auto const hash = hashOf(uuid);
    for (auto position = wrap(hash);; position = wrap(position + 1)) {
        auto const slot = slots_[position];
        if (slot.number == 0) return position;
        if (slot.hash == hash && elements_[slot.number - 1].get()->getUuid() == uuid)
            return position;
    }
}

ModelElement ElementIndex::find(jxboost::uuids::uuid const& uuid) const noexcept {
    // Without elements there may be no slots either, and locate() needs some to probe.
    auto const number = elements_.empty() ? 0 : slots_[locate(uuid)].number;
    return number == 0 ? ModelElement() : elements_[number - 1];
}

bool ElementIndex::insert(ModelElement element) {
    // An empty table passes this test too (0 == 0) and gets 16 slots; the ninth element makes it
    // 32. Growing comes before the search because it moves the slots.
    if (2 * size() == slots_.size()) grow();
    auto const& uuid = element->getUuid();
    auto& slot = slots_[locate(uuid)];
    if (slot.number != 0) return false;
    elements_.push_back(std::move(element));
    slot = {hashOf(uuid), static_cast<std::uint32_t>(size())};
    return true;
}

ModelElement ElementIndex::extract(jxboost::uuids::uuid const& uuid) noexcept {
    if (elements_.empty()) return {};
    auto const position = locate(uuid);
    auto const number = slots_[position].number;
    if (number == 0) return {};

    // The last element fills the gap in the array.
    slots_[locate(elements_.back().get()->getUuid())].number = number;
    // The slot was renumbered first, while locate() could still match the last element by its old
    // number. Extracting number 2 of 5 gives the fifth element number 2 and moves its handle to
    // elements_[1].
    std::swap(elements_[number - 1], elements_.back());
    auto element = std::move(elements_.back());
    elements_.pop_back();
    vacate(position);
    return element;
}

std::vector<ModelElement> ElementIndex::extractAll() noexcept {
    slots_.clear();
    return std::exchange(elements_, {});
}

// A search ends at a free slot, so each later entry whose search passes the gap moves into it.
void ElementIndex::vacate(std::size_t gap) noexcept {
    for (auto next = wrap(gap + 1); slots_[next].number != 0; next = wrap(next + 1)) {
        // An entry stays if its home slot lies after the gap. With 16 slots, gap 15 and next 1,
        // home 0 gives 1 < 2 and stays, while home 14 gives 3 and moves into slot 15.
        if (wrap(next - slots_[next].hash) < wrap(next - gap)) continue;
        slots_[std::exchange(gap, next)] = slots_[next];
    }
    slots_[gap] = {};
}

void ElementIndex::grow() {
    auto const old =
        std::exchange(slots_, std::vector<Slot>(std::max<std::size_t>(16, 2 * slots_.size())));
    for (auto const slot : old) {
        if (slot.number == 0) continue;
        auto position = wrap(slot.hash);
        while (slots_[position].number != 0) position = wrap(position + 1);
        slots_[position] = slot;
    }
}

}  // namespace qz::zero
