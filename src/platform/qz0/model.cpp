#include <platform/qz0/model.hpp>

#include <platform/foundation/unicode.hpp>
#include <platform/qz0/builder.hpp>
#include <platform/qz0/constellation.hpp>
#include <platform/qz0/meta/type.hpp>
#include <platform/qz0/meta/typed_element.hpp>
#include <platform/qz0/report.hpp>

#include <algorithm>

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
    // An observer of another model may be what dropped the last handle, and the end of a model
    // cannot be refused: it takes its own changes and gives its proxies to every far end, frozen
    // or told of a change or not. What else its end sets off, such as a twin's taking over, waits
    // for the models to take changes.
    ++bookkeeping_;
    if (constellation_.get()) leaveConstellation();

    // Elements refer to each other in cycles, so counting alone would never free them.
    for (auto& element : elements_.extractAll()) std::exchange(element, {})->invalidate();
    for (auto const& [id, proxy] : proxies_) proxy->invalidate();
}

void Model::Impl::leaveConstellation() noexcept {
    auto& constellation = *constellation_.get();
    constellation.remove(*this);
    ModelConstellation::Impl::Hold const meanwhile(constellation);
    // Each far end in another model is given its proxy, which nothing there can refuse; then a twin
    // of the element that is already at hand may take it over.
    for (auto const& element : elements_) {
        // Only memory can run out here. A far end that could not be given its proxy keeps a
        // handle that tests false; one that a twin could not take over waits, to be tried again.
        try {
            jxboost::optional<ProxyId> id;
            element->convertReferencesToProxies(true, id);
            if (id) constellation.restoreLinksTo(element->getUuid());
        } catch (...) {
            try {
                constellation.keepUnlinked(element->getUuid());
            } catch (...) {
                constellation.loseTrack();
            }
        }
    }
}

void Model::Impl::checkChangeable() const {
    if (!acceptsChanges()) reportException(messages::CannotModifyFrozenModel());
}

Transaction Model::Impl::beginTransaction(bool isInternal) {
    checkChangeable();
    // What is left to do once no transaction is open: letting go of what the model keeps for
    // nothing, after changes made only inside transactions, and trying returns again. A model
    // without a constellation waits for nothing, and sweeps its proxies as it makes them.
    Model kept;  // an observer told of a link may drop the model, which the transaction then holds
    auto const* constellation = constellation_.get();
    if (constellation && !coordinator_->isOpen() &&
        (proxies_.size() + waiting_.size() >= sweepAt_ || constellation->hasUnlinkedReturns()))
        [[unlikely]] {
        sweep();
        kept = retryReturns();
        checkChangeable();
    }
    Transaction transaction(*this);
    announce([&](ModelObserver& observer) { observer.transactionBeginning(isInternal); });
    transaction.announced_ = true;
    return transaction;
}

Transaction Model::Impl::beginQuietTransaction() {
    checkChangeable();
    return Transaction(*this);
}

Model Model::Impl::retryReturns() {
    auto const* constellation = constellation_.get();
    if (!constellation || !constellation->hasUnlinkedReturns() || coordinator_->isOpen() ||
        coordinator_->announcements_ > 0) [[likely]] {
        return {};
    }
    auto kept = getModel();
    auto const shared = constellation_;
    shared.get()->retryReturns();
    return kept;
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
    // An id as an element of that class gives it is found as it is; any other is first put in that
    // form, the class's own name and the uuid in lower case, so that a set finds the proxy by its
    // element's id (see `ProxyMap::keyFor`).
    auto const known = [&](ProxyId const& key) {
        auto const found = proxies_.find(key);
        return found != proxies_.end() && found->second->getMetaClass() == metaClass
                   ? found->second
                   : ModelElement();
    };
    if (auto proxy = known(id)) return proxy;
    auto const isUpper = [](char16_t digit) { return digit >= u'A' && digit <= u'F'; };
    auto key = id;
    key.element.className = metaClass->getQualifiedName();
    for (auto& digit : key.element.uuid) {
        if (isUpper(digit)) digit = static_cast<char16_t>(digit - u'A' + u'a');
    }
    if (auto proxy = known(key)) return proxy;
    auto const uuid = parseUuid(zq::i18n::ustring_to_utf8(key.element.uuid));
    sweep();
    auto proxy = metaClass->instantiateBuilder(getModel())->allocate(uuid);
    auto const* constellation = constellation_.get();
    bool const namesAnother =
        !key.isLocal() && (!constellation || *key.constellation != constellation->getName());
    proxy->proxy_ = std::make_unique<ModelElement::Impl::ProxyOf const>(
        ModelElement::Impl::ProxyOf{key, namesAnother});
    proxies_.emplace(key, proxy);
    proxy->setValid(true);
    return proxy;
}

void Model::Impl::awaitReturn(ModelElement const& holder, meta::Property const& end,
                              ModelElement const& proxy) {
    if (!constellation_.get() || !end->getOpposite()) return;  // nothing would ever return to it
    waiting_.add({holder, end, proxy});
    sweep();
}

void Model::Impl::sweep() {
    if (proxies_.size() + waiting_.size() < sweepAt_ || coordinator_->isOpen()) return;
    waiting_.sweep();  // first, since each note holds its proxy
    std::erase_if(proxies_, [](auto const& entry) { return entry.second->getRefCount() == 1; });
    sweepAt_ = std::max(minimumSweep, 2 * (proxies_.size() + waiting_.size()));
}

ModelElement Model::Impl::resolveProxy(ModelElement const& proxy) const {
    if (!proxy->isProxy()) return proxy;
    auto const& [id, namesAnotherConstellation] = *proxy->proxy_;
    if (namesAnotherConstellation) return {};
    auto const& metaClass = proxy->getMetaClass();
    auto const* home = proxy ? proxy->model_ : this;
    auto element = home->findElement(proxy->getUuid());
    if (element && element->getMetaClass()->conformsTo(metaClass)) return element;
    if (id.isLocal() || !constellation_.get()) return {};
    return constellation_.get()->findElement(proxy->getUuid(), metaClass);
}

}  // namespace qz::zero
