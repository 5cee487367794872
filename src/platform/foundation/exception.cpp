/*
 * Builds the texts of the message exceptions and throws the out-of-memory one. The narrow text is
 * composed once, at construction, while the UTF-16 forms are converted anew on each call.
 */
#include <platform/foundation/exception.hpp>

#include <platform/foundation/unicode.hpp>

namespace foundation::core::except {

std::u16string IException::convert_str(std::string const& text) const {
    return zq::i18n::utf8_to_ustring(text);
}

IMsgIDException::IMsgIDException(resource_core::BaseMsgID const& message)
    : IUserException(get_error_id(message) + ": " + message.text()) {}

std::u16string IMsgIDException::GetUnicodeMessageTxt() const {
    return convert_str(GetBaseMsgIDObj().text());
}

std::string IMsgIDException::get_error_id(resource_core::BaseMsgID const& message) {
    return message.catalog() + ':' + message.key();
}

// The text is short enough to be stored without allocating.
Exception<IInternalException, std::bad_alloc>::Exception() noexcept
    : IInternalException("Out of memory.") {}

// The qualified call bypasses the override, so this is the standard library's text, not the one
// `what()` returns.
std::u16string Exception<IInternalException, std::bad_alloc>::ToUstringImpl() const {
    return convert_str(std::string(std::bad_alloc::what()));
}

// A handler for `std::bad_alloc` catches this, but one for `IException` does not: that part is a
// member, not a base.
void bad_alloc() { throw detail::bad_alloc_impl(); }

}  // namespace foundation::core::except
