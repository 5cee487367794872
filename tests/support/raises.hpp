// Matchers for calls that must be refused with a certain message.
#pragma once

#include <platform/foundation/exception.hpp>

#include <gmock/gmock.h>

#include <optional>

namespace support {

/// The message that `call` raises, if any.
template <class Call>
std::optional<resource_core::BaseMsgID> raisedBy(Call const& call) {
    try {
        call();
    } catch (foundation::core::except::IMsgIDException const& exception) {
        return exception.GetBaseMsgIDObj();
    }
    return std::nullopt;
}

/// EXPECT_THAT([&] { ... }, Raises("InvalidValue"));
MATCHER_P(Raises, key, "") {
    auto const message = raisedBy(arg);
    *result_listener << "raises " << (message ? message->key() : "nothing");
    return message && message->key() == key;
}

/// The same for a whole message: its catalog, key and arguments.
MATCHER_P(RaisesMessage, expected, "raises " + expected.key() + ": " + expected.text()) {
    auto const message = raisedBy(arg);
    *result_listener << "raises "
                     << (message ? message->key() + ": " + message->text() : "nothing");
    return message && *message == expected;
}

}  // namespace support
