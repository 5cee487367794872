// The members of `UnorderedElementSet` and its interface, for the unit that instantiates them.
#pragma once

#include <platform/qz0/report.hpp>
#include <tindrel/collections/element_set.hpp>

namespace qz::zero {

template <class T>
UnorderedElementSet<T>::UnorderedElementSet(AbstractOwnedCollection::FieldOf field,
                                            meta::Property const& property) noexcept
    : Base(field, property) {
    this->setGenericInterface(interface_);
}

template <class T>
UnorderedElementSet<T>::UnorderedElementSet(ModelElement::Impl* owner,
                                            meta::Property const& property,
                                            meta::Property const& opposite)
    : Base(owner, property, opposite) {
    this->setGenericInterface(interface_);
}

template <class T>
UnorderedElementSet<T>::~UnorderedElementSet() = default;

template <class T>
auto UnorderedElementSet<T>::add(T const& element) -> std::pair<iterator, bool> {
    if (!element) return {end(), false};
    ModelElement const& entry = element;
    this->checkCompatibleModel(entry.get());
    if (entry->isProxy()) {
        this->addProxy(element);
        return {end(), false};
    }
    auto& entries = this->entries_;
    auto position = entries.find(element);
    if (position != entries.end()) return {at(position), false};

    this->change([&] {
        position = logged::insert(*this, entries, element).first;
        this->linkFarEnd(*position);
    });
    return {at(position), true};
}

template <class T>
auto UnorderedElementSet<T>::eraseElement(iterator position) -> iterator {
    if (position == end() || !position.isCurrentIn(this->entries_)) {
        reportException(qz0::messages::InvalidValue());
    }
    auto const next = std::next(position);
    eraseRange(position, next);
    return at(next.base());
}

template <class T>
void UnorderedElementSet<T>::eraseRange(iterator first, iterator last) {
    auto& entries = this->entries_;
    if (!first.isCurrentIn(entries) || !last.isCurrentIn(entries)) {
        reportException(qz0::messages::InvalidValue());
    }
    // A range that runs backwards would walk past the end.
    for (auto at = first.base(); at != last.base(); ++at) {
        if (at == entries.end()) reportException(qz0::messages::InvalidValue());
    }
    this->change([&] {
        detachElements(first, last);
        for (auto at = first.base(); at != last.base();) at = logged::erase(*this, entries, at);
    });
}

template <class T>
void UnorderedElementSet<T>::detachElements(iterator first, iterator last) {
    for (; first != last; ++first) {
        this->eraseProxiesFor(*first);
        this->unlinkFarEnd(*first);
    }
}

template <class T>
std::vector<ModelElement> UnorderedElementSet<T>::getAllValues() const {
    return {this->entries_.begin(), this->entries_.end()};
}

template <class T>
void UnorderedElementSet<T>::basicAdd(ModelElement const& element) {
    this->checkEntersModel(element);
    this->change([&] { basicInsert(element); });
}

template <class T>
void UnorderedElementSet<T>::basicRemove(ModelElement const& element) {
    this->change([&] {
        auto const at = this->entries_.find(T::assume(element));
        if (at == this->entries_.end()) return;
        this->eraseProxiesFor(element);
        logged::erase(*this, this->entries_, at);
    });
}

template <class T>
bool UnorderedElementSet<T>::basicInsert(ModelElement const& element) {
    return !element.isEmpty() && logged::insert(*this, this->entries_, T::assume(element)).second;
}

template <class Set>
std::size_t WrapperInterface<Set>::genericSize() {
    return set_.size();
}

template <class Set>
void WrapperInterface<Set>::genericAdd(ModelElement const& element) {
    if (set_.checkFits(element)) set_.add(T::assume(element));
}

template <class Set>
void WrapperInterface<Set>::genericRemove(ModelElement const& element) {
    if (!set_.checkFits(element)) return;
    auto const typed = T::assume(element);
    if (element->isProxy()) {
        set_.removeProxy(typed);
    } else if (auto const position = set_.find(typed); position != set_.end()) {
        set_.eraseElement(position);
    }
}

template <class Set>
void WrapperInterface<Set>::genericClear() {
    set_.atomically([&] {
        set_.eraseRange(set_.begin(), set_.end());
        set_.proxies_.clear(set_);
    });
}

template <class Set>
void WrapperInterface<Set>::genericBasicClear() {
    set_.basicClear();
}

template <class Set>
bool WrapperInterface<Set>::genericContains(ModelElement const& element) {
    return set_.fits(element) && set_.contains(T::assume(element));
}

}  // namespace qz::zero
