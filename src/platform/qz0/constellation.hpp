// What the models of one constellation share: their undo log, and the way back for an element that
// returns to the ends that wait for it.
#pragma once

#include <platform/qz0/transaction.hpp>

#include <vector>

namespace qz::zero {

class ModelConstellation::Impl {
public:
    std::u16string const& getName() const noexcept { return name_; }
    /// One log for all: a change to a relation between two models is undone at both ends.
    std::shared_ptr<TransactionCoordinator> const& getCoordinator() const noexcept {
        return coordinator_;
    }

    void add(Model::Impl& model) { models_.push_back(&model); }
    void remove(Model::Impl& model) noexcept { std::erase(models_, &model); }

    /// The element of that uuid and class in the oldest model that has one; else empty.
    ModelElement findElement(jxboost::uuids::uuid const& uuid, meta::Class const& metaClass) const;

    /// Links each end that waits by a proxy of that uuid, in every model, to the element that its
    /// proxy stands for, if there is one now. An end that a model or an observer refuses to link
    /// keeps its proxy, and the return is tried again at the next transaction that begins once none
    /// is open; so are those of every other end that was refused.
    void restoreLinksTo(jxboost::uuids::uuid const& uuid);
    /// Whether a return is to be tried again now: not while one is tried, nor while a model goes.
    bool hasUnlinkedReturns() const noexcept { return !unlinked_.empty() && holds_ == 0; }
    void retryReturns();

    /// While one lives, no return is tried again.
    class Hold {
    public:
        Hold(Hold const&) = delete;
        Hold& operator=(Hold const&) = delete;
        explicit Hold(Impl& constellation) noexcept : holds_(constellation.holds_) { ++holds_; }
        ~Hold() { --holds_; }

    private:
        int& holds_;
    };

private:
    static std::u16string freshName();

    std::u16string name_ = freshName();
    std::shared_ptr<TransactionCoordinator> coordinator_ =
        std::make_shared<TransactionCoordinator>();
    std::vector<Model::Impl*> models_;
    std::vector<jxboost::uuids::uuid> unlinked_;  // of returns that were refused somewhere
    int holds_ = 0;
};

}  // namespace qz::zero
