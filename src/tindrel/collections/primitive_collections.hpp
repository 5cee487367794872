// The values of many-valued properties whose type is an enumeration.
//
// The members are compiled once, for each enumeration of the model.
#pragma once

#include <platform/qz0/collection.hpp>
#include <tindrel/collections/sequence_position.hpp>
#include <tindrel/collections/set_position.hpp>
#include <tindrel/metamodel/enumerations.hpp>

#include <set>
#include <vector>

namespace qz::zero {

template <class E, class Container>
class PrimitiveCollection : public AbstractPrimitiveCollection {
public:
    using value_type = E;

    meta::Type getCollectionType() const override;
    bool empty() const override { return values_.empty(); }
    void copyContents(AbstractOwnedCollection const& other) override;
    void clear() override;
    std::size_t size() const override { return values_.size(); }
    std::vector<Value> getAllValues() const override;

protected:
    PrimitiveCollection(ModelElement::Impl* owner, meta::Property const& property)
        : AbstractPrimitiveCollection(owner, property) {}

    Watched<Container> values_;
};

/// A unique sequence passes over a value that it already holds, without a word. A position that is
/// out of range, stale or another sequence's raises "InvalidValue".
template <class E>
class PrimitiveSequence final : public PrimitiveCollection<E, std::vector<E>> {
public:
    using const_iterator = SequencePosition<PrimitiveSequence, E>;
    using iterator = const_iterator;

    class SequenceInterface final : public GenericPrimitiveSequenceInterface {
    public:
        explicit SequenceInterface(PrimitiveSequence& sequence) noexcept : sequence_(sequence) {}

        Value genericAt(std::size_t index) override;
        void genericInsert(Value const& value, std::size_t index) override;
        void genericReplace(Value const& value, std::size_t index) override;
        void genericRemoveAt(std::size_t index) override;
        int genericIndexOf(Value const& value) const override;

    private:
        PrimitiveSequence& sequence_;
    };

    PrimitiveSequence(ModelElement::Impl* owner, bool unique, meta::Property const& property);

    iterator begin() const noexcept { return at(0); }
    iterator end() const noexcept { return at(this->size()); }
    bool isUnique() const noexcept { return unique_; }

    void push_back(E const& value) { insert(end(), value); }
    /// Answers where the value stands.
    iterator insert(iterator position, E const& value);
    /// Answers the position of the entry that followed.
    iterator erase(iterator position);

    /// A unique sequence keeps the first of each value that it copies.
    void copyContents(AbstractOwnedCollection const& other) override;
    void genericAdd(Value const& value) override;
    /// Only the first occurrence goes.
    void genericRemove(Value const& value) override;
    GenericPrimitiveInterface* getGenericInterface() const override { return &interface_; }
    AbstractPrimitiveCollection::Kind getKind() const override { return this->Sequence; }

private:
    friend iterator;

    iterator at(std::size_t index) const noexcept { return {*this, this->values_, index}; }
    E const& entryAt(std::size_t index) const;
    iterator find(E value) const;

    mutable SequenceInterface interface_{*this};
    bool unique_;
};

/// In ascending order. Adding and erasing are announced even when they change nothing.
template <class E, class Container>
class PrimitiveSetBase : public PrimitiveCollection<E, Container> {
public:
    using const_iterator = SetPosition<Watched<Container>>;
    using iterator = const_iterator;

    iterator begin() const noexcept { return {this->values_, this->values_.begin()}; }
    iterator end() const noexcept { return {this->values_, this->values_.end()}; }

    void erase(E const& value);
    void genericAdd(Value const& value) override;
    void genericRemove(Value const& value) override;
    AbstractPrimitiveCollection::Kind getKind() const override { return this->Set; }

protected:
    using PrimitiveCollection<E, Container>::PrimitiveCollection;
};

template <class E>
class PrimitiveSet final : public PrimitiveSetBase<E, std::set<E>> {
public:
    PrimitiveSet(ModelElement::Impl* owner, meta::Property const& property)
        : PrimitiveSetBase<E, std::set<E>>(owner, property) {}
};

}  // namespace qz::zero
