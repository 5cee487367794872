// Watching a model change.
#pragma once

#include <platform/qz0/value.hpp>

namespace qz::zero {

/// Told of each step before it takes effect, except where the name says otherwise. An observer may
/// read the model, but change neither it nor another of its constellation
/// ("CannotModifyFrozenModel"); by throwing it refuses the change. What an abandoned transaction
/// puts back is not announced.
class ModelObserver {
public:
    virtual ~ModelObserver() = default;

    /// `isInternal` is the flag given to `beginTransaction`.
    virtual void transactionBeginning(bool /*isInternal*/) {}
    virtual void transactionCommitting(jxboost::optional<Value> const& /*result*/) {}
    virtual void transactionAbandoned() noexcept {}

    virtual void created(ModelElement const& /*element*/) {}
    virtual void destroying(ModelElement const& /*element*/) {}
    virtual void modifying(ModelElement const& /*element*/, std::size_t /*propertyIndex*/) {}
    virtual void modifyingCollection(AbstractOwnedCollection const& /*collection*/) {}
};

}  // namespace qz::zero
