// The bases of all collections that hold a many-valued property, and the interfaces through which
// code reaches them without knowing the type of their entries.
#pragma once

#include <platform/qz0/proxy_resolution.hpp>
#include <platform/qz0/transaction.hpp>

#include <optional>
#include <typeinfo>

namespace qz::zero {

/// Names the owner of a collection that is one of the owner's own fields. Only a class derived
/// from `ModelElement::Impl` makes one, through its protected `fieldOf`, and a model class gives
/// only its own fields; nothing checks that the collection is one, so a class that names another
/// element's makes a collection that changes that element's far ends and containers. Any other
/// collection is made apart from its owner, and then changes no far end and no container.
class FieldOf {
public:
    ModelElement::Impl& owner;

private:
    friend class ModelElement::Impl;

    explicit FieldOf(ModelElement::Impl& owner) noexcept : owner(owner) {}
};

inline FieldOf ModelElement::Impl::fieldOf(Impl& owner) noexcept { return FieldOf(owner); }

class AbstractOwnedCollection {
public:
    class Operation;
    using FieldOf = qz::zero::FieldOf;

    AbstractOwnedCollection(AbstractOwnedCollection const&) = delete;
    AbstractOwnedCollection& operator=(AbstractOwnedCollection const&) = delete;
    virtual ~AbstractOwnedCollection();

    /// The type of the entries.
    virtual meta::Type getCollectionType() const = 0;
    virtual bool empty() const = 0;
    /// Raises "CannotCastIncompatibleTypes" unless `other` is of the same concrete class.
    virtual void copyContents(AbstractOwnedCollection const& other) = 0;

    /// Null for a detached copy, whose changes are neither announced nor logged.
    ModelElement::Impl* getOwner() const noexcept { return owner_; }
    /// Empty for the collection of a metaobject, which no property describes.
    meta::Property const& getCollectionProperty() const noexcept { return property_; }

    /// Announces that the collection is about to change. The collection of a proxy refuses with
    /// "CannotModifyProxy".
    void modifying() const;

    /// Logs how to take back a change that has just been made; see
    /// `TransactionCoordinator::record`.
    template <class Undo>
    void recordUndo(Undo undo) const {
        if (auto* log = owner_ ? owner_->getOpenLog() : nullptr) log->record(this, std::move(undo));
    }

protected:
    AbstractOwnedCollection(FieldOf field, meta::Property property) noexcept;
    /// A collection that stands apart from its owner, if it has one. It keeps the owner's object
    /// alive, and may itself be destroyed at any time, also in the middle of a transaction.
    /// Raises "CannotOwnCollection" for an owner that is not of the property's class.
    AbstractOwnedCollection(ModelElement::Impl* owner, meta::Property property);

    bool standsApart() const noexcept { return apart_ != nullptr; }

    /// One change: `edit` runs inside an `Operation`, after `modifying()`.
    template <class Edit>
    void change(Edit const& edit);
    /// Makes the steps of `edit` all or nothing, unseen by the observer.
    template <class Edit>
    void atomically(Edit const& edit);

    /// Raises "CannotCastIncompatibleTypes" unless `other` is of this concrete class.
    void checkSameKind(AbstractOwnedCollection const& other) const;
    /// Raises "InvalidValue" unless `index` is below `limit`.
    static void checkIndex(std::size_t index, std::size_t limit);

private:
    struct Apart {
        ModelElement owner;
        std::shared_ptr<TransactionCoordinator> log;
    };

    void refuseProxyOwner() const;

    ModelElement::Impl* owner_;
    meta::Property property_;
    std::unique_ptr<Apart> apart_;
};

/// The scope of one change: a transaction on the owner's model, or nothing without an owner.
class AbstractOwnedCollection::Operation {
public:
    explicit Operation(AbstractOwnedCollection const& collection) {
        if (!collection.owner_) return;
        collection.refuseProxyOwner();  // before anything is announced
        transaction_.emplace(collection.owner_->beginChange());
    }
    void commit() {
        if (transaction_) transaction_->commit();
    }

private:
    std::optional<Transaction> transaction_;
};

template <class Edit>
void AbstractOwnedCollection::change(Edit const& edit) {
    Operation operation(*this);
    modifying();
    edit();
    operation.commit();
}

template <class Edit>
void AbstractOwnedCollection::atomically(Edit const& edit) {
    if (!owner_) return edit();
    auto transaction = owner_->beginQuietChange();
    edit();
    transaction.commit();
}

/// A collection of elements of any class. Changes ignore an element that is empty or no longer
/// valid, and raise "CannotAddIncompatibleTypes" for one of the wrong class.
class GenericCollectionInterface {
public:
    virtual ~GenericCollectionInterface() = default;

    virtual std::size_t genericSize() = 0;
    virtual void genericAdd(ModelElement const& element) = 0;
    virtual void genericEnsureAt(ModelElement const& element, std::size_t /*index*/) {
        genericAdd(element);
    }
    virtual void genericRemove(ModelElement const& element) = 0;
    virtual void genericClear() = 0;
    /// Leaves far ends, containers and a set's proxies as they are.
    virtual void genericBasicClear() = 0;
    virtual bool genericContains(ModelElement const& element) = 0;

    // An interface that answers false to all three is a set. No collection of the model is a map
    // or a multimap; the two answers stay because generic callers and the host's class names are
    // made to tell one apart.
    virtual bool isSequenceInterface() const { return false; }
    virtual bool isMapInterface() const { return false; }
    virtual bool isMultimapInterface() const { return false; }
};

/// An index out of range raises "InvalidValue".
class GenericSequenceInterface : public GenericCollectionInterface {
public:
    bool isSequenceInterface() const override { return true; }

    virtual ModelElement genericAt(std::size_t index) = 0;
    virtual void genericInsert(ModelElement const& element, std::size_t index) = 0;
    virtual void genericReplace(ModelElement const& element, std::size_t index) = 0;
    virtual void genericRemoveAt(std::size_t index) = 0;
    /// -1 when absent.
    virtual int genericIndexOf(ModelElement const& element) = 0;
};

/// A collection of elements. Its changing members keep the far end of each entry in step: the
/// entry's opposite property if there is one, otherwise its container if the collection contains.
/// The `basic` and `resolve` members never do, and take entries to be of the right class.
///
/// Only an element's own field contains. One that stands apart from its owner holds its entries
/// as one-way references, even for a containment property: it names no container, is not among
/// what the owner's destruction takes along, admits any element of the constellation, and has no
/// opposite end. No proxy is given the owner at its opposite end, since it is one object for every
/// holder in its model.
class ReferenceCollection : public AbstractOwnedCollection {
public:
    ~ReferenceCollection() override;

    /// Also raises what `checkCompatibleModel` raises for an entry of `other`, before anything
    /// changes. The far ends and containers of the entries stay as they are: an element of another
    /// container stays that container's, as `basicCopyValues` leaves it.
    void copyContents(AbstractOwnedCollection const& other) override;
    virtual void genericAdd(ModelElement const& element) { interface_->genericAdd(element); }
    virtual void genericRemove(ModelElement const& element) { interface_->genericRemove(element); }
    /// The entries that are not proxies.
    virtual std::vector<ModelElement> getAllValues() const = 0;
    virtual std::vector<ModelElement> getAllValuesAndProxies() const { return getAllValues(); }
    virtual GenericCollectionInterface* getGenericInterface() const { return interface_; }

    // Resolving goes by `ProxyResolution`, and the explicit members below raise
    // "CannotModifyFrozenModel" before their first change while the owner's model refuses changes.

    /// Puts an element in the place of a proxy that stands for it, and brings its far end in step:
    /// into a collection that contains, the element moves as `add` moves it. An element of the
    /// wrong class raises as for `genericAdd`, and one that may not enter as for
    /// `checkCompatibleModel`.
    virtual void replaceProxy(ModelElement const& resolved, std::size_t index) = 0;
    virtual void resolveAll() = 0;
    /// Resolves only the proxies that do not point into another model.
    virtual void resolveLocal() = 0;
    /// Puts each proxy's element in its place that `road` admits, at this end alone.
    virtual void resolve(ProxyResolution::Road road) = 0;
    /// Whether an entry is a proxy that stands for `element` by the road `FarEnd`. Changes nothing.
    virtual bool holdsProxyFor(ModelElement const& element) const = 0;
    /// Whether the element itself is an entry, not through a proxy. Changes nothing.
    virtual bool hasEntry(ModelElement const& element) const = 0;
    /// Whether an entry is a proxy of that id, whichever object it is. Changes nothing.
    virtual bool holdsProxyOf(ProxyId const& id) const = 0;
    /// Whether the element may not take the place of the proxy at `index`, because a unique
    /// collection holds it in another entry.
    virtual bool isHeldElsewhere(ModelElement const& /*element*/, std::size_t /*index*/) const {
        return false;
    }

    // The basic members leave far ends and containers alone, but refuse what `checkEntersModel`
    // refuses, before anything changes.

    virtual void basicAdd(ModelElement const& element) = 0;
    virtual void basicAddWithProxy(ModelElement const& element) { basicAdd(element); }
    virtual void basicRemove(ModelElement const& element) = 0;
    virtual void basicClear() = 0;
    virtual void basicCopyValues(ReferenceCollection const& other) = 0;
    /// Despite its name, a step that writes: puts `element` in the place of a proxy that stands
    /// for it by the road `FarEnd`, and answers whether it did. It does not while the owner's
    /// model refuses changes, nor where a set or a unique sequence already holds the element.
    virtual bool basicContainsProxyTo(ModelElement const& element) = 0;

    /// Null when the relation has one end only.
    meta::Property::Impl* getOpposite() const noexcept { return opposite_; }
    /// Whether the entries take the owner for their container.
    bool isComposite() const noexcept;
    /// Raises unless the element may enter: see `ModelElement::Impl::checkCompatibleModel` and, for
    /// a collection that contains, `checkCircularContainment`.
    void checkCompatibleModel(ModelElement::Impl* element) const;
    /// The model check of `checkCompatibleModel`, for the basic members: an element of the owner's
    /// model costs one compare. A destroyed element passes, since its model can no longer be asked;
    /// should its destruction be taken back, the collection lists it at this end alone.
    void checkEntersModel(ModelElement const& element) const {
        auto* const owner = getOwner();
        if (owner && !element.isEmpty() && !owner->hasSameOwner(*element.get()) &&
            element->isValid()) {
            checkCompatibleModel(element.get());
        }
    }
    /// The element that a proxy held here stands for by the road `Entry`: in a collection that
    /// contains, only one that the owner contains through the property. Empty while there is none.
    ModelElement resolveProxy(ModelElement const& proxy) const;
    /// The same, but the proxy itself while there is none.
    ModelElement peekResolveProxy(ModelElement const& proxy) const;

    /// Whether the element is valid and of the entries' class.
    bool fits(ModelElement const& element) const;
    /// The same, but a valid element of another class raises "CannotAddIncompatibleTypes".
    bool checkFits(ModelElement const& element) const;

protected:
    /// The opposite end is that of the property.
    ReferenceCollection(FieldOf field, meta::Property const& property) noexcept;
    /// Only a detached copy, without an owner, may name an opposite, which then changes nothing.
    /// Raises "CannotKeepOppositeApart" for an owner and an opposite.
    ReferenceCollection(ModelElement::Impl* owner, meta::Property const& property,
                        meta::Property const& opposite);

    /// The interface is a field of the concrete collection.
    void setGenericInterface(GenericCollectionInterface& interface) noexcept {
        interface_ = &interface;
    }

    /// The upkeep after an entry has been stored.
    void linkFarEnd(ModelElement const& entry) const;
    /// The upkeep before an entry is taken out.
    void unlinkFarEnd(ModelElement const& entry) const;

private:
    meta::Property::Impl* opposite_;
    GenericCollectionInterface* interface_ = nullptr;
};

class GenericPrimitiveInterface {
public:
    virtual ~GenericPrimitiveInterface() = default;
};

/// An index out of range raises "InvalidValue".
class GenericPrimitiveSequenceInterface : public GenericPrimitiveInterface {
public:
    virtual Value genericAt(std::size_t index) = 0;
    virtual void genericInsert(Value const& value, std::size_t index) = 0;
    virtual void genericReplace(Value const& value, std::size_t index) = 0;
    virtual void genericRemoveAt(std::size_t index) = 0;
    /// -1 when absent.
    virtual int genericIndexOf(Value const& value) const = 0;
};

/// A collection of plain values. One of another type raises "CannotCastIncompatibleTypes".
class AbstractPrimitiveCollection : public AbstractOwnedCollection {
public:
    enum Kind { Set = 0, Sequence = 1 };

    virtual void clear() = 0;
    virtual std::size_t size() const = 0;
    virtual std::vector<Value> getAllValues() const = 0;
    virtual void genericAdd(Value const& value) = 0;
    virtual void genericRemove(Value const& value) = 0;
    /// Null for a set.
    virtual GenericPrimitiveInterface* getGenericInterface() const { return nullptr; }
    virtual Kind getKind() const = 0;

protected:
    using AbstractOwnedCollection::AbstractOwnedCollection;
};

}  // namespace qz::zero
