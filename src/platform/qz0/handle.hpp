// Counted objects and the handles that refer to them.
//
// A handle is one pointer. Handle classes derive from one another as their objects do and add no
// data, so a handle binds to a reference to any superclass's handle without touching the count.
#pragma once

#include <platform/qz0/uuid.hpp>

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>

namespace qz::zero {

class AbstractOwnedCollection;
class Model;
namespace meta {
class Class;
}

/// What models and their elements have in common: an identity, a count and a validity flag.
class ElementImpl {
public:
    /// The count while the object is being deleted: handles made meanwhile cannot bring it to 0.
    static constexpr std::int32_t REFCOUNT_DELETING = 1 << 30;

    /// When set, told of each collection of an element that is about to become invalid. It must not
    /// throw, because the end of a model cannot be refused.
    using Callback = void (*)(ElementImpl const& element,
                              AbstractOwnedCollection const& collection);
    static std::atomic<Callback> m_callback;

    /// A random uuid, from a generator that each thread seeds once.
    static jxboost::uuids::uuid generateNewUuid();

    ElementImpl(ElementImpl const&) = delete;
    ElementImpl& operator=(ElementImpl const&) = delete;
    virtual ~ElementImpl() = default;

    /// Empty once the object is no longer valid.
    virtual Model getModel() const = 0;
    virtual meta::Class const& getMetaClass() const = 0;

    void addRef() const noexcept { refCount_.fetch_add(1, std::memory_order_relaxed); }
    /// Inline, because a walk copies each entry that it reads.
    void removeRef() noexcept {
        if (dropRef()) lastReferenceDropped();
    }
    std::int32_t getRefCount() const noexcept { return refCount_.load(std::memory_order_relaxed); }

    jxboost::uuids::uuid const& getUuid() const noexcept { return uuid_; }
    bool isValid() const noexcept { return valid_; }

protected:
    /// The nil uuid asks for a fresh one.
    explicit ElementImpl(jxboost::uuids::uuid const& uuid)
        : uuid_(uuid.is_nil() ? generateNewUuid() : uuid) {}

    /// Gives up one reference; true when it was the last.
    bool dropRef() noexcept { return refCount_.fetch_sub(1, std::memory_order_acq_rel) == 1; }
    /// Frees the object.
    virtual void lastReferenceDropped() noexcept;
    void markDeleting() noexcept { refCount_.store(REFCOUNT_DELETING); }
    void setValid(bool valid) noexcept { valid_ = valid; }

private:
    jxboost::uuids::uuid uuid_;
    mutable std::atomic<std::int32_t> refCount_ = 0;
    bool valid_ = false;
};

/// One counted reference, or none. Copying, comparing, hashing and dropping are always safe.
class ElementHandle {
public:
    constexpr ElementHandle() noexcept = default;
    ElementHandle(ElementHandle const& other) noexcept : impl_(other.impl_) { addRef(); }
    ElementHandle(ElementHandle&& other) noexcept : impl_(std::exchange(other.impl_, nullptr)) {}
    ElementHandle& operator=(ElementHandle other) noexcept {
        std::swap(impl_, other.impl_);
        return *this;
    }
    ~ElementHandle() { removeRef(); }

    void addRef() const noexcept {
        if (impl_) impl_->addRef();
    }
    /// Balances an `addRef`; the handle keeps its pointer.
    void removeRef() const noexcept {
        if (impl_) impl_->removeRef();
    }

    /// False for an empty handle, and for an element that was destroyed or whose model is gone.
    explicit operator bool() const noexcept { return impl_ && impl_->isValid(); }
    bool isEmpty() const noexcept { return !impl_; }
    std::size_t hash() const noexcept { return impl_ ? UuidHasher()(impl_->getUuid()) : 0; }

    friend bool operator==(ElementHandle const&, ElementHandle const&) noexcept = default;

protected:
    explicit ElementHandle(ElementImpl const* impl) noexcept
        : impl_(const_cast<ElementImpl*>(impl)) {
        addRef();
    }

    static ElementImpl* implOf(ElementHandle const& handle) noexcept { return handle.impl_; }
    [[noreturn]] static void reportEmpty();

private:
    ElementImpl* impl_ = nullptr;
};

/// The typed front of the handle class `Self`, whose objects are `Self::Impl`s.
template <class Self, class Base>
class Handle : public Base {
public:
    using HandleType = Self;

    constexpr Handle() noexcept = default;

    /// Takes a reference of its own. Null gives the empty handle.
    template <class Object>
    explicit Handle(Object const* impl) noexcept : Base(impl) {
        static_assert(std::is_base_of_v<typename Self::Impl, Object>);
    }

    /// The same object if it is a `Self`, otherwise the empty handle.
    static Self narrow(ElementHandle const& handle) noexcept {
        return Self(dynamic_cast<typename Self::Impl*>(Base::implOf(handle)));
    }
    /// The same object, which the caller knows to be a `Self`.
    static Self assume(ElementHandle handle) noexcept {
        Self self;
        static_cast<ElementHandle&>(self) = std::move(handle);
        return self;
    }

    /// Null for an empty handle.
    auto* get() const noexcept { return static_cast<typename Self::Impl*>(Base::implOf(*this)); }

    /// Raises "EmptyHandle". An element that is no longer valid can still be read.
    auto* operator->() const {
        if (this->isEmpty()) Base::reportEmpty();
        return get();
    }
    auto& operator*() const { return *operator->(); }
};

template <class T>
concept IsHandle = requires {
    typename T::HandleType;
};

}  // namespace qz::zero

template <qz::zero::IsHandle T>
struct std::hash<T> {
    // Not noexcept, which makes the standard containers keep each hash instead of visiting the
    // element for it again.
    std::size_t operator()(T const& handle) const { return handle.hash(); }
};
