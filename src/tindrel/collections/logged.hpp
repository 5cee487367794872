// The changes that collections make to their standard containers, each with its undo step.
//
// A container may be watched: its change and the undoing both leave its positions stale. No step
// allocates when it is undone. A step owns what was removed, and by the time it runs every later
// change has been undone, so the container has the room that it had then.
#pragma once

#include <platform/qz0/collection.hpp>
#include <tindrel/collections/watched.hpp>

#include <iterator>
#include <vector>

namespace qz::zero::logged {

using Collection = AbstractOwnedCollection const;

/// Replaces a whole container, or any other field. A container with an `exchange` of its entries
/// keeps the rest of itself, which then stays out of the undo step.
template <class T, class Value = T>
void assign(Collection& collection, T& field, Value value) {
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

template <class Entries, class T>
void insertAt(Collection& collection, Entries& entries, std::size_t index, T entry) {
    auto& vector = edit(entries);
    vector.insert(iteratorAt(vector, index), std::move(entry));
    collection.recordUndo([&entries, index]() noexcept {
        auto& vector = edit(entries);
        vector.erase(iteratorAt(vector, index));
    });
}

/// In a watched vector, give `entries.editInPlace()` for a change that leaves the entry meaning
/// what it meant.
template <class Entries>
void assignAt(Collection& collection, Entries& entries, std::size_t index,
              typename Entries::value_type entry) {
    collection.recordUndo(
        [&entries, index,
         old = std::exchange(edit(entries)[index], std::move(entry))]() mutable noexcept {
            edit(entries)[index] = std::move(old);
        });
}

template <class Entries>
void exchange(Collection& collection, Entries& entries, std::size_t a, std::size_t b) {
    auto swap = [&entries, a, b]() noexcept {
        auto& vector = edit(entries);
        std::swap(vector[a], vector[b]);
    };
    swap();
    collection.recordUndo(swap);
}

template <class Entries>
void eraseRange(Collection& collection, Entries& entries, std::size_t first, std::size_t last) {
    auto& vector = edit(entries);
    auto const from = iteratorAt(vector, first), to = iteratorAt(vector, last);
    std::vector erased(std::move_iterator{from}, std::move_iterator{to});
    vector.erase(from, to);
    collection.recordUndo([&entries, first, erased = std::move(erased)]() mutable noexcept {
        auto& vector = edit(entries);
        vector.insert(iteratorAt(vector, first), std::move_iterator{erased.begin()},
                      std::move_iterator{erased.end()});
    });
}

// Sets and maps, whose entries stay where they are

/// The position of the entry, and whether it is new. An entry that is there already changes
/// nothing, so it leaves the positions current.
template <class Entries>
auto insert(Collection& collection, Entries& entries, typename Entries::value_type added)
    -> std::pair<typename Entries::const_iterator, bool> {
    auto const& key = [&]() -> auto const& {
        if constexpr (requires { added.first; }) {
            return added.first;
        } else {
            return added;
        }
    }
    ();
    if (auto const held = entries.find(key); held != entries.end()) return {held, false};
    auto const at = edit(entries).insert(std::move(added)).first;
    collection.recordUndo([&entries, &entry = *at]() noexcept {
        if constexpr (requires { entry.first; }) {
            edit(entries).extract(entry.first);
        } else {
            edit(entries).extract(entry);
        }
    });
    return {at, true};
}

/// The position after the erased entry.
template <class Entries>
auto erase(Collection& collection, Entries& entries, typename Entries::const_iterator position) {
    auto const next = std::next(position);
    collection.recordUndo([&entries, node = edit(entries).extract(position)]() mutable noexcept {
        edit(entries).insert(std::move(node));
    });
    return next;
}

}  // namespace qz::zero::logged
