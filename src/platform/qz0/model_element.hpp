// The base of every element: its place in a model and in a container, and the operations through
// which the framework works on elements of classes that it does not know.
#pragma once

#include <platform/qz0/handles.hpp>
#include <platform/qz0/proxy_id.hpp>

#include <memory>
#include <vector>

namespace qz::zero {

class FieldOf;
class ReferenceCollection;
class Transaction;
class TransactionCoordinator;
class Value;

/// Any change to an element that is no longer valid raises "ElementNoLongerValid".
///
/// Members whose names begin with `basic` or an underscore, and the virtual operations other than
/// reflection, are steps of a change rather than changes: they leave the far end to their caller.
/// They are logged all the same, so an abandoned transaction takes them back.
class ModelElement::Impl : public ElementImpl {
public:
    class Changes;
    class Storage;

    /// Whether a reflective access may resolve proxies: only a public one does.
    enum class ReflectionPrivateTag { PUBLIC_ACCESS, IN_MEMORY_ONLY, NO_PROXY_RESOLVE };
    using Tag = ReflectionPrivateTag;

    static constexpr std::size_t NO_INDEX = static_cast<std::size_t>(-1);

    Model getModel() const override;
    ModelElement This() const noexcept { return ModelElement(this); }

    /// Takes the element out of its model and drops its references, leaving far ends alone.
    virtual void invalidate();

    // Reflection. A member that the class lacks raises "UnknownMember".

    virtual bool hasPropertyValue(meta::Property const& property,
                                  Tag const& tag = Tag::PUBLIC_ACCESS) const;
    virtual Value getPropertyValue(meta::Property const& property,
                                   Tag const& tag = Tag::PUBLIC_ACCESS) const;
    /// A collection cannot be set as a whole: "CannotSetCollection".
    virtual void setPropertyValue(meta::Property const& property, Value const& value,
                                  Tag const& tag = Tag::PUBLIC_ACCESS);
    virtual jxboost::optional<Value> invoke(meta::Operation const& operation,
                                            std::vector<Value> const& arguments,
                                            Tag const& tag = Tag::PUBLIC_ACCESS);
    /// The uuid as text.
    virtual std::u16string identifier() const;

    // What a class does for its own properties when the framework asks.

    /// Destroys what the element contains; the flags are those of `destroyRecursively`.
    virtual void doDestroy(bool announce, bool disassociate);
    /// Puts `other` into this end of a relation, without calling back. An end that holds it already
    /// is left as it is, unannounced.
    virtual void inverseAdd(ModelElement const& other, meta::Property const& property);
    /// Takes `other` out of this end of a relation, without calling back.
    virtual void inverseRemove(ModelElement const& other, meta::Property const& property);
    /// Despite its name, a step that writes: puts `other` in the place of a proxy at this end that
    /// stands for it by the road `FarEnd`, as a collection's `basicContainsProxyTo` does, and
    /// answers whether this end now holds it; a single end that holds it already answers true.
    /// See `ProxyResolution`.
    virtual bool inverseContainsProxyTo(ModelElement const& other,
                                        meta::Property const& property) const;
    virtual void notifyDestroying();
    /// Leaves every relation other than containment, at both ends.
    virtual void disassociateIncoming() {}
    /// For the end of a model: drops the element's references and, if `convert`, leaves a proxy at
    /// each far end in another model. `id` caches the element's own proxy id.
    virtual void convertReferencesToProxies(bool /*convert*/, jxboost::optional<ProxyId>& /*id*/) {}
    virtual void aboutToDestroy() {}
    virtual void didCreate() {}
    /// Drops every reference, at this end only.
    virtual void basicDisassociateAll() {}
    /// Replaces `element` in this element's `property` by a proxy, for the end of the element's
    /// model, which this element's model cannot refuse: frozen or not, and unseen by its observer.
    virtual void convertToProxy(meta::Property const& property, ProxyId const& id,
                                ModelElement const& element);

    virtual std::unique_ptr<Changes> createChanges() const;
    virtual std::unique_ptr<Storage> createStorage() const;
    /// Keeps a property's present value in a storage of this class, and sets its bit there.
    virtual void copyValue(Storage* storage, unsigned long index) const;
    /// Puts back the values whose bits are set, at this end only.
    virtual void copyStateFromStorage(Storage* storage);
    /// Empty for an index that the class does not have.
    virtual meta::Property getPropertyByIndex(unsigned long index) const;

    // Changes.

    /// Destroys the element and what it contains, and takes it out of its container and its two-way
    /// relations. One-way references to it stay, as handles that test false.
    void destroy();
    /// Without `leaveContainer` the container is left to drop the element itself.
    void destroyRecursively(bool announce, bool leaveContainer, bool disassociate);

    /// Announces that a property is about to change, and logs its value if it is a single one.
    void notifyModifying(std::size_t index);
    void notifyCreated();
    /// Only logs, if a transaction is open: for a change that is not announced.
    void keepValue(std::size_t index);

    /// Raises unless the element is valid and its model accepts changes.
    void checkChangeable() const;
    /// A transaction on the element's model, after `checkChangeable`.
    Transaction beginChange() const;
    /// The same, but unseen by the observer: it only makes several steps all or nothing.
    Transaction beginQuietChange() const;
    /// Where changes to this element are logged at the moment; null when they are not.
    TransactionCoordinator* getOpenLog() const noexcept;
    /// Whether both were made in the same model, whatever has become of them.
    bool hasSameOwner(Impl const& other) const noexcept { return model_ == other.model_; }

    // Containment.

    ModelElement const& container() const noexcept { return container_; }
    meta::Property const& containmentFeature() const noexcept { return containmentFeature_; }
    bool isTopLevel() const noexcept { return container_.isEmpty(); }
    bool isContainedBy(Impl const* container, meta::Property const& feature) const noexcept {
        return container_.get() == container && containmentFeature_ == feature;
    }
    /// A null container clears the feature too. The index, that of the element's own end of the
    /// relation, plays no part: containers are logged here and not as properties.
    void basicSetContainer(Impl* container, meta::Property const& feature, std::size_t index);
    /// Takes the element out of its container, at both ends.
    void makeUncontained();

    /// Refuses a container that is no longer valid, a proxy, in another model, or inside this
    /// element.
    void checkCircularContainment(ModelElement const& container) const;
    /// Refuses a target that is no longer valid, or in a model that `property` cannot reach.
    void checkCompatibleModel(Impl const* target, meta::Property const& property) const;

    // The far end of a relation. A target that is null, no longer valid or a proxy is passed over:
    // a proxy is one object for every holder in its model, so none of its own ends ever changes.

    void _inverseAddThis(Impl* target, meta::Property const& farEnd, bool fromSingleEnd);
    void _inverseRemoveThis(Impl* target, meta::Property const& farEnd);
    bool _inverseContainsThis(Impl* target, meta::Property const& farEnd) const;
    /// Moves `element` out of its old container and into this one.
    void _setContainedByThis(Impl* element, meta::Property const& feature);
    void _convertToProxy(Impl* target, meta::Property const& farEnd, ProxyId const& id);

    static void _basicAdd(ReferenceCollection* collection, ModelElement const& element);
    static void _basicRemove(ReferenceCollection* collection, ModelElement const& element);
    static void _basicClear(ReferenceCollection* collection);
    static void _basicCopyValues(ReferenceCollection* to, ReferenceCollection const* from);
    static bool _basicContainsProxyTo(ReferenceCollection* collection, ModelElement const& element);

    // Proxies.

    bool isProxy() const noexcept { return proxy_ != nullptr; }
    /// What a proxy stands for; none for any other element.
    jxboost::optional<ProxyId> getProxyId() const;
    /// The same without a copy; null for any other element.
    ProxyId const* peekProxyId() const noexcept { return proxy_ ? &proxy_->id : nullptr; }
    /// The id by which a proxy names this element: from another model, or from its own.
    ProxyId getPersistentProxyId(bool fromAnotherModel) const;
    ProxyId _getPersistentProxyId() const { return getPersistentProxyId(true); }

    /// The model, without counting it. Null once the element is no longer valid.
    Model::Impl* peekModel() const noexcept { return isValid() ? model_ : nullptr; }

protected:
    /// The object is not valid until the model adopts it. Raises "CannotCreateWithoutModel".
    Impl(Model const& model, jxboost::uuids::uuid const& uuid);

    /// Names `owner` as the owner of a collection that is one of its own fields, declared by its
    /// class, so that what the fields hold is what the element contains and what far ends name.
    static FieldOf fieldOf(Impl& owner) noexcept;

    /// Whether the undo log keeps the property with that index in a `Storage`. Collections and
    /// containers log their own changes, entry by entry.
    virtual bool isKeptInStorage(std::size_t /*index*/) const noexcept { return false; }

    /// Destroys the entries of one of the element's containment collections, and empties it.
    void destroyContents(ReferenceCollection& collection, bool announce, bool disassociate);

    [[noreturn]] void reportUnknownMember(meta::NamedElement const& member) const;

private:
    friend class Model::Impl;

    void checkValid() const;

    /// What a proxy carries besides its class and uuid.
    struct ProxyOf {
        ProxyId id;
        bool
            namesAnotherConstellation;  // which its own model is not of; then it stands for nothing
    };

    Model::Impl* model_;  // to be followed only while the element is valid
    std::unique_ptr<ProxyOf const> proxy_;
    // Last, so that a read of the container shares a cache line with the subclass's first fields.
    ModelElement container_;
    meta::Property containmentFeature_;
};

}  // namespace qz::zero
