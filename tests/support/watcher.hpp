// An observer that runs one function at each announcement that can be refused.
#pragma once

#include <platform/qz0/model.hpp>

#include <functional>

namespace support {

/// What `Watcher::refusing` throws.
struct Refusal {};

class Watcher : public qz::zero::ModelObserver {
public:
    explicit Watcher(std::function<void()> react) : react_(std::move(react)) {}

    /// Lets `accepted` announcements pass and refuses the next one.
    static std::shared_ptr<Watcher> refusing(int accepted) {
        return std::make_shared<Watcher>([accepted]() mutable {
            if (accepted-- == 0) throw Refusal();
        });
    }

private:
    using Element = qz::zero::ModelElement;

    void transactionBeginning(bool) override { react_(); }
    void transactionCommitting(jxboost::optional<qz::zero::Value> const&) override { react_(); }
    void created(Element const&) override { react_(); }
    void destroying(Element const&) override { react_(); }
    void modifying(Element const&, std::size_t) override { react_(); }
    void modifyingCollection(qz::zero::AbstractOwnedCollection const&) override { react_(); }

    std::function<void()> react_;
};

}  // namespace support
