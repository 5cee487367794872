// A standard container that counts the changes to its entries, and what a position keeps of the
// collection that it walks, so that it notices those changes.
//
// A change may free the entry under a position, move every entry to a new place, or shift the
// entries along, so a position taken before it must not be followed. Every position of every
// collection checks the count in the same way, here.
#pragma once

#include <platform/qz0/model_element.hpp>
#include <platform/qz0/report.hpp>

#include <cstdint>
#include <utility>

namespace qz::zero {

/// Reading is the container's own. Every change goes through `edit`, which counts it, so a change
/// that an abandoned transaction takes back counts too.
template <class Container>
class Counted {
public:
    using Entries = Container;
    using value_type = typename Container::value_type;
    using const_iterator = typename Container::const_iterator;

    Counted() = default;
    Counted(Container entries) : entries_(std::move(entries)) {}  // NOLINT(*-explicit-*)
    Counted(Counted const& other) : entries_(other.entries_) {}
    Counted(Counted&& other) noexcept : entries_(std::move(other.entries_)) {}
    Counted& operator=(Counted const&) = delete;
    Counted& operator=(Counted&&) = delete;
    ~Counted() = default;

    std::uint64_t changes() const noexcept { return changes_; }

    /// The entries, to be changed.
    Container& edit() noexcept {
        ++changes_;
        return entries_;
    }
    /// The entries, for a change that leaves each of them where it stands and meaning what it
    /// meant: a proxy that gives way to its element, or room reserved in a vector.
    Container& editInPlace() noexcept { return entries_; }
    /// Takes the entries of `other` and answers the old ones. The count stays with this container,
    /// so it never comes back to one that a position has seen, and it stays out of the undo step.
    Container exchange(Counted other) noexcept { return exchange(std::move(other.entries_)); }
    Container exchange(Container entries) noexcept {
        return std::exchange(edit(), std::move(entries));
    }

    Container const& entries() const noexcept { return entries_; }
    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    std::size_t size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }
    template <class Key>
    const_iterator find(Key const& key) const {
        return entries_.find(key);
    }
    decltype(auto) operator[](std::size_t index) const noexcept { return entries_[index]; }
    decltype(auto) back() const noexcept { return entries_.back(); }
    auto const* data() const noexcept { return entries_.data(); }

private:
    Container entries_;
    std::uint64_t changes_ = 0;
};

/// The entries of a plain container, to be changed; of a counted one, counting the change.
template <class Container>
Container& edit(Container& entries) noexcept {
    return entries;
}
template <class Container>
Container& edit(Counted<Container>& entries) noexcept {
    return entries.edit();
}

/// What a position keeps of the collection that it walks: the count of changes that it saw, and
/// the collection's owner, whose object holds the collection and so must outlive the walk. A
/// collection that has no owner, or stands apart from it, is its holder's to keep alive.
///
/// `Source` is whatever answers `changes()`: the counted entries, or the collection.
template <class Source>
class Walk {
public:
    Walk() = default;
    Walk(Source const& source, ModelElement owner) noexcept
        : source_(&source), seen_(source.changes()), owner_(std::move(owner)) {}

    Source const* source() const noexcept { return source_; }
    /// Whether this walks `source`, and no change has overtaken it.
    bool isCurrentIn(Source const& source) const noexcept {
        return &source == source_ && seen_ == source.changes();
    }
    /// Raises "CollectionChangedWhileWalked" once the collection has changed since the walk began.
    void checkCurrent() const {
        if (seen_ != source_->changes()) [[unlikely]] {
            reportException(qz0::messages::CollectionChangedWhileWalked());
        }
    }

private:
    Source const* source_ = nullptr;
    std::uint64_t seen_ = 0;
    ModelElement owner_;
};

/// What a position answers for `->`: its entry, which it answers by value.
template <class T>
struct EntryPointer {
    T entry;
    T const* operator->() const noexcept { return &entry; }
};

}  // namespace qz::zero
