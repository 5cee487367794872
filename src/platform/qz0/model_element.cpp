/*
 * Carries out the steps shared by elements of every class: validity checks, change logging,
 * containment, far ends of relations, destruction and the swap of an element for its proxy. A
 * change opens a transaction on the element's model, runs `basic` steps that each log an undo
 * while a transaction is open, and then commits; leaving early without the commit takes the logged
 * steps back. The reflective and inverse operations here are the fallbacks for properties that a
 * subclass does not handle itself. The model is held by a plain pointer, so validity is tested
 * before the pointer is followed.
 */
#include <platform/qz0/model_element.hpp>

#include <platform/foundation/unicode.hpp>
#include <platform/qz0/collection.hpp>
#include <platform/qz0/constellation.hpp>
#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/model.hpp>
#include <platform/qz0/proxy_resolution.hpp>
#include <platform/qz0/report.hpp>

namespace qz::zero {

namespace messages = qz0::messages;

// `Model::Impl` keeps its own `introduce` private and names this free function a friend, so this
// is the way in for code outside the model.
void detail::introduce(ModelElement const& element) { Model::Impl::introduce(element); }

ModelElement::Impl::Impl(Model const& model, jxboost::uuids::uuid const& uuid)
    : ElementImpl(uuid), model_(model.get()) {
    if (!model) reportException(messages::CannotCreateWithoutModel());
}

// Empty in two cases: the element is no longer valid, or its model is itself being destroyed.
Model ModelElement::Impl::getModel() const {
    auto const* model = peekModel();
    return model ? model->getModel() : Model();
}

// The references and the container go before the release because `getOpenLog` answers null for an
// invalid element, and a step taken then would leave no undo behind. A second call does nothing.
void ModelElement::Impl::invalidate() {
    if (!isValid()) return;
    basicDisassociateAll();
    basicSetContainer(nullptr, {}, NO_INDEX);
    model_->release(*this);
}

// Reflection

bool ModelElement::Impl::hasPropertyValue(meta::Property const& property, Tag const&) const {
    reportUnknownMember(property);
}

Value ModelElement::Impl::getPropertyValue(meta::Property const& property, Tag const&) const {
    reportUnknownMember(property);
}

void ModelElement::Impl::setPropertyValue(meta::Property const& property, Value const&,
                                          Tag const&) {
    // A many-valued property that the class has, or inherits, gets the more exact error; anything
    // else is unknown to the class.
    if (property->isMany() && getMetaClass()->conformsTo(property->getOwningType())) {
        reportException(messages::CannotSetCollection(property->getQualifiedName()));
    }
    reportUnknownMember(property);
}

jxboost::optional<Value> ModelElement::Impl::invoke(meta::Operation const& operation,
                                                    std::vector<Value> const& arguments,
                                                    Tag const&) {
    auto const* invoker = operation->getInvoker();
    if (!invoker) reportUnknownMember(operation);
    return invoker->invoke(This(), arguments);
}

std::u16string ModelElement::Impl::identifier() const {
    return zq::i18n::utf8_to_ustring(uuidToText(getUuid()));
}

void ModelElement::Impl::reportUnknownMember(meta::NamedElement const& member) const {
    reportException(
        messages::UnknownMember(getMetaClass()->getQualifiedName(), member->getQualifiedName()));
}

// Change storage

auto ModelElement::Impl::createChanges() const -> std::unique_ptr<Changes> {
    return std::make_unique<Changes>(getUuid(), getModel(), getMetaClass(), 0);
}

auto ModelElement::Impl::createStorage() const -> std::unique_ptr<Storage> {
    return std::make_unique<Storage>(getUuid(), getModel(), getMetaClass(), 1);
}

// The base keeps no property in a storage, as its `isKeptInStorage` answers false, so an index
// that arrives here belongs to no class that could copy it.
void ModelElement::Impl::copyValue(Storage*, unsigned long) const {
    reportException(messages::InvalidValue());
}

void ModelElement::Impl::copyStateFromStorage(Storage* storage) {
    // A storage that holds no old container leaves the present one in place; it does not make the
    // element top level.
    if (!storage->hasOldContainer()) return;
    basicSetContainer(storage->getOldContainer().get(), storage->getOldContainmentFeature(),
                      NO_INDEX);
}

meta::Property ModelElement::Impl::getPropertyByIndex(unsigned long) const { return {}; }

// Changes

void ModelElement::Impl::checkValid() const {
    if (!isValid()) {
        reportException(messages::ElementNoLongerValid(getMetaClass()->getQualifiedName()));
    }
}

void ModelElement::Impl::checkChangeable() const {
    checkValid();
    model_->checkChangeable();
}

Transaction ModelElement::Impl::beginChange() const {
    checkValid();
    return model_->beginTransaction(false);
}

Transaction ModelElement::Impl::beginQuietChange() const {
    checkValid();
    return model_->beginQuietTransaction();
}

// Null also for an element that the model has not yet adopted, so what is set on it before then
// cannot be rolled back.
TransactionCoordinator* ModelElement::Impl::getOpenLog() const noexcept {
    return isValid() && model_->getCoordinator().isOpen() ? &model_->getCoordinator() : nullptr;
}

// To be called before the field is written: the observer is told while the old value is still
// there, and `keepValue` copies that same value. While the observer runs, the model counts an
// announcement and refuses changes, so the observer cannot alter the element between the check and
// the write.
void ModelElement::Impl::notifyModifying(std::size_t index) {
    checkChangeable();
    model_->announce([&](ModelObserver& observer) { observer.modifying(This(), index); });
    keepValue(index);
}

void ModelElement::Impl::keepValue(std::size_t index) {
    if (auto* log = getOpenLog(); log && isKeptInStorage(index)) log->keepValue(*this, index);
}

void ModelElement::Impl::notifyCreated() {
    checkChangeable();
    model_->announce([&](ModelObserver& observer) { observer.created(This()); });
    // Runs after the announcement has ended, so a subclass may change the model here, which the
    // observer could not.
    didCreate();
}

void ModelElement::Impl::notifyDestroying() {
    checkChangeable();
    model_->announce([&](ModelObserver& observer) { observer.destroying(This()); });
}

// Destruction

void ModelElement::Impl::destroy() {
    // Only this outermost transaction is shown to the observer; those opened further down are
    // quiet.
    if (isProxy()) reportException(messages::CannotModifyProxy());
    auto transaction = beginChange();
    destroyRecursively(true, true, true);
    transaction.commit();
}

// The element is announced while still whole, then unlinked, then its contents are destroyed, and
// it is invalidated last because the earlier steps raise on an invalid element. For an element
// with three contained entries, `destroy` passes true for `leaveContainer` once, and
// `destroyContents` passes false three times, then empties the collection in one step.
void ModelElement::Impl::destroyRecursively(bool announce, bool leaveContainer, bool disassociate) {
    auto transaction = beginQuietChange();
    if (announce) notifyDestroying();
    aboutToDestroy();
    if (disassociate) disassociateIncoming();
    if (leaveContainer) makeUncontained();
    doDestroy(announce, disassociate);
    invalidate();
    transaction.commit();
}

void ModelElement::Impl::doDestroy(bool /*announce*/, bool /*disassociate*/) {}

void ModelElement::Impl::destroyContents(ReferenceCollection& collection, bool announce,
                                         bool disassociate) {
    // An entry that the element lists but does not contain, such as one of another container that
    // a basic member put there, is only let go.
    auto const& feature = collection.getCollectionProperty();
    // The entries do not leave the container one by one, so their destruction does not take them
    // out of the collection being walked here.
    for (auto const& entry : collection.getAllValuesAndProxies()) {
        if (entry && !entry->isProxy() && entry->isContainedBy(this, feature)) {
            entry->destroyRecursively(announce, false, disassociate);
        }
    }
    _basicClear(&collection);
}

// Containment

void ModelElement::Impl::basicSetContainer(Impl* container, meta::Property const& feature,
                                           std::size_t) {
    // Clearing a container that is not there adds nothing to the log.
    if (!container && isTopLevel()) return;
    if (container) checkValid();  // nothing would ever unlink an element that has left its model
    // The exchanges write the new container and feature and hand the old ones to the undo. If an
    // element moves from A to B and the transaction is abandoned, A and its feature come back
    // together. The undo holds a handle to A and writes the fields directly, so it does not depend
    // on the element being valid at that time.
    auto undo = [this, container = std::exchange(container_, ModelElement(container)),
                 feature =
                     std::exchange(containmentFeature_,
                                   container ? feature : meta::Property())]() mutable noexcept {
        container_ = std::move(container);
        containmentFeature_ = std::move(feature);
    };
    if (auto* log = getOpenLog()) log->record(this, std::move(undo));
}

void ModelElement::Impl::makeUncontained() {
    if (isTopLevel()) return;
    auto transaction = beginQuietChange();
    // A container that is no longer valid tests false and is passed over, yet the element still
    // forgets it below. The far end goes first, while `containmentFeature_` still says which end
    // that is.
    if (container_) container_->inverseRemove(This(), containmentFeature_);
    basicSetContainer(nullptr, {}, NO_INDEX);
    transaction.commit();
}

void ModelElement::Impl::checkCircularContainment(ModelElement const& container) const {
    checkValid();
    if (container.isEmpty()) return;
    container->checkValid();
    if (container->isProxy()) reportException(messages::CannotModifyProxy());
    if (container->model_ != model_) reportException(messages::CannotCreateCrossModelAssociation());
    // The walk starts at the new container itself, so an element cannot contain itself either. If
    // A contains B and B contains C, putting A into C visits C, B and then A, and raises.
    for (auto const* outer = container.get(); outer; outer = outer->container_.get()) {
        if (outer == this) reportException(messages::CircularContainment());
    }
}

void ModelElement::Impl::checkCompatibleModel(Impl const* target,
                                              meta::Property const& property) const {
    checkValid();
    if (!target) return;
    target->checkValid();
    if (target->model_ == model_) return;
    auto const* constellation = model_->getConstellation().get();
    // Two models without a constellation would compare equal, both being null, so the null test
    // comes first. A containment never crosses models, even within one constellation.
    if (!constellation || constellation != target->model_->getConstellation().get() ||
        (property && property->isContainment())) {
        reportException(messages::CannotCreateCrossModelAssociation());
    }
}

void ModelElement::Impl::_setContainedByThis(Impl* element, meta::Property const& feature) {
    // The feature counts too: an element moving between two ends of the same container leaves the
    // first before it enters the second.
    if (!element || !element->isValid() || element->isContainedBy(this, feature)) return;
    element->makeUncontained();
    element->basicSetContainer(this, feature, NO_INDEX);
}

// The far end of a relation

void ModelElement::Impl::inverseAdd(ModelElement const&, meta::Property const& property) {
    reportUnknownMember(property);
}

// An end that the class does not have holds nothing.
void ModelElement::Impl::inverseRemove(ModelElement const&, meta::Property const&) {}

bool ModelElement::Impl::inverseContainsProxyTo(ModelElement const&, meta::Property const&) const {
    return false;
}

void ModelElement::Impl::_inverseAddThis(Impl* target, meta::Property const& farEnd, bool) {
    if (target && target->isValid() && !target->isProxy()) target->inverseAdd(This(), farEnd);
}

void ModelElement::Impl::_inverseRemoveThis(Impl* target, meta::Property const& farEnd) {
    if (target && target->isValid() && !target->isProxy()) target->inverseRemove(This(), farEnd);
}

bool ModelElement::Impl::_inverseContainsThis(Impl* target, meta::Property const& farEnd) const {
    return target && ProxyResolution::holds(*target, farEnd, This());
}

void ModelElement::Impl::_basicAdd(ReferenceCollection* collection, ModelElement const& element) {
    collection->basicAdd(element);
}

void ModelElement::Impl::_basicRemove(ReferenceCollection* collection,
                                      ModelElement const& element) {
    collection->basicRemove(element);
}

void ModelElement::Impl::_basicClear(ReferenceCollection* collection) { collection->basicClear(); }

void ModelElement::Impl::_basicCopyValues(ReferenceCollection* to,
                                          ReferenceCollection const* from) {
    to->basicCopyValues(*from);
}

bool ModelElement::Impl::_basicContainsProxyTo(ReferenceCollection* collection,
                                               ModelElement const& element) {
    return collection->basicContainsProxyTo(element);
}

// Proxies

jxboost::optional<ProxyId> ModelElement::Impl::getProxyId() const {
    if (!proxy_) return {};
    return proxy_->id;
}

ProxyId ModelElement::Impl::getPersistentProxyId(bool fromAnotherModel) const {
    // The uuid text is the one that `identifier` gives. The constellation's name is added only for
    // a reader in another model, and is left out when the element is invalid or its model belongs
    // to no constellation.
    ProxyId id{{getMetaClass()->getQualifiedName(), identifier()}, {}};
    auto const* constellation = isValid() ? model_->getConstellation().get() : nullptr;
    if (fromAnotherModel && constellation) id.constellation = constellation->getName();
    return id;
}

void ModelElement::Impl::_convertToProxy(Impl* target, meta::Property const& farEnd,
                                         ProxyId const& id) {
    if (target && target->isValid()) target->convertToProxy(farEnd, id, This());
}

void ModelElement::Impl::convertToProxy(meta::Property const& property, ProxyId const& id,
                                        ModelElement const& element) {
    // Only an end that holds the element takes its proxy: one that a basic member filled at the
    // element's end alone names another, or nothing. The end then waits by the proxy.
    auto const value = getPropertyValue(property, Tag::NO_PROXY_RESOLVE);
    auto* const collection = property->isMany() ? &value.getValue<ReferenceCollection&>() : nullptr;
    bool const holds =
        collection ? collection->hasEntry(element) : value.getValue<ModelElement>() == element;
    if (!holds) return;

    auto const proxy = model_->getProxy(element->getMetaClass(), id);
    // Must come before the transaction, which a frozen model would refuse: with `freezes_` at 1,
    // `acceptsChanges` is true only because `bookkeeping_` is now 1. Being declared first, it is
    // also destroyed last, so a rollback still runs under it.
    Model::Impl::Bookkeeping const unrefused(*model_);
    auto transaction = beginChange();
    if (collection) {
        // The element goes first: a unique collection takes its proxy for the element itself.
        collection->basicRemove(element);
        collection->basicAddWithProxy(proxy);
    } else {
        // The proxy itself, which a twin of the element may take over once it is linked.
        inverseAdd(proxy, property);
    }
    transaction.commit();
}

}  // namespace qz::zero
