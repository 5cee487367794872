// A model: the owner of elements, and the scope of transactions and proxies.
#pragma once

#include <platform/qz0/element_index.hpp>
#include <platform/qz0/model_element.hpp>
#include <platform/qz0/observer.hpp>
#include <platform/qz0/transaction.hpp>
#include <platform/qz0/waiting_ends.hpp>

#include <unordered_map>

namespace qz::zero {

enum class FindElementBehavior { WholeConstellation = 0, ThisModelOnly = 1 };

/// A model, or all the models of one constellation, belong to one thread at a time. While a
/// transaction is open on any of them, none of them goes away.
class Model::Impl final : public ElementImpl {
public:
    /// Empty once the model is being destroyed.
    Model getModel() const override { return isValid() ? Model(this) : Model(); }
    meta::Class const& getMetaClass() const override { return Model::metaClass(); }
    void lastReferenceDropped() noexcept override;

    /// `isInternal` tells the observer that this is the framework's own bookkeeping; either kind
    /// is rolled back unless committed. Raises "CannotModifyFrozenModel".
    Transaction beginTransaction(bool isInternal);
    /// A transaction that the observer does not see.
    Transaction beginQuietTransaction();
    /// Whether the model is neither frozen nor being observed at this moment, or is in the middle
    /// of the end of a model, its own or another's, which cannot be refused.
    bool acceptsChanges() const noexcept {
        return (freezes_ <= 0 && coordinator_->announcements_ <= 0) || bookkeeping_ > 0;
    }
    void checkChangeable() const;

    /// Empty when there is no such element. Proxies are not found.
    ModelElement findElement(
        jxboost::uuids::uuid const& uuid,
        FindElementBehavior behavior = FindElementBehavior::ThisModelOnly) const;
    std::size_t getElementCount() const noexcept { return elements_.size(); }

    /// Makes a newly constructed object a valid element of this model, without announcing it.
    /// Raises "DuplicateUuid".
    void adopt(ModelElement const& element);

    /// The model's proxy of that class and id, made on first request: an object of the class that
    /// holds initial values and refuses changes. It stays while anything holds it. Its id is the
    /// one given, but with the class's own name and the uuid in lower case, so that one element
    /// has one proxy of a class and locality, whichever text names it.
    ModelElement getProxy(meta::Class const& metaClass, ProxyId const& id);
    /// The element of the proxy's uuid and class: in the proxy's own model or, unless the proxy is
    /// local, in the oldest model of the constellation that has one. Empty while there is none,
    /// and always for a proxy that names another constellation. What else an end asks of that
    /// element is `ProxyResolution`'s.
    ModelElement resolveProxy(ModelElement const& proxy) const;
    /// The same, but the proxy itself while there is none.
    ModelElement peekResolveProxy(ModelElement const& proxy) const {
        auto element = resolveProxy(proxy);
        return element ? element : proxy;
    }
    /// Notes that `end` of `holder`, one of this model's elements, holds `proxy`, and so waits for
    /// the element that it stands for to be linked there.
    void awaitReturn(ModelElement const& holder, meta::Property const& end,
                     ModelElement const& proxy);
    WaitingEnds const& getWaitingEnds() const noexcept { return waiting_; }

    /// Tries again the returns that could not be linked when they happened, if any wait, no
    /// transaction is open and no observer is being told of a change. Answers the model, kept
    /// alive, when it tried: an observer told of a link may drop it.
    Model retryReturns();

    /// The getters of sets resolve their proxies only while this is 0 or less.
    std::int32_t getResolutionHoldCount() const noexcept { return resolutionHolds_; }

    /// Replaces the model's one observer; null for none.
    void setObserver(std::shared_ptr<ModelObserver> observer) noexcept {
        observer_ = std::move(observer);
    }
    /// Calls `tell` with the observer, if there is one.
    template <class Tell>
    void announce(Tell const& tell);

    ModelConstellation const& getConstellation() const noexcept { return constellation_; }
    TransactionCoordinator& getCoordinator() const noexcept { return *coordinator_; }
    std::shared_ptr<WorkQueue> const& getWorkQueue() const noexcept { return workQueue_; }

private:
    friend class AbstractOwnedCollection;
    friend class Model;
    friend class ModelElement::Impl;
    friend class TransactionCoordinator;
    friend void detail::introduce(ModelElement const& element);

    class Bookkeeping;

    Impl(jxboost::uuids::uuid const& uuid, ModelConstellation constellation,
         WorkQueueFactory const& makeWorkQueue);
    ~Impl() override;

    static void introduce(ModelElement const& element);
    /// The model may take changes that it refused: a freeze or an announcement has ended.
    void reopen() noexcept { ++coordinator_->reopenings_; }
    void release(ModelElement::Impl& element);
    void leaveConstellation() noexcept;
    /// Lets go of the notes of the ends that no longer wait, and then of the proxies that nothing
    /// else holds, once the two together have doubled since the last time; outside a transaction,
    /// which might yet make an end wait again or give a proxy back to one.
    void sweep();

    ModelConstellation constellation_;
    std::shared_ptr<TransactionCoordinator> coordinator_;
    std::shared_ptr<WorkQueue> workQueue_;
    ElementIndex elements_;
    std::unordered_map<ProxyId, ModelElement> proxies_;
    WaitingEnds waiting_;
    std::size_t sweepAt_ = minimumSweep;
    std::shared_ptr<ModelObserver> observer_;
    std::int32_t resolutionHolds_ = 0;
    std::int32_t freezes_ = 0;  // less thaws
    std::int32_t bookkeeping_ = 0;
    Impl* nextHeld_ = nullptr;

    static constexpr std::size_t minimumSweep = 16;
};

namespace detail {

/// Keeps a model alive, and one of its counts raised or lowered, for the length of a scope.
class ScopedCount {
public:
    ScopedCount(ScopedCount const&) = delete;
    ScopedCount& operator=(ScopedCount const&) = delete;
    ScopedCount(Model model, std::int32_t& count, std::int32_t step) noexcept
        : model_(std::move(model)), count_(count), step_(step) {
        count_ += step_;
    }
    ~ScopedCount() { count_ -= step_; }

protected:
    Model const& model() const noexcept { return model_; }

private:
    Model model_;
    std::int32_t& count_;
    std::int32_t step_;
};

}  // namespace detail

/// While one lives, the model takes the end of another model: frozen or not, and unseen by its
/// observer, each of its ends that held an element of that model is given a proxy.
class Model::Impl::Bookkeeping : detail::ScopedCount {
public:
    explicit Bookkeeping(Impl& model) : ScopedCount(model.getModel(), model.bookkeeping_, +1) {}
};

/// While one lives, the getters of the model's sets leave their proxies unresolved.
class Model::ResolutionHold : detail::ScopedCount {
public:
    explicit ResolutionHold(Model const& model) : ScopedCount(model, model->resolutionHolds_, +1) {}
};

/// While one lives, a frozen model accepts changes. Thaws nest.
class [[nodiscard]] Model::Thawer : detail::ScopedCount {
    friend class Freezer;
    explicit Thawer(Model const& model) : ScopedCount(model, model->freezes_, -1) {
        model->reopen();
    }
};

/// While one lives, the model refuses changes with "CannotModifyFrozenModel".
class Model::Freezer : detail::ScopedCount {
public:
    Freezer(Freezer const&) = delete;
    Freezer& operator=(Freezer const&) = delete;
    explicit Freezer(Model const& model) : ScopedCount(model, model->freezes_, +1) {}
    ~Freezer() { model()->reopen(); }
    Thawer thaw() { return Thawer(model()); }
};

template <class Tell>
void Model::Impl::announce(Tell const& tell) {
    if (!observer_ || bookkeeping_ > 0) [[likely]] {
        return;
    }
    struct Announcing : detail::ScopedCount {
        using ScopedCount::ScopedCount;
        Announcing(Announcing const&) = delete;
        Announcing& operator=(Announcing const&) = delete;
        ~Announcing() { model()->reopen(); }
    } const announcing(getModel(), coordinator_->announcements_, +1);
    auto const observer = observer_;  // it may have itself replaced
    tell(*observer);
}

}  // namespace qz::zero
