// A standard container that its positions watch, and the list through which it tells them that
// they have gone stale.
//
// A change may free the entry under a position, move every entry to a new place, or shift the
// entries along, and the collection may go away with its owner, so a position taken before either
// must not be followed. Each change, and the collection's end, takes every position out of the
// collection's list; a position that is out of the list is stale, and raises when it is followed.
// Every position of every collection goes by this, here.
#pragma once

#include <platform/qz0/report.hpp>

#include <cstddef>
#include <utility>

namespace qz::zero {

class PositionList;

/// A position's link in the list of its collection. The links are `mutable`: a copy links itself
/// in beside a position that may be `const`, and a change unlinks every position, `const` or not;
/// being linked is the only thing that the collection writes into a position.
class PositionLink {
public:
    PositionLink() noexcept = default;
    /// Linked into `list`, of the collection `source`.
    PositionLink(PositionList& list, void const* source) noexcept;
    PositionLink(PositionLink const& other) noexcept : source_(other.source_) { linkBeside(other); }
    PositionLink& operator=(PositionLink const& other) noexcept {
        if (this != &other) {
            unlink();
            source_ = other.source_;
            linkBeside(other);
        }
        return *this;
    }
    ~PositionLink() { unlink(); }

    /// Raises "CollectionChangedWhileWalked" once the collection has changed since the position was
    /// taken, or has gone away.
    void checkCurrent() const {
        if (!previous_) [[unlikely]]
            reportException(qz0::messages::CollectionChangedWhileWalked());
    }
    /// Whether no change has overtaken the position.
    bool isCurrent() const noexcept { return previous_ != nullptr; }
    /// Whether this is a position of `source` that no change has overtaken.
    bool isCurrentIn(void const* source) const noexcept { return isCurrent() && source_ == source; }
    /// The collection, to be followed only once `checkCurrent` has passed.
    template <class Source>
    Source const& source() const noexcept {
        return *static_cast<Source const*>(source_);
    }
    /// Raises "InvalidValue" unless both are positions of one collection, or both of none. A stale
    /// position still knows its collection, which it only compares.
    static void checkSameCollection(PositionLink const& a, PositionLink const& b) {
        if (a.source_ != b.source_) [[unlikely]]
            reportException(qz0::messages::InvalidValue());
    }

private:
    friend class PositionList;

    void linkBeside(PositionLink const& other) noexcept {
        if (!other.previous_) return;
        previous_ = &other.next_;
        next_ = other.next_;
        if (next_) next_->previous_ = &next_;
        other.next_ = this;
    }
    void unlink() const noexcept {
        if (!previous_) return;
        *previous_ = next_;
        if (next_) next_->previous_ = previous_;
        previous_ = nullptr;
        next_ = nullptr;
    }

    /// Null when this is the last.
    mutable PositionLink* next_ = nullptr;
    /// The previous link's `next_`, or the list's head; null once this is stale.
    mutable PositionLink** previous_ = nullptr;
    void const* source_ = nullptr;
};

/// The current positions of one collection, linked through themselves. Linking allocates nothing
/// and counts nothing atomically: a collection and its positions belong to the thread of their
/// model.
class PositionList {
public:
    PositionList() noexcept = default;
    PositionList(PositionList const&) = delete;
    PositionList& operator=(PositionList const&) = delete;
    ~PositionList() { leaveAll(); }

    /// Each position taken so far is stale from now on. With no position, a load and a branch.
    void leaveAll() noexcept {
        while (first_) first_->unlink();
    }

private:
    friend class PositionLink;

    PositionLink* first_ = nullptr;
};

inline PositionLink::PositionLink(PositionList& list, void const* source) noexcept
    : next_(list.first_), previous_(&list.first_), source_(source) {
    if (next_) next_->previous_ = &next_;
    *previous_ = this;
}

/// Reading is the container's own. Every change goes through `edit`, which leaves the positions
/// taken before it stale, so a change that an abandoned transaction takes back does too.
template <class Container>
class Watched {
public:
    using value_type = typename Container::value_type;
    using const_iterator = typename Container::const_iterator;

    // A new container has no positions yet, whatever it is made from; one that is moved from
    // leaves its own.
    Watched() = default;
    Watched(Watched const& other) : entries_(other.entries_) {}
    Watched(Watched&& other) noexcept : entries_(std::move(other.edit())) {}
    Watched& operator=(Watched const&) = delete;
    Watched& operator=(Watched&&) = delete;
    ~Watched() = default;

    /// The list of the positions that walk these entries.
    PositionList& positions() const noexcept { return positions_; }

    /// The entries, to be changed.
    Container& edit() noexcept {
        positions_.leaveAll();
        return entries_;
    }
    /// The entries, for a change that leaves each of them where it stands and meaning what it
    /// meant: a proxy that gives way to its element, or room reserved in a vector.
    Container& editInPlace() noexcept { return entries_; }
    /// Takes the entries of `other` and answers the old ones. The positions stay with this
    /// container, and stale, so that undoing the exchange leaves them stale too.
    Container exchange(Watched other) noexcept { return exchange(std::move(other.entries_)); }
    Container exchange(Container entries) noexcept {
        return std::exchange(edit(), std::move(entries));
    }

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
    mutable PositionList positions_;
};

/// The entries of a plain container, to be changed; of a watched one, leaving its positions stale.
template <class Container>
Container& edit(Container& entries) noexcept {
    return entries;
}
template <class Container>
Container& edit(Watched<Container>& entries) noexcept {
    return entries.edit();
}

/// What a position answers for `->`: its entry, which it answers by value.
template <class T>
struct EntryPointer {
    T entry;
    T const* operator->() const noexcept { return &entry; }
};

/// The types that every position declares. A position answers its entry by value, so it meets
/// only the newer iterator concepts; it still names the older categories, as `std::vector<bool>`'s
/// positions do, so that a range of positions copies into a vector in one allocation.
template <class Category, class T>
struct PositionTypes {
    using iterator_category = Category;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = T;
    using pointer = EntryPointer<T>;
};

}  // namespace qz::zero
