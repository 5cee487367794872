// The value of an ordered many-valued property: a list of elements.
//
// The members are defined in element_sequence_impl.hpp and compiled once, for each model class.
#pragma once

#include <platform/qz0/bloom_filter.hpp>
#include <tindrel/collections/sequence_position.hpp>
#include <tindrel/collections/typed_collection.hpp>

namespace qz::zero {

/// An element may stand more than once unless the sequence is unique. A proxy stands in its place
/// like any entry, until reading it finds the element. Entries are compared by identity.
///
/// Members that add raise what `checkCompatibleModel` raises; a position that is out of range,
/// stale or another sequence's raises "InvalidValue". A proxy that gives way to its element in its
/// place leaves the positions current.
template <class T>
class ElementSequence final : public TypedReferenceCollection<T, Watched<std::vector<T>>> {
    using Base = TypedReferenceCollection<T, Watched<std::vector<T>>>;

public:
    using const_iterator = SequencePosition<ElementSequence, T>;
    using iterator = const_iterator;

    class GenericSequence final : public GenericSequenceInterface {
    public:
        explicit GenericSequence(ElementSequence& sequence) noexcept : sequence_(sequence) {}

        std::size_t genericSize() override;
        void genericAdd(ModelElement const& element) override;
        /// An element that a unique sequence already holds changes places with the one at `index`.
        void genericEnsureAt(ModelElement const& element, std::size_t index) override;
        /// Takes out the entries that `basicRemove` would, and keeps their far ends in step.
        void genericRemove(ModelElement const& element) override;
        void genericClear() override;
        void genericBasicClear() override;
        bool genericContains(ModelElement const& element) override;
        ModelElement genericAt(std::size_t index) override;
        void genericInsert(ModelElement const& element, std::size_t index) override;
        void genericReplace(ModelElement const& element, std::size_t index) override;
        void genericRemoveAt(std::size_t index) override;
        int genericIndexOf(ModelElement const& element) override;

    private:
        ElementSequence& sequence_;
    };

    ElementSequence(AbstractOwnedCollection::FieldOf field,
                    meta::Property const& property) noexcept;
    ElementSequence(ModelElement::Impl* owner, bool unique, meta::Property const& property,
                    meta::Property const& opposite);
    ~ElementSequence() override;

    iterator begin() const noexcept { return at(0); }
    iterator end() const noexcept { return at(this->size()); }
    /// A unique sequence holds each element once, and takes an element and a proxy that stands for
    /// it for one entry; so do proxies of one uuid unless they stand for distinct elements. Other
    /// elements are distinct entries, also where they share a uuid, as a destroyed element and its
    /// successor do, or twins in two models of a constellation. Every member that adds, replaces,
    /// removes, copies or resolves goes by this rule (`isOneEntry`), and none by what the far end
    /// holds.
    bool isUnique() const noexcept { return unique_; }

    /// Whether an entry holds the element, by the rule of `isUnique` in a unique sequence; never
    /// true for a proxy.
    bool contains(T const& element) const;
    /// The entry itself, which the next change may move: a step for the sequence's own members.
    T const& derefResolved(iterator position) const { return entryAt(position.indexIn(*this)); }
    T elementAt(iterator position) const { return derefResolved(position); }

    void reserve(std::size_t capacity) { this->entries_.editInPlace().reserve(capacity); }
    /// Ignores an element that is empty or no longer valid, or that a unique sequence holds.
    void add(T const& element);
    /// Answers where the element stands; `end()` for one that is empty or no longer valid.
    iterator insertAt(iterator position, T const& element);
    /// Raises "CannotAddNonExistentObject" for an element that is empty or no longer valid, and
    /// "CannotAddSecondObject" for one that a unique sequence holds elsewhere.
    void assignAt(iterator position, T const& element);
    /// Answers the position of the entry that followed.
    iterator eraseAt(iterator position);
    /// Every far end is brought in step before any entry leaves.
    void eraseRange(iterator first, iterator last);

    // Steps of the members above. An `entry` is a reference to one of this sequence's own entries;
    // any other raises "InvalidValue".

    /// The change that `assignAt` makes once its checks have passed. Raises "CannotAddSecondObject"
    /// for an element that a unique sequence holds elsewhere.
    void replaceEntry(T const& entry, T const& element);
    /// Puts a proxy's element in its place, unannounced, as `road` admits: a read by default.
    void resolveProxyAt(T const& entry,
                        ProxyResolution::Road road = ProxyResolution::Road::Read) const;

    /// From now on `contains` asks a filter before it scans. The filter counts the uuid of every
    /// entry, a proxy's too: it is the uuid of the proxy's element, so resolving changes nothing.
    void attachBloomFilter();

    std::vector<ModelElement> getAllValues() const override;
    std::vector<ModelElement> getAllValuesAndProxies() const override;
    /// Raises "InvalidValue" unless the entry at `index` is a proxy that stands for the element,
    /// which is then valid; "CannotAddSecondObject" for an element that a unique sequence holds
    /// elsewhere, as it may once a proxy has come to stand for another element of its uuid.
    void replaceProxy(ModelElement const& resolved, std::size_t index) override;
    void resolveAll() override;
    void resolveLocal() override;
    void resolve(ProxyResolution::Road road) override;
    bool holdsProxyFor(ModelElement const& element) const override;
    bool hasEntry(ModelElement const& element) const override;
    bool holdsProxyOf(ProxyId const& id) const override;
    bool isHeldElsewhere(ModelElement const& element, std::size_t index) const override;
    void basicClear() override;
    void basicCopyValues(ReferenceCollection const& other) override;
    /// A unique sequence passes over an element that it holds.
    void basicAdd(ModelElement const& element) override;
    /// Only the first occurrence goes; in a unique sequence, every entry that holds the element.
    void basicRemove(ModelElement const& element) override;
    bool basicContainsProxyTo(ModelElement const& element) override;

private:
    friend iterator;

    /// A step of `eraseRange`: the upkeep before a range is erased. The entries stay, so that on
    /// its own it would leave the far ends and the filter disagreeing with the sequence.
    void detachRange(iterator first, iterator last);

    iterator at(std::size_t index) const noexcept { return {*this, this->entries_, index}; }
    using Road = ProxyResolution::Road;

    /// Checked, and resolved as a read.
    T const& entryAt(std::size_t index) const;
    ModelElement const& rawAt(std::size_t index) const noexcept { return this->entries_[index]; }
    /// Puts the element in the place of the proxy at `index`, unannounced, if `road` admits it now.
    /// The filter stays as it is: the two share their uuid.
    bool placeAt(std::size_t index, ModelElement const& element, Road road) const;
    /// The first entry from `from` on that holds the element: in a unique sequence one that
    /// `isOneEntry` matches, otherwise the element itself. `size()` when absent.
    std::size_t indexHolding(ModelElement const& element, std::size_t from = 0) const;
    /// The first entry that is a proxy standing for the element by the road `FarEnd`; `size()`
    /// when there is none.
    std::size_t indexOfProxyFor(ModelElement const& element) const;
    /// The rule of `isUnique`.
    bool isOneEntry(ModelElement const& entry, ModelElement const& element) const;
    /// Raises "CannotAddSecondObject" if a unique sequence holds the element other than at `index`.
    void checkHeldAtMost(ModelElement const& element, std::size_t index) const;
    /// The entries less each that `isOneEntry` matches with an earlier one.
    std::vector<T> distinctEntries() const;
    /// Appends without a check.
    void append(ModelElement const& element);
    std::size_t indexOfEntry(T const& entry) const;
    void checkRange(iterator first, iterator last) const;
    void addToFilter(ModelElement const& entry);
    void removeFromFilter(ModelElement const& entry);

    bool unique_;
    std::unique_ptr<SaturatedBloomFilter> filter_;
    GenericSequence interface_{*this};
};

}  // namespace qz::zero
