#include <platform/qz0/model.hpp>

#include <platform/foundation/unicode.hpp>
#include <platform/qz0/builder.hpp>
#include <platform/qz0/constellation.hpp>
#include <platform/qz0/meta/type.hpp>
#include <platform/qz0/report.hpp>

namespace qz::zero {

namespace messages = qz0::messages;

Model Model::create(jxboost::uuids::uuid const& uuid, ModelConstellation const& constellation,
                    WorkQueueFactory const& makeWorkQueue) {
    return Model(new Impl(uuid, constellation, makeWorkQueue));
}

Model::Impl::Impl(jxboost::uuids::uuid const& uuid, ModelConstellation constellation,
                  WorkQueueFactory const& makeWorkQueue)
    : ElementImpl(uuid),
      constellation_(std::move(constellation)),
      coordinator_(constellation_.get() ? constellation_.get()->getCoordinator()
                                        : std::make_shared<TransactionCoordinator>()),
      workQueue_(makeWorkQueue ? makeWorkQueue(coordinator_.get()) : nullptr) {
    if (constellation_.get()) constellation_.get()->add(*this);
    setValid(true);
}

void Model::Impl::lastReferenceDropped() noexcept {
    if (coordinator_->isOpen()) {
        coordinator_->hold(*this);  // a transaction on another model may have logged our elements
        return;
    }
    markDeleting();
    setValid(false);  // so that no handle taken from here on outlives the model
    delete this;
}

Model::Impl::~Impl() {
    observer_.reset();
    // A sibling's observer may be what dropped the last handle, and this end cannot be refused.
    auto const announcements = std::exchange(coordinator_->announcements_, 0);
    if (constellation_.get()) leaveConstellation();

    // Elements refer to each other in cycles, so counting alone would never free them.
    for (auto& element : elements_.extractAll()) std::exchange(element, {})->invalidate();
    for (auto const& [id, proxy] : proxies_) proxy->invalidate();
    coordinator_->announcements_ = announcements;
}

void Model::Impl::leaveConstellation() noexcept {
    auto& constellation = *constellation_.get();
    constellation.remove(*this);
    // Each far end in another model is given its proxy, which nothing there can refuse; then a twin
    // of the element that is already at hand may take it over.
    for (auto const& element : elements_) {
        jxboost::optional<ProxyId> id;
        try {
            element->convertReferencesToProxies(true, id);
        } catch (...) {
            // Only memory can run out here. A far end that could not be given its proxy keeps a
            // handle that tests false.
        }
        try {
            if (id) constellation.restoreLinksTo(element->getUuid());
        } catch (...) {
            // The twin's model refused the change: the far ends keep their proxies, and wait.
        }
    }
}

void Model::Impl::checkChangeable() const {
    if (!acceptsChanges()) reportException(messages::CannotModifyFrozenModel());
}

Transaction Model::Impl::beginTransaction(bool isInternal) {
    auto transaction = beginQuietTransaction();
    announce([&](ModelObserver& observer) { observer.transactionBeginning(isInternal); });
    transaction.announced_ = true;
    return transaction;
}

Transaction Model::Impl::beginQuietTransaction() {
    checkChangeable();
    return Transaction(*this);
}

ModelElement Model::Impl::findElement(jxboost::uuids::uuid const& uuid,
                                      FindElementBehavior behavior) const {
    if (auto found = elements_.find(uuid)) return found;
    if (behavior == FindElementBehavior::ThisModelOnly || !constellation_.get()) return {};
    return constellation_.get()->findElement(uuid, ModelElement::metaClass());
}

void Model::Impl::introduce(ModelElement const& element) {
    auto& model = *element->model_;
    auto transaction = model.beginTransaction(false);
    model.adopt(element);  // NOLINT(clang-analyzer-cplusplus.NewDelete): it does not follow counts
    element->notifyCreated();
    transaction.commit();
}

void Model::Impl::adopt(ModelElement const& element) {
    auto& impl = *element;
    if (impl.model_ != this) reportException(messages::CannotCreateCrossModelAssociation());
    if (!elements_.insert(element)) {
        reportException(messages::DuplicateUuid(uuidToText(impl.getUuid())));
    }
    impl.setValid(true);
    coordinator_->record(this, [this, &impl]() noexcept {
        impl.setValid(false);
        elements_.extract(impl.getUuid());
    });
    if (constellation_.get()) constellation_.get()->restoreLinksTo(impl.getUuid());
}

void Model::Impl::release(ModelElement::Impl& element) {
    element.setValid(false);
    // A proxy shares its uuid with the element that it stands for, and must not take it along.
    auto entry = element.isProxy() ? ModelElement() : elements_.extract(element.getUuid());
    coordinator_->record(this, [this, &element, entry = std::move(entry)]() mutable noexcept {
        if (!entry.isEmpty()) elements_.insert(std::move(entry));
        element.setValid(true);
    });
}

ModelElement Model::Impl::getProxy(meta::Class const& metaClass, ProxyId const& id) {
    for (auto [known, end] = proxies_.equal_range(id); known != end; ++known) {
        if (known->second && known->second->getMetaClass() == metaClass) return known->second;
    }
    sweep();
    auto const uuid = parseUuid(zq::i18n::ustring_to_utf8(id.element.uuid));
    auto proxy = metaClass->instantiateBuilder(getModel())->allocate(uuid);
    proxy->proxyId_ = std::make_unique<ProxyId>(id);
    proxies_.emplace(id, proxy);
    proxy->setValid(true);
    return proxy;
}

void Model::Impl::sweep() {
    if (proxies_.size() + waiting_.size() < sweepAt_ || coordinator_->isOpen()) return;
    // The links first, since each holds its proxy.
    std::erase_if(waiting_, [](auto const& entry) {
        auto const& [holder, end, proxy] = entry.second;
        return !ModelConstellation::Impl::isStillWaiting(holder, end, proxy);
    });
    std::erase_if(proxies_, [](auto const& entry) { return entry.second->getRefCount() == 1; });
    sweepAt_ = std::max(minimumSweep, 2 * (proxies_.size() + waiting_.size()));
}

ModelElement Model::Impl::resolveProxy(ModelElement const& proxy) const {
    if (!proxy->isProxy()) return proxy;
    auto const& metaClass = proxy->getMetaClass();
    auto const* home = proxy ? proxy->model_ : this;
    auto element = home->findElement(proxy->getUuid());
    if (element && element->getMetaClass()->conformsTo(metaClass)) return element;
    if (proxy->proxyId_->isLocal() || !constellation_.get()) return {};
    return constellation_.get()->findElement(proxy->getUuid(), metaClass);
}

}  // namespace qz::zero
