// What the models of one constellation share: their undo log, and the links that wait for an
// element whose model has gone away.
#pragma once

#include <platform/qz0/transaction.hpp>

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
    void remove(Model::Impl& model) noexcept;

    /// The element of that uuid and class in the oldest model that has one; else empty.
    ModelElement findElement(jxboost::uuids::uuid const& uuid, meta::Class const& metaClass) const;

    /// Notes that `holder`'s end of a two-way relation has a proxy in place of the element `lost`.
    void awaitReturn(jxboost::uuids::uuid const& lost, ModelElement const& holder,
                     meta::Property const& end);
    /// If there is an element of that uuid again, links it, at both ends, to all that still wait.
    void restoreLinksTo(jxboost::uuids::uuid const& uuid);

private:
    struct SeveredLink {
        ModelElement holder;
        meta::Property end;
    };

    static std::u16string freshName();

    std::u16string name_ = freshName();
    std::shared_ptr<TransactionCoordinator> coordinator_ =
        std::make_shared<TransactionCoordinator>();
    std::vector<Model::Impl*> models_;
    // An entry stays as long as its holder's model does: the transaction that restores the link may
    // yet be abandoned, and an entry whose holder has no proxy does nothing.
    std::unordered_multimap<jxboost::uuids::uuid, SeveredLink, UuidHasher> severed_;
};

}  // namespace qz::zero
