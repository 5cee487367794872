/*
 * Runs nested transactions over one shared stack of undo steps. Each transaction has a mark that
 * remembers how many steps there were when it opened: abandoning runs the later steps, newest
 * first, while committing closes the mark and leaves the steps for an enclosing transaction to
 * undo. Steps and held models are released once no mark is left. Storages for old values are
 * borrowed from a stock of spares and go back there when their step is destroyed.
 */
#include <platform/qz0/transaction.hpp>

#include <platform/qz0/model.hpp>
#include <platform/qz0/report.hpp>

#include <span>

namespace qz::zero {

Transaction::Transaction(Model::Impl& model)
    : model_(&model), mark_(model.getCoordinator().open(model)) {}

void Transaction::commit(jxboost::optional<Value> const& result) {
    using State = TransactionCoordinator::Mark::State;
    // A second commit finds no model, and a transaction undone by an outer one finds its mark
    // Undone; both raise.
    if (!model_ || model_->getCoordinator().marks_[mark_].state != State::Open) {
        reportException(qz0::messages::CannotCommitTransaction());
    }
    // Announced while the mark is still open and `model_` still set, so a transaction that an
    // observer refuses can be abandoned.
    if (announced_) model_->announce([&](ModelObserver& o) { o.transactionCommitting(result); });
    std::exchange(model_, nullptr)->getCoordinator().close(mark_);
}

void Transaction::abandon() noexcept {
    auto& coordinator = model_->getCoordinator();
    // The steps run before the announcement, so observers are told when the old state is back.
    coordinator.rollBack(mark_);
    if (announced_) model_->announce([](ModelObserver& o) { o.transactionAbandoned(); });
    coordinator.close(mark_);
}

void TransactionCoordinator::forget(void const* subject) noexcept {
    for (auto& step : steps_) step.forget(subject);
}

// Must be called before the property changes, since it copies the value held now. The step refers
// to the element without owning it.
void TransactionCoordinator::keepValue(ModelElement::Impl& element, std::size_t propertyIndex) {
    auto storage = borrowStorage(element);
    element.copyValue(storage.get(), propertyIndex);
    record(&element, [&element, storage = std::move(storage)]() noexcept {
        element.copyStateFromStorage(storage.get());
    });
}

std::size_t TransactionCoordinator::open(Model::Impl& model) {
    marks_.push_back({steps_.size(), Mark::State::Open});
    if (marks_.size() == 1) opener_ = Model(&model);
    return marks_.size() - 1;
}

void TransactionCoordinator::rollBack(std::size_t mark) noexcept {
    // With marks at 0, 3 and 5 and seven steps, rolling back mark 1 runs steps 6 down to 3, and
    // mark 2 moves from 5 to 3.
    auto const position = marks_[mark].position;
    for (; steps_.size() > position; steps_.pop_back()) steps_.back().run();

    // Transactions begun later and still open have lost their changes too.
    for (auto& later : std::span(marks_).subspan(mark + 1)) {
        later.position = position;
        if (later.state == Mark::State::Open) later.state = Mark::State::Undone;
    }
}

void TransactionCoordinator::close(std::size_t mark) noexcept {
    // Transactions know their marks by index, so marks leave only from the back: if mark 0 ends
    // before mark 1, both stay until mark 1 ends.
    marks_[mark].state = Mark::State::Ended;
    while (isOpen() && marks_.back().state == Mark::State::Ended) marks_.pop_back();
    if (isOpen()) return;

    constexpr std::size_t stepsWorthKeepingRoomFor = 1024;
    steps_.clear();
    if (steps_.capacity() > stepsWorthKeepingRoomFor) steps_ = std::vector<UndoStep>();

    // A model that goes away opens transactions on its siblings, so both fields are vacated first.
    auto const opener = std::move(opener_);
    for (auto* model = std::exchange(heldModels_, nullptr); model;) {
        // The next link is read before `removeRef`, which may destroy the model that holds it.
        std::exchange(model, model->nextHeld_)->removeRef();
    }
}

void TransactionCoordinator::hold(Model::Impl& model) noexcept {
    model.addRef();
    // The list runs through the models themselves, one link each, so a model must not be held
    // again while it is in the list.
    model.nextHeld_ = std::exchange(heldModels_, &model);
}

auto TransactionCoordinator::borrowStorage(ModelElement::Impl const& element)
    -> std::unique_ptr<Storage, ReturnToSpares> {
    auto const& metaClass = element.getMetaClass();
    for (auto i = spareCount_; i-- > 0;) {
        if (spareStorages_[i]->getMetaClass() != metaClass) continue;
        // Swapping with the last spare keeps the taken places contiguous: of three, a match at 0
        // trades with 2, and the count drops to 2.
        std::swap(spareStorages_[i], spareStorages_[--spareCount_]);
        return {spareStorages_[spareCount_].release(), {this}};
    }
    auto storage = element.createStorage();
    // Marks a new storage as recycled too, so that its values may be moved out just like those of
    // a spare.
    storage->recycle();
    return {storage.release(), {this}};
}

void TransactionCoordinator::ReturnToSpares::operator()(Storage* storage) const noexcept {
    // When all places are taken the newest spare gives way, so that no class is shut out.
    auto& count = coordinator->spareCount_;
    if (count < coordinator->spareStorages_.size()) ++count;
    storage->recycle();
    coordinator->spareStorages_[count - 1].reset(storage);
}

}  // namespace qz::zero
