/*
 * Keeps one map for the whole process from native addresses to weak references, so a native object
 * is met again as the same host object while that one lives. Both ways of announcing end in
 * `bind`, which also gives the object its native address and the class info to release it with.
 */
#include <platform/pyxl/factory/binding_registry.hpp>

#include <platform/pyxl/class.hpp>

#include <unordered_map>

namespace pyxl::factory::basic {
namespace {

using Bindings = std::unordered_map<void*, std::weak_ptr<COSInterface>>;

// Never destroyed, for the sake of objects in static variables, and made without allocating.
Bindings& bindings() noexcept {
    alignas(Bindings) static std::byte storage[sizeof(Bindings)];
    static auto& all = *new (storage) Bindings;
    return all;
}

}  // namespace

ArrayPtr BindingRegistry::announce(void* native, Name className, bool& isNew) {
    auto const found = bindings().find(native);
    auto object = found != bindings().end() ? found->second.lock() : nullptr;
    isNew = !object;
    if (isNew) object = std::make_shared<COSInterface>(className);

    // Made before binding: if this allocation fails, nothing has been bound.
    auto value = std::make_unique<Array>(Array::object(object));
    if (isNew) bind(native, className, object);
    return value;
}

void BindingRegistry::announceForConstructor(void* native, Name className, Array* constructed,
                                             bool takeClass) {
    auto const object = omGetArrayElement(constructed, 0);
    if (takeClass) {
        object->className_ = className;
        *constructed = Array::object(object);
    }
    bind(native, className, object);
}

bool BindingRegistry::remove(void* native) noexcept { return bindings().erase(native) != 0; }

std::size_t BindingRegistry::size() noexcept { return bindings().size(); }

void BindingRegistry::bind(void* native, Name className, COSInterfacePtr const& object) {
    // Looked up before anything changes, so an unknown class raises with no binding made, and does
    // so for a null `native` too.
    auto releaser = COSClass::getClass(className).info();
    if (!native) return;

    // Replaces an entry whose object has expired.
    bindings().insert_or_assign(native, object);
    object->releaser_ = std::move(releaser);
    object->native_ = native;
}

}  // namespace pyxl::factory::basic
