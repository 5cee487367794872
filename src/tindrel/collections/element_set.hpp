// The value of an unordered many-valued property: a set of elements.
//
// The members are defined in element_set_impl.hpp and compiled once, for each model class.
#pragma once

#include <tindrel/collections/proxy_layer.hpp>
#include <tindrel/collections/set_position.hpp>

namespace qz::zero {

/// The generic interface of a set. It neither counts nor finds proxies.
template <class Set>
class WrapperInterface final : public GenericCollectionInterface {
public:
    explicit WrapperInterface(Set& set) noexcept : set_(set) {}

    std::size_t genericSize() override;
    void genericAdd(ModelElement const& element) override;
    void genericRemove(ModelElement const& element) override;
    void genericClear() override;
    void genericBasicClear() override;
    bool genericContains(ModelElement const& element) override;

private:
    using T = typename Set::value_type;

    Set& set_;
};

/// Adding and erasing take constant time on average. A proxy that resolves into the set is a change
/// to it, which leaves its positions stale.
template <class T>
class UnorderedElementSet final
    : public TypedReferenceCollectionWithProxies<T, Watched<std::unordered_set<T>>> {
    using Base = TypedReferenceCollectionWithProxies<T, Watched<std::unordered_set<T>>>;
    using Entries = Watched<std::unordered_set<T>>;

public:
    using const_iterator = SetPosition<Entries>;
    using iterator = const_iterator;

    UnorderedElementSet(AbstractOwnedCollection::FieldOf field,
                        meta::Property const& property) noexcept;
    UnorderedElementSet(ModelElement::Impl* owner, meta::Property const& property,
                        meta::Property const& opposite);
    ~UnorderedElementSet() override;

    iterator begin() const noexcept { return at(this->entries_.begin()); }
    iterator end() const noexcept { return at(this->entries_.end()); }
    iterator find(T const& element) const { return at(this->entries_.find(element)); }
    bool contains(T const& element) const {
        return this->entries_.find(element) != this->entries_.end();
    }
    /// The elements, copied in one walk that takes no position; a walk of the copy may change the
    /// set.
    std::vector<T> elements() const { return {this->entries_.begin(), this->entries_.end()}; }

    /// The element's position, and whether it is new. An element that is empty or no longer valid
    /// is ignored, and a proxy is kept apart: both answer `end()`.
    /// Raises what `checkCompatibleModel` raises.
    std::pair<iterator, bool> add(T const& element);
    /// Answers the next position. Raises "InvalidValue" for `end()`, and for a position that is
    /// stale or another set's.
    iterator eraseElement(iterator position);
    /// Every far end is brought in step before any element leaves. Raises "InvalidValue" for a
    /// position that is stale or another set's, and for a range that runs backwards.
    void eraseRange(iterator first, iterator last);

    std::vector<ModelElement> getAllValues() const override;
    void basicAdd(ModelElement const& element) override;
    void basicRemove(ModelElement const& element) override;
    bool basicInsert(ModelElement const& element) override;

private:
    friend class WrapperInterface<UnorderedElementSet>;

    iterator at(typename Entries::const_iterator position) const noexcept {
        return {this->entries_, position};
    }

    /// A step of `eraseRange`, on positions that it has checked: the upkeep alone. For each
    /// element, the proxies that stand for it go first, while it still is what they stand for, and
    /// then its far end lets go. The elements stay, so that on its own it would leave the far ends
    /// disagreeing with the set.
    void detachElements(iterator first, iterator last);

    WrapperInterface<UnorderedElementSet> interface_{*this};
};

}  // namespace qz::zero
