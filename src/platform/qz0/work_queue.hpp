// The work queue that a model is given when it is made.
//
// The framework does all its work at once on the caller's thread and queues none. A model only
// keeps its queue, so that an application can tie a scheduler of its own to the model's lifetime.
#pragma once

#include <functional>
#include <memory>

namespace qz::zero {

class TransactionCoordinator;

class WorkQueue {
public:
    virtual ~WorkQueue() = default;
};

using WorkQueueFactory = std::function<std::shared_ptr<WorkQueue>(TransactionCoordinator*)>;

struct DefaultWorkQueueFactory {
    std::shared_ptr<WorkQueue> operator()(TransactionCoordinator*) const {
        return std::make_shared<WorkQueue>();
    }
};

}  // namespace qz::zero
