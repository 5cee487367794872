// A position in a sequence: a random-access iterator made of the sequence and an index.
#pragma once

#include <tindrel/collections/watched.hpp>

#include <compare>
#include <cstddef>
#include <iterator>

namespace qz::zero {

/// Answers its entry through `Sequence::entryAt`, which raises "InvalidValue" for an index out of
/// range and may resolve a proxy in place. The sequence's members take a stale position for no
/// position of theirs. Entries are changed through the sequence, never through a position.
template <class Sequence, class Entry>
class SequencePosition : public PositionTypes<std::random_access_iterator_tag, Entry> {
public:
    using typename SequencePosition::PositionTypes::difference_type;
    using typename SequencePosition::PositionTypes::pointer;
    using typename SequencePosition::PositionTypes::reference;

    SequencePosition() = default;
    /// `entries` are the sequence's own, whose list the position joins.
    template <class Entries>
    SequencePosition(Sequence const& sequence, Entries const& entries, std::size_t index) noexcept
        : link_(entries.positions(), &sequence), index_(index) {}

    /// The number of entries before the position; beyond any size if it is stale or another
    /// sequence's.
    std::size_t indexIn(Sequence const& sequence) const noexcept {
        return link_.isCurrentIn(&sequence) ? index_ : static_cast<std::size_t>(-1);
    }

    reference operator*() const {
        link_.checkCurrent();
        return link_.source<Sequence>().entryAt(index_);
    }
    pointer operator->() const { return {**this}; }
    reference operator[](difference_type n) const { return *(*this + n); }

    SequencePosition& operator+=(difference_type n) {
        link_.checkCurrent();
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
    friend difference_type operator-(SequencePosition const& a, SequencePosition const& b) {
        PositionLink::checkSameCollection(a.link_, b.link_);
        return static_cast<difference_type>(a.index_ - b.index_);
    }
    friend bool operator==(SequencePosition const& a, SequencePosition const& b) {
        PositionLink::checkSameCollection(a.link_, b.link_);
        return a.index_ == b.index_;
    }
    friend auto operator<=>(SequencePosition const& a, SequencePosition const& b) {
        PositionLink::checkSameCollection(a.link_, b.link_);
        return a.index_ <=> b.index_;
    }

private:
    PositionLink link_;
    std::size_t index_ = 0;
};

}  // namespace qz::zero
