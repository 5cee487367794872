// A position in a sequence: a random-access iterator made of the sequence and an index.
#pragma once

#include <compare>
#include <cstddef>
#include <iterator>

namespace qz::zero {

/// Reading an entry goes through `Sequence::entryAt`, which checks the index and may resolve a
/// proxy. Entries are changed through the sequence, never through a position.
template <class Sequence, class Entry>
class SequencePosition {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = Entry const*;
    using reference = Entry const&;

    SequencePosition() = default;
    SequencePosition(Sequence const& sequence, std::size_t index) noexcept
        : sequence_(&sequence), index_(index) {}

    /// The number of entries before the position; beyond any size if it is another sequence's.
    std::size_t indexIn(Sequence const& sequence) const noexcept {
        return &sequence == sequence_ ? index_ : static_cast<std::size_t>(-1);
    }

    reference operator*() const { return sequence_->entryAt(index_); }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type n) const { return *(*this + n); }

    SequencePosition& operator+=(difference_type n) noexcept {
        index_ += static_cast<std::size_t>(n);
        return *this;
    }
    SequencePosition& operator-=(difference_type n) noexcept { return *this += -n; }
    SequencePosition& operator++() noexcept { return *this += 1; }
    SequencePosition& operator--() noexcept { return *this -= 1; }
    SequencePosition operator++(int) noexcept { return ++*this - 1; }
    SequencePosition operator--(int) noexcept { return --*this + 1; }

    friend SequencePosition operator+(SequencePosition p, difference_type n) noexcept {
        return p += n;
    }
    friend SequencePosition operator+(difference_type n, SequencePosition p) noexcept {
        return p += n;
    }
    friend SequencePosition operator-(SequencePosition p, difference_type n) noexcept {
        return p -= n;
    }
    friend difference_type operator-(SequencePosition a, SequencePosition b) noexcept {
        return static_cast<difference_type>(a.index_ - b.index_);
    }
    auto operator<=>(SequencePosition const&) const = default;

private:
    Sequence const* sequence_ = nullptr;
    std::size_t index_ = 0;
};

}  // namespace qz::zero
