// A position in a set: an iterator of a watched standard set.
#pragma once

#include <tindrel/collections/watched.hpp>

#include <iterator>

namespace qz::zero {

/// A forward iterator. Reading or stepping at the end raises "InvalidValue".
template <class Entries>
class SetPosition : public PositionTypes<std::forward_iterator_tag, typename Entries::value_type> {
public:
    using typename SetPosition::PositionTypes::pointer;
    using typename SetPosition::PositionTypes::reference;

    SetPosition() = default;
    SetPosition(Entries const& entries, typename Entries::const_iterator at) noexcept
        : link_(entries.positions(), &entries), at_(at), atEnd_(at == entries.end()) {}

    /// Whether this is a position in `entries` that no change has overtaken.
    bool isCurrentIn(Entries const& entries) const noexcept { return link_.isCurrentIn(&entries); }
    /// The position in the standard set, unchecked.
    typename Entries::const_iterator base() const noexcept { return at_; }

    reference operator*() const {
        checkAtAnEntry();
        return *at_;
    }
    pointer operator->() const { return {**this}; }
    SetPosition& operator++() {
        checkAtAnEntry();
        atEnd_ = ++at_ == link_.source<Entries>().end();
        return *this;
    }
    SetPosition operator++(int) {
        auto const before = *this;
        ++*this;
        return before;
    }
    /// A stale position's node may have been freed and taken by a new entry, so it is compared only
    /// by whether it was at the end: `e` in `for (auto i = s.begin(), e = s.end(); i != e;)
    /// i = s.eraseElement(i);` goes stale at the first erase and still ends the loop.
    friend bool operator==(SetPosition const& a, SetPosition const& b) {
        PositionLink::checkSameCollection(a.link_, b.link_);
        if (a.link_.isCurrent() && b.link_.isCurrent()) return a.at_ == b.at_;
        return &a == &b || (a.atEnd_ && b.atEnd_);
    }

private:
    void checkAtAnEntry() const {
        link_.checkCurrent();
        if (at_ == link_.source<Entries>().end()) [[unlikely]] {
            reportException(qz0::messages::InvalidValue());
        }
    }

    PositionLink link_;
    typename Entries::const_iterator at_;
    bool atEnd_ = true;
};

}  // namespace qz::zero
