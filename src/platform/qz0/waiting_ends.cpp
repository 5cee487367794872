/*
 * Keeps notes grouped by the uuid of their proxy, the first in place and further ones in a set
 * that is allocated only when needed. Adding does not ask whether an end really waits; `sweep`
 * does that and drops stale notes, so until then lookups may return them. The size counts notes,
 * not uuids.
 */
#include <platform/qz0/waiting_ends.hpp>

#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/model_element.hpp>
#include <platform/qz0/proxy_resolution.hpp>

#include <boost/container_hash/hash.hpp>

namespace qz::zero {

std::size_t WaitingEnds::Same::operator()(Note const& note) const noexcept {
    std::size_t seed = std::hash<void const*>()(note.holder.get());
    jxboost::hash_combine(seed, note.end.get());
    jxboost::hash_combine(seed, note.proxy.get());
    return seed;
}

bool WaitingEnds::Same::operator()(Note const& a, Note const& b) const noexcept {
    return a.holder == b.holder && a.end == b.end && a.proxy == b.proxy;
}

void WaitingEnds::add(Note note) {
    auto const uuid = note.proxy->getUuid();
    // The group gets a copy, because the note is still needed below when the uuid is already
    // present.
    auto const [group, isNew] = notes_.try_emplace(uuid, Group{note, nullptr});
    if (isNew) {
        ++size_;
        return;
    }
    auto& [first, more] = group->second;
    if (Same()(first, note)) return;
    if (!more) more = std::make_unique<std::unordered_set<Note, Same, Same>>();
    if (more->insert(std::move(note)).second) ++size_;
}

void WaitingEnds::appendNotesOf(jxboost::uuids::uuid const& uuid, std::vector<Note>& notes) const {
    auto const found = notes_.find(uuid);
    if (found == notes_.end()) return;
    auto const& [first, more] = found->second;
    notes.push_back(first);
    if (more) notes.insert(notes.end(), more->begin(), more->end());
}

std::vector<jxboost::uuids::uuid> WaitingEnds::uuids() const {
    std::vector<jxboost::uuids::uuid> all;
    all.reserve(notes_.size());
    for (auto const& [uuid, group] : notes_) all.push_back(uuid);
    return all;
}

void WaitingEnds::sweep() {
    auto const waits = [](Note const& note) {
        return ProxyResolution::waitsWith(*note.holder, note.end, note.proxy);
    };
    for (auto entry = notes_.begin(); entry != notes_.end();) {
        auto& [first, more] = entry->second;
        // The set is cleaned before the first note is tested, so that whatever remains in it may
        // take the first place unchecked. With a stale first and one stale and one waiting note in
        // the set, the size goes from 3 to 1.
        if (more) size_ -= std::erase_if(*more, [&](Note const& note) { return !waits(note); });
        if (!waits(first)) {
            --size_;
            if (!more || more->empty()) {
                // Erasing yields the next entry, so the increment below must be skipped.
                entry = notes_.erase(entry);
                continue;
            }
            first = std::move(more->extract(more->begin()).value());
        }
        if (more && more->empty()) more.reset();
        ++entry;
    }
}

}  // namespace qz::zero
