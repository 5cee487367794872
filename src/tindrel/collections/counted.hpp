// A standard container that counts the changes to its entries, and what a position keeps of the
// collection that it walks, so that it notices those changes and the collection's end.
//
// A change may free the entry under a position, move every entry to a new place, or shift the
// entries along, and the collection may go away with its owner, so a position taken before must
// not be followed. Every position of every collection checks in the same way, here.
#pragma once

#include <platform/qz0/report.hpp>

#include <cstdint>
#include <utility>

namespace qz::zero {

class Walks;

/// A position's link in the list of the positions that walk one collection. It holds what it walks
/// until the collection goes away, and then nothing.
class WalkLink {
public:
    WalkLink(WalkLink const&) = delete;
    WalkLink& operator=(WalkLink const&) = delete;

protected:
    WalkLink() noexcept = default;
    ~WalkLink() { detach(); }

    /// Links this, walking `walked`, into the list of `walks`.
    void attach(Walks& walks, void const* walked) noexcept;
    /// Links this beside `other`, walking what it walks.
    void attachBeside(WalkLink const& other) noexcept {
        walked_ = other.walked_;
        if (!walked_) return;
        prev_ = const_cast<WalkLink*>(&other);
        next_ = other.next_;
        prev_->next_ = next_->prev_ = this;
    }
    void detach() noexcept {
        prev_->next_ = next_;
        next_->prev_ = prev_;
        prev_ = next_ = this;
        walked_ = nullptr;
    }

    void const* walked() const noexcept { return walked_; }

private:
    friend class Walks;

    WalkLink* prev_ = this;
    WalkLink* next_ = this;
    void const* walked_ = nullptr;
};

/// The positions that walk one collection, linked through themselves, so that the collection can
/// tell each of them when it goes away. Linking allocates nothing and counts nothing atomically: a
/// collection and its positions belong to the thread of their model.
class Walks : WalkLink {
public:
    Walks() noexcept = default;
    Walks(Walks const&) = delete;
    Walks& operator=(Walks const&) = delete;
    /// Each position that is left walks nothing from now on.
    ~Walks() {
        while (next_ != this) next_->detach();
    }

private:
    friend class WalkLink;
};

inline void WalkLink::attach(Walks& walks, void const* walked) noexcept {
    WalkLink& head = walks;
    walked_ = walked;
    prev_ = &head;
    next_ = head.next_;
    prev_->next_ = next_->prev_ = this;
}

/// Reading is the container's own. Every change goes through `edit`, which counts it, so a change
/// that an abandoned transaction takes back counts too.
template <class Container>
class Counted {
public:
    using value_type = typename Container::value_type;
    using const_iterator = typename Container::const_iterator;

    // A new container has no positions yet, whatever it is made from.
    Counted() = default;
    Counted(Container entries) : entries_(std::move(entries)) {}  // NOLINT(*-explicit-*)
    Counted(Counted const& other) : entries_(other.entries_) {}
    Counted(Counted&& other) noexcept : entries_(std::move(other.entries_)) {}
    Counted& operator=(Counted const&) = delete;
    Counted& operator=(Counted&&) = delete;
    ~Counted() = default;

    std::uint64_t changes() const noexcept { return changes_; }
    /// The positions that walk these entries.
    Walks& walks() const noexcept { return walks_; }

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
    mutable Walks walks_;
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
/// a link through which the collection tells it that it has gone away.
///
/// `Source` answers `changes()` and `walks()`: the counted entries, or the collection.
template <class Source>
class Walk : WalkLink {
public:
    Walk() = default;
    explicit Walk(Source const& source) noexcept : seen_(source.changes()) {
        attach(source.walks(), &source);
    }
    Walk(Walk const& other) noexcept : seen_(other.seen_) { attachBeside(other); }
    Walk& operator=(Walk const& other) noexcept {
        if (this != &other) {
            detach();
            seen_ = other.seen_;
            attachBeside(other);
        }
        return *this;
    }
    ~Walk() = default;

    /// Null once the collection has gone away.
    Source const* source() const noexcept { return static_cast<Source const*>(walked()); }
    /// Whether this walks `source`, and no change has overtaken it.
    bool isCurrentIn(Source const& source) const noexcept {
        return walked() == &source && seen_ == source.changes();
    }
    /// Raises "CollectionChangedWhileWalked" once the collection has changed since the walk began,
    /// or has gone away.
    void checkCurrent() const {
        auto const* walked = source();
        if (!walked || seen_ != walked->changes()) [[unlikely]] {
            reportException(qz0::messages::CollectionChangedWhileWalked());
        }
    }

private:
    std::uint64_t seen_ = 0;
};

/// What a position answers for `->`: its entry, which it answers by value. Positions still name
/// the older forward and random-access categories, as `std::vector<bool>`'s do, so that a range of
/// them copies into a vector in one allocation.
template <class T>
struct EntryPointer {
    T entry;
    T const* operator->() const noexcept { return &entry; }
};

}  // namespace qz::zero
