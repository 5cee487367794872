// The members of `ElementSequence` and its interface, for the unit that instantiates them.
#pragma once

#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/report.hpp>
#include <tindrel/collections/element_sequence.hpp>

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace qz::zero {

template <class T>
ElementSequence<T>::ElementSequence(AbstractOwnedCollection::FieldOf field,
                                    meta::Property const& property) noexcept
    : Base(field, property), unique_(property.get()->isUnique()) {
    this->setGenericInterface(interface_);
}

template <class T>
ElementSequence<T>::ElementSequence(ModelElement::Impl* owner, bool unique,
                                    meta::Property const& property, meta::Property const& opposite)
    : Base(owner, property, opposite), unique_(unique) {
    this->setGenericInterface(interface_);
}

template <class T>
ElementSequence<T>::~ElementSequence() = default;

// Reading

template <class T>
T const& ElementSequence<T>::entryAt(std::size_t index) const {
    this->checkIndex(index, this->size());
    if (rawAt(index)->isProxy()) [[unlikely]] {
        ProxyResolution::beforeRead(ProxyPlace(*this, index), Road::Read);
        this->checkIndex(index, this->size());  // what the retried returns announced may change it
        resolveProxyAt(this->entries_[index]);
    }
    return this->entries_[index];
}

template <class T>
bool ElementSequence<T>::isOneEntry(ModelElement const& entry, ModelElement const& element) const {
    if (entry == element) return true;
    // A proxy bears the uuid of the element that it stands for, so no other uuid can match.
    if (entry->getUuid() != element->getUuid()) return false;
    auto const first = this->resolveProxy(entry), second = this->resolveProxy(element);
    if (!entry->isProxy() || !element->isProxy()) return first == element || second == entry;
    return !first || !second || first == second;
}

template <class T>
std::size_t ElementSequence<T>::indexHolding(ModelElement const& element, std::size_t from) const {
    if (element.isEmpty() || from >= this->size()) return this->size();
    if (filter_ && !filter_->contains(element->getUuid())) return this->size();
    auto const& entries = this->entries_;
    auto const first = entries.begin() + static_cast<std::ptrdiff_t>(from);
    auto const held =
        unique_
            ? std::find_if(first, entries.end(),
                           [&](ModelElement const& entry) { return isOneEntry(entry, element); })
            : std::find(first, entries.end(), element);
    return static_cast<std::size_t>(held - entries.begin());
}

template <class T>
bool ElementSequence<T>::isHeldElsewhere(ModelElement const& element, std::size_t index) const {
    if (!unique_) return false;
    auto const held = indexHolding(element);
    return held < this->size() &&
           (held != index || indexHolding(element, index + 1) < this->size());
}

template <class T>
void ElementSequence<T>::checkHeldAtMost(ModelElement const& element, std::size_t index) const {
    if (isHeldElsewhere(element, index)) reportException(qz0::messages::CannotAddSecondObject());
}

template <class T>
std::vector<T> ElementSequence<T>::distinctEntries() const {
    // Only entries of one uuid can be one entry, so that a copy costs one pass.
    std::unordered_multimap<jxboost::uuids::uuid, ModelElement const*, UuidHasher> kept;
    std::vector<T> distinct;
    kept.reserve(this->size());
    distinct.reserve(this->size());
    for (ModelElement const& entry : this->entries_) {
        auto const [first, last] = kept.equal_range(entry->getUuid());
        if (std::any_of(first, last,
                        [&](auto const& held) { return isOneEntry(*held.second, entry); }))
            continue;
        kept.emplace(entry->getUuid(), &entry);
        distinct.push_back(T::assume(entry));
    }
    return distinct;
}

template <class T>
std::size_t ElementSequence<T>::indexOfEntry(T const& entry) const {
    T const* const first = this->entries_.data();
    if (std::less()(&entry, first) || !std::less()(&entry, first + this->size())) {
        reportException(qz0::messages::InvalidValue());
    }
    return static_cast<std::size_t>(&entry - first);
}

template <class T>
void ElementSequence<T>::checkRange(iterator first, iterator last) const {
    this->checkIndex(last.indexIn(*this), this->size() + 1);
    this->checkIndex(first.indexIn(*this), last.indexIn(*this) + 1);
}

template <class T>
bool ElementSequence<T>::contains(T const& element) const {
    ModelElement const& entry = element;
    return entry && !entry->isProxy() && indexHolding(entry) < this->size();
}

template <class T>
std::vector<ModelElement> ElementSequence<T>::getAllValues() const {
    std::vector<ModelElement> values;
    values.reserve(this->size());
    for (ModelElement const& entry : *this) {
        if (!entry->isProxy()) values.push_back(entry);
    }
    return values;
}

template <class T>
std::vector<ModelElement> ElementSequence<T>::getAllValuesAndProxies() const {
    return {this->entries_.begin(), this->entries_.end()};
}

// Adding. The argument may be one of the entries, which move, so each member first copies it.

template <class T>
void ElementSequence<T>::add(T const& element) {
    if (!element) return;
    ModelElement const entry = element;  // NOLINT(performance-unnecessary-copy-initialization)
    this->checkCompatibleModel(entry.get());
    if (unique_ && indexHolding(entry) < this->size()) return;

    AbstractOwnedCollection::Operation operation(*this);
    append(entry);
    this->linkFarEnd(entry);
    operation.commit();
}

template <class T>
void ElementSequence<T>::basicAdd(ModelElement const& element) {
    if (element.isEmpty() || (unique_ && indexHolding(element) < this->size())) return;
    this->checkEntersModel(element);
    append(element);
}

template <class T>
void ElementSequence<T>::append(ModelElement const& element) {
    this->change([&] {
        logged::insertAt(*this, this->entries_, this->size(), T::assume(element));
        addToFilter(this->entries_.back());
    });
}

template <class T>
auto ElementSequence<T>::insertAt(iterator position, T const& element) -> iterator {
    if (!element) return end();
    auto const index = position.indexIn(*this);
    this->checkIndex(index, this->size() + 1);
    ModelElement const entry = element;
    this->checkCompatibleModel(entry.get());
    if (unique_) {
        if (auto const held = indexHolding(entry); held < this->size()) return at(held);
    }

    this->change([&] {
        logged::insertAt(*this, this->entries_, index, T::assume(entry));
        this->linkFarEnd(entry);
        addToFilter(entry);
    });
    return at(index);
}

template <class T>
void ElementSequence<T>::assignAt(iterator position, T const& element) {
    auto const& entry = derefResolved(position);
    if (entry == element) return;
    if (!element) reportException(qz0::messages::CannotAddNonExistentObject());
    replaceEntry(entry, element);
}

template <class T>
void ElementSequence<T>::replaceEntry(T const& entry, T const& element) {
    auto const index = indexOfEntry(entry);
    ModelElement const added = element;
    this->checkCompatibleModel(&*added);
    checkHeldAtMost(added, index);
    this->change([&] {
        ModelElement const old = entryAt(index);
        if (old == added) return;
        this->linkFarEnd(added);
        this->unlinkFarEnd(old);
        removeFromFilter(old);
        addToFilter(added);
        logged::assignAt(*this, this->entries_, index, T::assume(added));
    });
}

// Removing

template <class T>
auto ElementSequence<T>::eraseAt(iterator position) -> iterator {
    auto const index = position.indexIn(*this);
    this->checkIndex(index, this->size());
    eraseRange(position, position + 1);
    return at(index);
}

template <class T>
void ElementSequence<T>::eraseRange(iterator first, iterator last) {
    checkRange(first, last);
    auto const from = first.indexIn(*this), to = last.indexIn(*this);
    this->change([&] {
        if (this->getOpposite() || this->isComposite() || filter_) detachRange(first, last);
        if (from != to) logged::eraseRange(*this, this->entries_, from, to);
    });
}

template <class T>
void ElementSequence<T>::detachRange(iterator first, iterator last) {
    for (; first != last; ++first) {
        this->unlinkFarEnd(*first);
        removeFromFilter(*first);
    }
}

template <class T>
void ElementSequence<T>::basicRemove(ModelElement const& element) {
    auto index = indexHolding(element);
    if (index == this->size()) return;
    this->change([&] {
        do {
            removeFromFilter(rawAt(index));
            logged::eraseRange(*this, this->entries_, index, index + 1);
        } while (unique_ && (index = indexHolding(element, index)) < this->size());
    });
}

// Proxies

template <class T>
void ElementSequence<T>::resolveProxyAt(T const& entry, Road road) const {
    auto const index = indexOfEntry(entry);
    ProxyPlace const place(*this, index);
    auto const element = ProxyResolution::elementFor(place, rawAt(index), road);
    if (element) placeAt(index, element, road);
}

template <class T>
bool ElementSequence<T>::placeAt(std::size_t index, ModelElement const& element, Road road) const {
    return ProxyResolution::put(ProxyPlace(*this, index), road, [&] {
        logged::assignAt(*this, this->entries_.editInPlace(), index, T::assume(element));
        return true;
    });
}

template <class T>
void ElementSequence<T>::resolve(Road road) {
    ProxyResolution::beforeRead(ProxyPlace(*this), road);
    for (auto const& entry : this->entries_) {
        if (static_cast<ModelElement const&>(entry)->isProxy()) resolveProxyAt(entry, road);
    }
}

template <class T>
void ElementSequence<T>::resolveAll() {
    resolve(Road::All);
}

template <class T>
void ElementSequence<T>::resolveLocal() {
    // Of a local proxy, a sequence asks what it asks of any other.
    for (auto const& entry : this->entries_) {
        auto const* id = static_cast<ModelElement const&>(entry)->peekProxyId();
        if (id && id->isLocal()) resolveProxyAt(entry, Road::All);
    }
}

template <class T>
void ElementSequence<T>::replaceProxy(ModelElement const& resolved, std::size_t index) {
    this->checkIndex(index, this->size());
    bool const fits = this->checkFits(resolved);
    if (fits) this->checkCompatibleModel(resolved.get());
    // In place of an element, the element's far end would go on holding the owner; in place of
    // another element's proxy, that reference would be lost.
    ProxyPlace const place(*this, index);
    if (!fits || !ProxyResolution::standsFor(place, rawAt(index), resolved, Road::Replace)) {
        reportException(qz0::messages::InvalidValue());
    }
    checkHeldAtMost(resolved, index);
    this->atomically([&] {
        if (placeAt(index, resolved, Road::Replace)) this->linkFarEnd(rawAt(index));
    });
}

template <class T>
bool ElementSequence<T>::holdsProxyFor(ModelElement const& element) const {
    return indexOfProxyFor(element) < this->size();
}

template <class T>
bool ElementSequence<T>::hasEntry(ModelElement const& element) const {
    return std::find(this->entries_.begin(), this->entries_.end(), element) != this->entries_.end();
}

template <class T>
bool ElementSequence<T>::holdsProxyOf(ProxyId const& id) const {
    return std::any_of(this->entries_.begin(), this->entries_.end(),
                       [&](ModelElement const& entry) {
                           auto const* held = entry->peekProxyId();
                           return held && *held == id;
                       });
}

template <class T>
std::size_t ElementSequence<T>::indexOfProxyFor(ModelElement const& element) const {
    if (!this->fits(element) || element->isProxy()) return this->size();
    for (std::size_t i = 0; i < this->size(); ++i) {
        if (ProxyResolution::standsFor(ProxyPlace(*this, i), rawAt(i), element, Road::FarEnd)) {
            return i;
        }
    }
    return this->size();
}

template <class T>
bool ElementSequence<T>::basicContainsProxyTo(ModelElement const& element) {
    auto const index = this->getOwner() ? indexOfProxyFor(element) : this->size();
    return index < this->size() && placeAt(index, element, Road::FarEnd);
}

// The filter

template <class T>
void ElementSequence<T>::attachBloomFilter() {
    auto filter = std::make_unique<SaturatedBloomFilter>();
    for (ModelElement const& entry : this->entries_) filter->add(entry->getUuid());
    logged::assign(*this, filter_, std::move(filter));
}

template <class T>
void ElementSequence<T>::basicClear() {
    Base::basicClear();
    if (filter_) attachBloomFilter();
}

template <class T>
void ElementSequence<T>::basicCopyValues(ReferenceCollection const& other) {
    this->checkSameKind(other);
    auto const& source = static_cast<ElementSequence const&>(other);
    if (unique_ && !source.unique_) {
        this->checkEntriesEnter(source);
        this->change([&] { logged::assign(*this, this->entries_, source.distinctEntries()); });
    } else {
        Base::basicCopyValues(other);
    }
    if (filter_) attachBloomFilter();
}

template <class T>
void ElementSequence<T>::addToFilter(ModelElement const& entry) {
    if (!filter_) return;
    filter_->add(entry->getUuid());
    this->recordUndo([this, uuid = entry->getUuid()]() noexcept { filter_->remove(uuid); });
}

template <class T>
void ElementSequence<T>::removeFromFilter(ModelElement const& entry) {
    if (!filter_) return;
    filter_->remove(entry->getUuid());
    this->recordUndo([this, uuid = entry->getUuid()]() noexcept { filter_->add(uuid); });
}

// The generic interface

template <class T>
std::size_t ElementSequence<T>::GenericSequence::genericSize() {
    return sequence_.size();
}

template <class T>
void ElementSequence<T>::GenericSequence::genericAdd(ModelElement const& element) {
    if (sequence_.checkFits(element)) sequence_.add(T::assume(element));
}

template <class T>
void ElementSequence<T>::GenericSequence::genericEnsureAt(ModelElement const& element,
                                                          std::size_t index) {
    auto& sequence = sequence_;
    if (!sequence.checkFits(element)) return;
    bool const isHeld = sequence.unique_ && sequence.indexHolding(element) < sequence.size();
    sequence.checkIndex(index, sequence.size() + (isHeld ? 0 : 1));
    sequence.checkCompatibleModel(element.get());
    sequence.atomically([&] {
        auto const at = sequence.insertAt(sequence.at(index), T::assume(element)).indexIn(sequence);
        sequence.change([&] { logged::exchange(sequence, sequence.entries_, at, index); });
    });
}

template <class T>
void ElementSequence<T>::GenericSequence::genericRemove(ModelElement const& element) {
    auto& sequence = sequence_;
    if (!sequence.checkFits(element)) return;
    // Every entry that holds the element is found before any leaves: once the element has left a
    // containment, a proxy that stood for it no longer does.
    std::vector<std::size_t> held;
    for (auto index = sequence.indexHolding(element); index < sequence.size();
         index = sequence.unique_ ? sequence.indexHolding(element, index + 1) : sequence.size()) {
        held.push_back(index);
    }
    if (held.size() == 1) return genericRemoveAt(held.front());
    std::reverse(held.begin(), held.end());  // so that each removal leaves the others in place
    sequence.atomically([&] {
        for (auto const index : held) genericRemoveAt(index);
    });
}

template <class T>
void ElementSequence<T>::GenericSequence::genericClear() {
    sequence_.eraseRange(sequence_.begin(), sequence_.end());
}

template <class T>
void ElementSequence<T>::GenericSequence::genericBasicClear() {
    sequence_.basicClear();
}

template <class T>
bool ElementSequence<T>::GenericSequence::genericContains(ModelElement const& element) {
    return sequence_.fits(element) && sequence_.contains(T::assume(element));
}

template <class T>
ModelElement ElementSequence<T>::GenericSequence::genericAt(std::size_t index) {
    return sequence_.elementAt(sequence_.at(index));
}

template <class T>
void ElementSequence<T>::GenericSequence::genericInsert(ModelElement const& element,
                                                        std::size_t index) {
    if (sequence_.checkFits(element)) sequence_.insertAt(sequence_.at(index), T::assume(element));
}

template <class T>
void ElementSequence<T>::GenericSequence::genericReplace(ModelElement const& element,
                                                         std::size_t index) {
    if (sequence_.checkFits(element)) sequence_.assignAt(sequence_.at(index), T::assume(element));
}

template <class T>
void ElementSequence<T>::GenericSequence::genericRemoveAt(std::size_t index) {
    sequence_.eraseAt(sequence_.at(index));
}

template <class T>
int ElementSequence<T>::GenericSequence::genericIndexOf(ModelElement const& element) {
    auto const index = sequence_.fits(element) ? sequence_.indexHolding(element) : sequence_.size();
    return index < sequence_.size() ? static_cast<int>(index) : -1;
}

}  // namespace qz::zero
