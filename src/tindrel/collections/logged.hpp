// The changes that collections make to their standard containers, each with its undo step.
//
// No step allocates when it is undone. A step owns what was removed, and by the time it runs every
// later change has been undone, so the container has the room that it had then.
#pragma once

#include <platform/qz0/collection.hpp>

#include <iterator>
#include <vector>

namespace qz::zero::logged {

using Collection = AbstractOwnedCollection const;

/// Replaces a whole container, or any other field. A container with an `exchange` of its entries
/// keeps the rest of itself, which then stays out of the undo step.
template <class T>
void assign(Collection& collection, T& field, std::type_identity_t<T> value) {
    if constexpr (requires { field.exchange(std::move(value)); }) {
        collection.recordUndo([&field, old = field.exchange(std::move(value))]() mutable noexcept {
            field.exchange(std::move(old));
        });
    } else {
        collection.recordUndo(assignUndoably(field, std::move(value)));
    }
}

// Vectors

template <class T>
auto iteratorAt(std::vector<T>& entries, std::size_t index) noexcept {
    return entries.begin() + static_cast<std::ptrdiff_t>(index);
}

template <class T>
void insertAt(Collection& collection, std::vector<T>& entries, std::size_t index, T entry) {
    entries.insert(iteratorAt(entries, index), std::move(entry));
    collection.recordUndo(
        [&entries, index]() noexcept { entries.erase(iteratorAt(entries, index)); });
}

template <class T>
void assignAt(Collection& collection, std::vector<T>& entries, std::size_t index, T entry) {
    collection.recordUndo(
        [&entries, index,
         old = std::exchange(entries[index], std::move(entry))]() mutable noexcept {
            entries[index] = std::move(old);
        });
}

template <class T>
void exchange(Collection& collection, std::vector<T>& entries, std::size_t a, std::size_t b) {
    auto swap = [&entries, a, b]() noexcept { std::swap(entries[a], entries[b]); };
    swap();
    collection.recordUndo(swap);
}

template <class T>
void eraseRange(Collection& collection, std::vector<T>& entries, std::size_t first,
                std::size_t last) {
    auto const from = iteratorAt(entries, first), to = iteratorAt(entries, last);
    std::vector<T> erased(std::move_iterator{from}, std::move_iterator{to});
    entries.erase(from, to);
    collection.recordUndo([&entries, first, erased = std::move(erased)]() mutable noexcept {
        entries.insert(iteratorAt(entries, first), std::move_iterator{erased.begin()},
                       std::move_iterator{erased.end()});
    });
}

// Sets and maps, whose entries stay where they are

/// The position of the entry, and whether it is new.
template <class Container>
auto insert(Collection& collection, Container& entries, typename Container::value_type added) {
    auto const result = entries.insert(std::move(added));
    if (result.second) {
        collection.recordUndo([&entries, &entry = *result.first]() noexcept {
            if constexpr (requires { typename Container::mapped_type; }) {
                entries.extract(entry.first);
            } else {
                entries.extract(entry);
            }
        });
    }
    return result;
}

/// The position after the erased entry.
template <class Container>
auto erase(Collection& collection, Container& entries,
           typename Container::const_iterator position) {
    auto const next = std::next(position);
    collection.recordUndo([&entries, node = entries.extract(position)]() mutable noexcept {
        entries.insert(std::move(node));
    });
    return next;
}

}  // namespace qz::zero::logged
