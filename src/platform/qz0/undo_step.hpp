// One entry of an undo log: a function that takes back one change.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace qz::zero {

/// Holds its function in place, so that logging a change does not allocate. The function owns
/// whatever the change removed, so that undoing it does not allocate either and cannot fail.
class UndoStep {
public:
    template <class Undo>
    UndoStep(Undo&& undo, void const* subject) noexcept
        : behaviour_(&behaviourOf<Undo>), subject_(subject) {
        static_assert(std::is_nothrow_invocable_v<Undo&>);
        static_assert(std::is_nothrow_move_constructible_v<Undo> && !std::is_reference_v<Undo>);
        static_assert(sizeof(Undo) <= sizeof(function_));
        static_assert(std::alignment_of_v<Undo> <= alignof(void*));
        new (function_) Undo(std::forward<Undo>(undo));
    }
    UndoStep(UndoStep&& other) noexcept : behaviour_(other.behaviour_), subject_(other.subject_) {
        behaviour_->move(other.function_, function_);
    }
    UndoStep& operator=(UndoStep&&) = delete;
    ~UndoStep() { behaviour_->destroy(function_); }

    void run() noexcept {
        if (subject_) behaviour_->run(function_);
    }

    /// Makes the step do nothing if it would change `subject`.
    void forget(void const* subject) noexcept {
        if (subject_ == subject) subject_ = nullptr;
    }

private:
    struct Behaviour {
        void (*run)(void*) noexcept;
        void (*move)(void* from, void* to) noexcept;
        void (*destroy)(void*) noexcept;
    };

    template <class Undo>
    static constexpr Behaviour behaviourOf{
        [](void* undo) noexcept { (*static_cast<Undo*>(undo))(); },
        [](void* from, void* to) noexcept { new (to) Undo(std::move(*static_cast<Undo*>(from))); },
        [](void* undo) noexcept { std::destroy_at(static_cast<Undo*>(undo)); },
    };

    Behaviour const* behaviour_;
    void const* subject_;
    alignas(void*) std::byte function_[64];
};

/// Gives a field a new value, and answers the function that puts the old one back. The field must
/// stay where it is until then.
template <class T>
[[nodiscard]] auto assignUndoably(T& field, std::type_identity_t<T> value) {
    return [&field, old = std::exchange(field, std::move(value))]() mutable noexcept {
        field = std::move(old);
    };
}

}  // namespace qz::zero
