// What the seeded random work of these tests shares: elements known by number, reached through
// reflection, and how much work a run does.
#pragma once

#include <tindrel/model.hpp>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace random_work {

using Id = std::uint64_t;  // 0 for no element

/// The uuid of the element numbered `id`: the number fills its first half.
inline jxboost::uuids::uuid uuidOf(Id id) {
    return std::bit_cast<jxboost::uuids::uuid>(std::array<Id, 2>{id, 0});
}

/// The number of an element, or of what a proxy stands for; 0 for none.
inline Id idOf(qz::zero::ModelElement const& element) {
    return element.isEmpty() ? 0 : std::bit_cast<std::array<Id, 2>>(element->getUuid())[0];
}

inline qz::zero::ReferenceCollection& collectionOf(
    qz::zero::ModelElement const& owner, qz::zero::meta::Property const& relation,
    qz::zero::ModelElement::Impl::Tag tag = qz::zero::ModelElement::Impl::Tag::PUBLIC_ACCESS) {
    return owner->getPropertyValue(relation, tag).getValue<qz::zero::ReferenceCollection&>();
}

/// An element of such a relation is in at most one of its collections, and leaves it when
/// destroyed.
inline bool isExclusive(qz::zero::meta::Property const& relation) {
    return relation->isContainment() || relation->getOpposite();
}

/// A size of the run: the environment's `TINDREL_RANDOM_WORK_SEEDS` or `TINDREL_RANDOM_WORK_STEPS`
/// when set to a number, else what a run in CI does.
inline unsigned sizeOfRun(char const* variable, unsigned fallback) {
    char const* const text = std::getenv(variable);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    auto const number = std::strtoul(text, &end, 10);
    return *end == '\0' ? unsigned(number) : fallback;
}

inline unsigned seeds(unsigned fallback) {
    return sizeOfRun("TINDREL_RANDOM_WORK_SEEDS", fallback);
}
inline unsigned steps(unsigned fallback) {
    return sizeOfRun("TINDREL_RANDOM_WORK_STEPS", fallback);
}

}  // namespace random_work
