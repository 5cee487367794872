// How a message is raised as an error of the host.
#pragma once

#include <platform/foundation/exception.hpp>
#include <platform/foundation/messages.hpp>

namespace matrix::detail {

/// The host's error call: raises a copy of `error`, of the same type, in the host code that runs.
void do_legacy_qv_error(foundation::core::except::IUserException const& error);

}  // namespace matrix::detail

/// Raises `message` as a `foundation::core::except::Exception<Key>`.
template <class Key>
[[noreturn]] void qvErrMsgId(Key const& message) {
    foundation::core::except::Exception<Key> const error(message);
    matrix::detail::do_legacy_qv_error(error);
    throw foundation::core::except::Exception<Key>(error);  // the error call is free to return
}

namespace pyxl {

namespace errors = component_TELVAR::catalog_class;  // NOLINT(misc-unused-alias-decls)

}  // namespace pyxl
