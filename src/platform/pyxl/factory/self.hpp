// The check that a member has an object to work on.
#pragma once

#include <platform/pyxl/error.hpp>

#include <type_traits>

namespace pyxl::factory::impl {

/// Raises "InvalidHandle" when `self` is null, or is the address of a handle that tests false.
template <class Self>
void validateSelfPointer(Self const* self) {
    bool valid = self != nullptr;
    if constexpr (std::is_class_v<Self>) valid = valid && static_cast<bool>(*self);
    if (!valid) qvErrMsgId(errors::key_InvalidHandle());
}

/// The same for the method behind an `InvokerRecord`. A static method needs no object.
template <class Self, class Record>
void validateSelfPointer(Self const* self, Record const& record) {
    if (record.hasSelf) validateSelfPointer(self);
}

}  // namespace pyxl::factory::impl
