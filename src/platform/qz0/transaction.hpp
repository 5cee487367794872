// Transactions, and the undo log in which they are marks.
//
// Every change logs how to take it back. Abandoning a transaction replays the log backwards to its
// mark; when no transaction is left open the log is emptied. So the cost of a transaction follows
// its changes, never the size of the model.
#pragma once

#include <platform/qz0/storage.hpp>
#include <platform/qz0/undo_step.hpp>
#include <platform/qz0/value.hpp>

#include <array>
#include <vector>

namespace qz::zero {

/// Ends in `commit`, or else puts back everything done since it began, inner commits included.
/// Putting back needs no memory and cannot fail.
class [[nodiscard]] Transaction {
public:
    Transaction(Transaction&& other) noexcept
        : model_(std::exchange(other.model_, nullptr)),
          mark_(other.mark_),
          announced_(other.announced_) {}
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction() {
        if (model_) abandon();
    }

    /// Keeps the changes; `result` is shown to the model's observer. Raises
    /// "CannotCommitTransaction" the second time, and after an enclosing transaction was abandoned.
    void commit(jxboost::optional<Value> const& result = {});

private:
    friend class Model::Impl;

    explicit Transaction(Model::Impl& model);
    void abandon() noexcept;

    Model::Impl* model_;  // null once ended; no model goes away while a transaction is open
    std::size_t mark_;
    bool announced_ = false;
};

/// The undo log of one model, or of all the models of one constellation.
class TransactionCoordinator {
public:
    bool isOpen() const noexcept { return !marks_.empty(); }
    /// How often a model may have come to take changes that it refused: see `reopenings_`.
    std::uint64_t getReopenings() const noexcept { return reopenings_; }

    /// Logs how to take back a change to `subject` that has just been made. If the log cannot grow,
    /// the change is taken back at once. Outside a transaction nothing is logged.
    ///
    /// `undo` may point to elements without counting them: one that is destroyed stays alive as
    /// long as the log does.
    template <class Undo>
    void record(void const* subject, Undo undo) {
        if (!isOpen()) return;
        try {
            steps_.emplace_back(std::move(undo), subject);
        } catch (...) {
            undo();  // NOLINT(bugprone-use-after-move): growing fails before anything is moved
            throw;
        }
    }

    /// Drops what was logged for something that is going away.
    void forget(void const* subject) noexcept;

    /// Logs the present value of a single-valued property, which is about to change.
    void keepValue(ModelElement::Impl& element, std::size_t propertyIndex);

private:
    friend class Transaction;
    friend class Model::Impl;

    using Storage = ModelElement::Impl::Storage;

    struct Mark {
        enum class State { Open, Undone, Ended };
        std::size_t position;
        State state;
    };

    struct ReturnToSpares {
        TransactionCoordinator* coordinator;
        void operator()(Storage* storage) const noexcept;
    };

    std::size_t open(Model::Impl& model);
    void rollBack(std::size_t mark) noexcept;
    /// May release the last model, and this coordinator with it.
    void close(std::size_t mark) noexcept;
    /// Keeps a model that has lost its last handle alive until no transaction is open.
    void hold(Model::Impl& model) noexcept;
    std::unique_ptr<Storage, ReturnToSpares> borrowStorage(ModelElement::Impl const& element);

    std::array<std::unique_ptr<Storage>, 16> spareStorages_;
    std::size_t spareCount_ = 0;
    std::vector<UndoStep> steps_;
    std::vector<Mark> marks_;
    Model opener_;                       // that of the outermost transaction
    Model::Impl* heldModels_ = nullptr;  // a list, through `Model::Impl::nextHeld_`
    std::int32_t announcements_ = 0;     // under way, in any of the models
    /// Counts the moments at which a model may take changes again that it refused: the end of a
    /// freeze, of a thaw's start, or of an announcement.
    std::uint64_t reopenings_ = 0;
};

}  // namespace qz::zero
