// How the framework and the packages built on it raise a message.
#pragma once

#include <platform/foundation/exception.hpp>
#include <platform/foundation/messages.hpp>

namespace qz::zero {

template <class Message>
[[noreturn, gnu::cold, gnu::noinline]] void reportException(Message const& message) {
    throw foundation::core::except::Exception<Message, std::exception, void>(message);
}

}  // namespace qz::zero
