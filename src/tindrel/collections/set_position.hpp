// A position in a set of elements, which notices when the set has changed since it was taken.
//
// A change to a hash set may free the node of a position or move every node to new buckets, so a
// position taken before it must not be followed. The set counts its changes, and a position
// compares the count that it saw with the set's before each step and each read.
#pragma once

#include <platform/qz0/report.hpp>

#include <cstdint>
#include <iterator>
#include <unordered_set>
#include <utility>

namespace qz::zero {

/// A hash set that counts the changes to its entries. Its only changing members are those that the
/// collections and their undo steps use, so a change that is taken back counts as one too.
template <class T>
class CountedSet {
public:
    using Entries = std::unordered_set<T>;
    using value_type = T;
    using const_iterator = typename Entries::const_iterator;
    using node_type = typename Entries::node_type;

    CountedSet() = default;
    CountedSet(CountedSet const&) = default;
    CountedSet(CountedSet&&) noexcept = default;
    CountedSet& operator=(CountedSet const&) = delete;
    CountedSet& operator=(CountedSet&&) = delete;
    ~CountedSet() = default;

    /// Takes the entries of `other` and answers the old ones. The count stays with this set, so it
    /// never comes back to one that a position has seen, and it stays out of the undo step.
    Entries exchange(CountedSet other) noexcept { return exchange(std::move(other.entries_)); }
    Entries exchange(Entries entries) noexcept {
        ++changes_;
        return std::exchange(entries_, std::move(entries));
    }

    std::uint64_t changes() const noexcept { return changes_; }

    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    const_iterator find(T const& entry) const { return entries_.find(entry); }
    std::size_t size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }

    /// An entry that is there already changes nothing, not even the buckets.
    std::pair<const_iterator, bool> insert(T entry) {
        auto const result = entries_.insert(std::move(entry));
        changes_ += result.second ? 1 : 0;
        return result;
    }
    void insert(node_type&& node) {
        ++changes_;
        entries_.insert(std::move(node));
    }
    node_type extract(const_iterator position) {
        ++changes_;
        return entries_.extract(position);
    }
    node_type extract(T const& entry) {
        ++changes_;
        return entries_.extract(entry);
    }

private:
    Entries entries_;
    std::uint64_t changes_ = 0;
};

/// A forward iterator over a `CountedSet`. Once the set has changed since the position was taken,
/// stepping or reading raises "SetChangedWhileWalked" without touching the entry, which may be
/// gone; comparing stays safe.
template <class T>
class SetPosition {
public:
    using Entries = CountedSet<T>;
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = T const*;
    using reference = T const&;

    SetPosition() = default;
    SetPosition(Entries const& entries, typename Entries::const_iterator at) noexcept
        : entries_(&entries), at_(at), seen_(entries.changes()) {}

    /// Whether this is a position in `entries` that no change has overtaken.
    bool isCurrentIn(Entries const& entries) const noexcept {
        return &entries == entries_ && seen_ == entries.changes();
    }
    /// The position in the standard set, unchecked.
    typename Entries::const_iterator base() const noexcept { return at_; }

    reference operator*() const {
        checkCurrent();
        return *at_;
    }
    pointer operator->() const { return &**this; }
    SetPosition& operator++() {
        checkCurrent();
        ++at_;
        return *this;
    }
    SetPosition operator++(int) {
        auto const before = *this;
        ++*this;
        return before;
    }
    friend bool operator==(SetPosition const& a, SetPosition const& b) noexcept {
        return a.at_ == b.at_;
    }

private:
    void checkCurrent() const {
        if (seen_ != entries_->changes()) [[unlikely]] {
            reportException(qz0::messages::SetChangedWhileWalked());
        }
    }

    Entries const* entries_ = nullptr;
    typename Entries::const_iterator at_;
    std::uint64_t seen_ = 0;
};

}  // namespace qz::zero
