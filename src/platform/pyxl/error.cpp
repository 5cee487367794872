/*
 * Leaves the raising to the exception, which knows its full type.
 */
#include <platform/pyxl/error.hpp>

void matrix::detail::do_legacy_qv_error(foundation::core::except::IUserException const& error) {
    error.rethrow();
}
