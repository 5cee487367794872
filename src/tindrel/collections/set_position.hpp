// A position in a set: an iterator of a counted standard set, which notices when the set changes.
#pragma once

#include <tindrel/collections/counted.hpp>

#include <iterator>

namespace qz::zero {

/// A forward iterator that answers its entry by value, so that what a walk has read stays readable
/// whatever the walk's body does to the set. Once the set has changed since the position was
/// taken, or has gone away, stepping or reading raises "CollectionChangedWhileWalked" without
/// touching the entry, which may be gone; comparing stays safe.
template <class Entries>
class SetPosition {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = typename Entries::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = value_type;
    using pointer = EntryPointer<value_type>;

    SetPosition() = default;
    SetPosition(Entries const& entries, typename Entries::const_iterator at) noexcept
        : walk_(entries), at_(at) {}

    /// Whether this is a position in `entries` that no change has overtaken.
    bool isCurrentIn(Entries const& entries) const noexcept { return walk_.isCurrentIn(entries); }
    /// The position in the standard set, unchecked.
    typename Entries::const_iterator base() const noexcept { return at_; }

    reference operator*() const {
        walk_.checkCurrent();
        return *at_;
    }
    pointer operator->() const { return {**this}; }
    SetPosition& operator++() {
        walk_.checkCurrent();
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
    Walk<Entries> walk_;
    typename Entries::const_iterator at_;
};

}  // namespace qz::zero
