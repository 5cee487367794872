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
    if (notes_[uuid].insert(std::move(note)).second) ++size_;
}

void WaitingEnds::appendNotesOf(jxboost::uuids::uuid const& uuid, std::vector<Note>& notes) const {
    auto const found = notes_.find(uuid);
    if (found != notes_.end())
        notes.insert(notes.end(), found->second.begin(), found->second.end());
}

std::vector<jxboost::uuids::uuid> WaitingEnds::uuids() const {
    std::vector<jxboost::uuids::uuid> all;
    all.reserve(notes_.size());
    for (auto const& [uuid, notes] : notes_) all.push_back(uuid);
    return all;
}

void WaitingEnds::sweep() {
    for (auto group = notes_.begin(); group != notes_.end();) {
        auto& notes = group->second;
        size_ -= std::erase_if(notes, [](Note const& note) {
            return !ProxyResolution::waitsWith(*note.holder, note.end, note.proxy);
        });
        group = notes.empty() ? notes_.erase(group) : std::next(group);
    }
}

}  // namespace qz::zero
