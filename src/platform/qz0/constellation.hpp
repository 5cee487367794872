// What the models of one constellation share: their undo log, and a way to the links that wait for
// an element whose model has gone away.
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

    /// Notes that `holder`'s end of a two-way relation holds `proxy` in place of the element that
    /// it stands for. The holder's model keeps the note, which goes with it, or once the end no
    /// longer holds that proxy.
    static void awaitReturn(ModelElement const& proxy, ModelElement const& holder,
                            meta::Property const& end);
    /// If there is an element of that uuid again, links it, at both ends, to all that still wait.
    /// An end whose model refuses changes keeps its proxy, which resolves when it is read.
    void restoreLinksTo(jxboost::uuids::uuid const& uuid);

    /// Whether `end` of `holder` still holds the proxy that it was given, and so waits.
    static bool isStillWaiting(ModelElement const& holder, meta::Property const& end,
                               ModelElement const& proxy);

private:
    static std::u16string freshName();

    std::u16string name_ = freshName();
    std::shared_ptr<TransactionCoordinator> coordinator_ =
        std::make_shared<TransactionCoordinator>();
    std::vector<Model::Impl*> models_;
};

}  // namespace qz::zero
