// Many-valued properties: containment sets, which own their elements, and sets and sequences of
// references, which do not.
#pragma once

#include <tindrel/collections/element_sequence.hpp>
#include <tindrel/collections/element_set.hpp>
#include <tindrel/model/frame/storage.hpp>

namespace Tindrel::model::frame {

template <class T>
using Set = qz::zero::UnorderedElementSet<T>;
template <class T>
using Sequence = qz::zero::ElementSequence<T>;

void prepareForUse(ReferenceCollection& collection);

/// The getter of a collection. Refuses a proxy owner, and resolves a set's proxies unless the model
/// holds resolution back; a sequence's resolve as they are read.
template <class Collection>
Collection& use(Collection const& field) {
    auto& collection = const_cast<Collection&>(field);
    prepareForUse(collection);
    return collection;
}

/// Creates an element in the owner's model and adds it to a containment set, in one transaction.
ModelElement createInto(ReferenceCollection& set, ModelElement::Builder& builder, Uuid const& uuid);

class CollectionRow : public Row {
public:
    bool has(Object& element) const override;
    Value get(Object& element, Tag tag) const override;

    void inverseAdd(Object& element, ModelElement const& other) const override;
    void inverseRemove(Object& element, ModelElement const& other) const override;
    void basicDisassociate(Object& element) const override;

    void keep(Object& element, Storage& storage) const override;
    void restore(Object& element, Storage& storage) const override;
    Value oldValue(Storage const& storage) const override;
    bool isUnchanged(Object& element, Storage const& storage) const override;

protected:
    using Row::Row;
    ~CollectionRow() = default;

private:
    /// An empty collection of the property, without an owner.
    virtual std::unique_ptr<ReferenceCollection> makeDetached() const = 0;
};

class ContainmentRow : public CollectionRow {
public:
    using Row::take;
    bool take(Given& given, ChildBuilder& child) const override;

protected:
    using CollectionRow::CollectionRow;
    ~ContainmentRow() = default;
};

class ReferencesRow : public CollectionRow {
public:
    bool inverseContainsProxyTo(Object& element, ModelElement const& other) const override;
    void disassociate(Object& element) const override;
    void convertToProxies(Object& element, bool convert,
                          jxboost::optional<qz::zero::ProxyId>& id) const override;

    using Row::take;
    bool take(Given& given, Value const& value) const override;
    void link(Object& element, Given const& given) const override;

protected:
    using CollectionRow::CollectionRow;
    ~ReferencesRow() = default;
};

/// Ties a kind of row to the field that holds the collection.
template <class Kind, class Impl, class Collection>
class FieldRow : public Kind {
public:
    FieldRow(PropertyId id, Collection Impl::*field) : Kind(id), field_(field) {}

    Collection* collection(Object& element) const noexcept override {
        return &(static_cast<Impl&>(element).*field_);
    }

    void initialise([[maybe_unused]] Object& element,
                    [[maybe_unused]] Given const& given) const override {
        if constexpr (isSequence) collection(element)->reserve(given.references.size());
    }

private:
    static constexpr bool isSequence =
        std::is_same_v<Collection, Sequence<typename Collection::value_type>>;

    std::unique_ptr<ReferenceCollection> makeDetached() const override {
        auto const& property = this->property();
        if constexpr (isSequence) {
            return std::make_unique<Collection>(nullptr, property->isUnique(), property,
                                                property->getOpposite());
        } else {
            return std::make_unique<Collection>(nullptr, property, property->getOpposite());
        }
    }

    Collection Impl::*field_;
};

template <class Impl, class Collection>
struct ContainmentSet final : FieldRow<ContainmentRow, Impl, Collection> {
    ContainmentSet(PropertyId id, Collection Impl::*field) : ContainmentSet::FieldRow(id, field) {}
};

/// A set or a sequence.
template <class Impl, class Collection>
struct References final : FieldRow<ReferencesRow, Impl, Collection> {
    References(PropertyId id, Collection Impl::*field) : References::FieldRow(id, field) {}
};

}  // namespace Tindrel::model::frame
