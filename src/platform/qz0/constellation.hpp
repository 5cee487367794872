// What the models of one constellation share: their undo log, and the way back for an element that
// returns to the ends that wait for it.
#pragma once

#include <platform/qz0/transaction.hpp>
#include <platform/qz0/uuid.hpp>

#include <optional>
#include <unordered_map>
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
    /// keeps its proxy, and the return is kept to be tried again (see `Model::Impl::retryReturns`).
    void restoreLinksTo(jxboost::uuids::uuid const& uuid);
    /// Keeps a return that could not be tried for want of memory, to be tried again.
    void keepUnlinked(jxboost::uuids::uuid const& uuid);
    /// Where not even that memory was to be had: every return is to be tried again.
    void loseTrack() noexcept { lostTrack_ = true; }
    /// Whether a return is due to be tried again: one that an observer refused, or one that a model
    /// refused while it may since have come to take changes; not while one is tried, nor while a
    /// model goes.
    bool hasUnlinkedReturns() const noexcept {
        return holds_ == 0 &&
               (raised_ > 0 || lostTrack_ ||
                (!unlinked_.empty() && earliestRefusal_ != coordinator_->getReopenings()));
    }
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
    /// The returns that were refused somewhere, each with the count of reopenings when a model
    /// refused it, or none where an observer did.
    std::unordered_map<jxboost::uuids::uuid, std::optional<std::uint64_t>, UuidHasher> unlinked_;
    std::size_t raised_ = 0;             // of those, the ones with none
    std::uint64_t earliestRefusal_ = 0;  // of the others, the earliest count
    bool lostTrack_ = false;
    int holds_ = 0;
};

}  // namespace qz::zero
