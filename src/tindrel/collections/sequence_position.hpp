// A position in a sequence: a random-access iterator made of the sequence and an index, which
// notices when the sequence changes.
#pragma once

#include <tindrel/collections/counted.hpp>

#include <compare>
#include <cstddef>
#include <iterator>

namespace qz::zero {

/// Answers its entry by value, through `Sequence::entryAt`, which checks the index and may resolve
/// a proxy in place. Once the sequence has changed since the position was taken, or has gone away,
/// stepping or reading raises "CollectionChangedWhileWalked", and the sequence's members take it
/// for no position of theirs. Entries are changed through the sequence, never through a position.
template <class Sequence, class Entry>
class SequencePosition {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using reference = Entry;
    using pointer = EntryPointer<Entry>;

    SequencePosition() = default;
    SequencePosition(Sequence const& sequence, std::size_t index) noexcept
        : walk_(sequence), index_(index) {}

    /// The number of entries before the position; beyond any size if it is stale or another
    /// sequence's.
    std::size_t indexIn(Sequence const& sequence) const noexcept {
        return walk_.isCurrentIn(sequence) ? index_ : static_cast<std::size_t>(-1);
    }

    reference operator*() const {
        walk_.checkCurrent();
        return walk_.source()->entryAt(index_);
    }
    pointer operator->() const { return {**this}; }
    reference operator[](difference_type n) const { return *(*this + n); }

    SequencePosition& operator+=(difference_type n) {
        walk_.checkCurrent();
        index_ += static_cast<std::size_t>(n);
        return *this;
    }
    SequencePosition& operator-=(difference_type n) { return *this += -n; }
    SequencePosition& operator++() { return *this += 1; }
    SequencePosition& operator--() { return *this -= 1; }
    SequencePosition operator++(int) {
        auto const before = *this;
        ++*this;
        return before;
    }
    SequencePosition operator--(int) {
        auto const before = *this;
        --*this;
        return before;
    }

    friend SequencePosition operator+(SequencePosition p, difference_type n) { return p += n; }
    friend SequencePosition operator+(difference_type n, SequencePosition p) { return p += n; }
    friend SequencePosition operator-(SequencePosition p, difference_type n) { return p -= n; }
    friend difference_type operator-(SequencePosition const& a,
                                     SequencePosition const& b) noexcept {
        return static_cast<difference_type>(a.index_ - b.index_);
    }
    friend bool operator==(SequencePosition const& a, SequencePosition const& b) noexcept {
        return a.index_ == b.index_;
    }
    friend auto operator<=>(SequencePosition const& a, SequencePosition const& b) noexcept {
        return a.index_ <=> b.index_;
    }

private:
    Walk<Sequence> walk_;
    std::size_t index_ = 0;
};

}  // namespace qz::zero
