/*
 * Holds the values of many-valued enumeration properties, as sequences or sets, and compiles the
 * members for two enumerations at the end. The generic members unpack a `Value` to the
 * enumeration, then call the typed ones or make the change themselves. A modification is a
 * `logged` call run inside `change`; checks of kind and index come before it, so a refused call
 * raises with the contents untouched. Positions go stale with a change, so `insert` and `erase`
 * answer a new one built from the index.
 */
#include <tindrel/collections/primitive_collections.hpp>

#include <platform/qz0/meta/registry.hpp>
#include <platform/qz0/meta/typed_element.hpp>
#include <tindrel/collections/logged.hpp>

#include <algorithm>

namespace qz::zero {

template <class E, class Container>
meta::Type PrimitiveCollection<E, Container>::getCollectionType() const {
    return meta::MetaRegistry::getInstance().getType(EnumTraits<E>::qualifiedName);
}

// The cast is unchecked, so `checkSameKind` has to come first.
template <class E, class Container>
void PrimitiveCollection<E, Container>::copyContents(AbstractOwnedCollection const& other) {
    checkSameKind(other);
    auto const& source = static_cast<PrimitiveCollection const&>(other);
    change([&] { logged::assign(*this, values_, source.values_); });
}

template <class E, class Container>
void PrimitiveCollection<E, Container>::clear() {
    change([&] { logged::assign(*this, values_, {}); });
}

template <class E, class Container>
std::vector<Value> PrimitiveCollection<E, Container>::getAllValues() const {
    std::vector<Value> values;
    // Without a type no value can be wrapped, and the result is then empty even where `size` is
    // not zero.
    if (auto const type = getCollectionType()) {
        for (auto const value : values_) values.push_back(Value::create(type, value));
    }
    return values;
}

// Sequences

template <class E>
PrimitiveSequence<E>::PrimitiveSequence(ModelElement::Impl* owner, bool unique,
                                        meta::Property const& property)
    : PrimitiveCollection<E, std::vector<E>>(owner, property), unique_(unique) {}

template <class E>
E const& PrimitiveSequence<E>::entryAt(std::size_t index) const {
    this->checkIndex(index, this->size());
    return this->values_[index];
}

template <class E>
auto PrimitiveSequence<E>::find(E value) const -> iterator {
    return std::find(begin(), end(), value);
}

template <class E>
auto PrimitiveSequence<E>::insert(iterator position, E const& value) -> iterator {
    // A stale or foreign position yields the largest `std::size_t` here and so fails the range
    // check. The bound is the size plus one because `end()` is a valid place: with three entries,
    // 0 to 3 pass.
    auto const index = position.indexIn(*this);
    this->checkIndex(index, this->size() + 1);
    // In a unique sequence of A, B, inserting A at 2 changes nothing and answers position 0.
    if (auto held = unique_ ? find(value) : end(); held != end()) return held;
    this->change([&] { logged::insertAt(*this, this->values_, index, value); });
    return at(index);
}

// The bound is the size itself, so `end()` raises. Of three entries, erasing at 1 answers 1, where
// the former third now stands; erasing at 2 answers `end()`.
template <class E>
auto PrimitiveSequence<E>::erase(iterator position) -> iterator {
    auto const index = position.indexIn(*this);
    this->checkIndex(index, this->size());
    this->change([&] { logged::eraseRange(*this, this->values_, index, index + 1); });
    return at(index);
}

template <class E>
void PrimitiveSequence<E>::copyContents(AbstractOwnedCollection const& other) {
    if (!unique_) return PrimitiveCollection<E, std::vector<E>>::copyContents(other);
    this->checkSameKind(other);
    // Copying B, A, B gives B, A. The list is finished before `change` starts, so the source may
    // be this very sequence.
    std::vector<E> distinct;
    for (auto const value : static_cast<PrimitiveSequence const&>(other).values_) {
        if (std::find(distinct.begin(), distinct.end(), value) == distinct.end()) {
            distinct.push_back(value);
        }
    }
    this->change([&] { logged::assign(*this, this->values_, std::move(distinct)); });
}

template <class E>
void PrimitiveSequence<E>::genericAdd(Value const& value) {
    push_back(value.getValue<E>());
}

template <class E>
void PrimitiveSequence<E>::genericRemove(Value const& value) {
    if (auto const position = find(value.getValue<E>()); position != end()) erase(position);
}

template <class E>
Value PrimitiveSequence<E>::SequenceInterface::genericAt(std::size_t index) {
    return Value::create(sequence_.getCollectionProperty()->getType(), sequence_.entryAt(index));
}

// `at` checks nothing; `insert` does. An index equal to the size appends.
template <class E>
void PrimitiveSequence<E>::SequenceInterface::genericInsert(Value const& value, std::size_t index) {
    sequence_.insert(sequence_.at(index), value.getValue<E>());
}

template <class E>
void PrimitiveSequence<E>::SequenceInterface::genericReplace(Value const& value,
                                                             std::size_t index) {
    auto const replacement = value.getValue<E>();
    sequence_.checkIndex(index, sequence_.size());
    // A held value is refused wherever it stands, even at `index` itself: in A, B, replacing entry
    // 1 with A leaves A, B.
    if (sequence_.unique_ && sequence_.find(replacement) != sequence_.end()) return;
    sequence_.change([&] { logged::assignAt(sequence_, sequence_.values_, index, replacement); });
}

template <class E>
void PrimitiveSequence<E>::SequenceInterface::genericRemoveAt(std::size_t index) {
    sequence_.erase(sequence_.at(index));
}

template <class E>
int PrimitiveSequence<E>::SequenceInterface::genericIndexOf(Value const& value) const {
    auto const position = sequence_.find(value.getValue<E>());
    return position == sequence_.end() ? -1 : static_cast<int>(position - sequence_.begin());
}

// Sets

template <class E, class Container>
void PrimitiveSetBase<E, Container>::erase(E const& value) {
    // The lookup stays inside `change`: returning early for an absent value would skip the
    // announcement.
    this->change([&] {
        auto const position = this->values_.find(value);
        // A standard set must not be asked to erase its `end()`.
        if (position != this->values_.end()) logged::erase(*this, this->values_, position);
    });
}

template <class E, class Container>
void PrimitiveSetBase<E, Container>::genericAdd(Value const& value) {
    auto const added = value.getValue<E>();
    this->change([&] { logged::insert(*this, this->values_, added); });
}

template <class E, class Container>
void PrimitiveSetBase<E, Container>::genericRemove(Value const& value) {
    erase(value.getValue<E>());
}

using Tindrel::model::BundleMoveability;
using Tindrel::model::Direction;

// The member bodies are visible only here, so a further enumeration needs its own four lines. The
// base classes are listed because instantiating a derived class does not instantiate its base's
// members.
template class PrimitiveCollection<BundleMoveability, std::vector<BundleMoveability>>;
template class PrimitiveCollection<BundleMoveability, std::set<BundleMoveability>>;
template class PrimitiveSequence<BundleMoveability>;
template class PrimitiveSetBase<BundleMoveability, std::set<BundleMoveability>>;

template class PrimitiveCollection<Direction, std::vector<Direction>>;
template class PrimitiveCollection<Direction, std::set<Direction>>;
template class PrimitiveSequence<Direction>;
template class PrimitiveSetBase<Direction, std::set<Direction>>;

}  // namespace qz::zero
