/*
 * Converts uuids to and from text; tryParseUuid does the reading, and parseUuid turns its empty
 * result into a raised error.
 */
#include <platform/qz0/uuid.hpp>

#include <platform/qz0/report.hpp>

#include <boost/uuid/uuid_io.hpp>

#include <charconv>

namespace qz::zero {

std::string uuidToText(jxboost::uuids::uuid const& uuid) { return jxboost::uuids::to_string(uuid); }

jxboost::optional<jxboost::uuids::uuid> tryParseUuid(std::string_view text) {
    if (!isUuidText(text)) return {};
    jxboost::uuids::uuid uuid{};
    char const* next = text.data();
    for (auto& byte : uuid) {
        // The check above fixed every dash and digit, so from_chars cannot fail here and its
        // result is not looked at.
        if (*next == '-') ++next;
        std::from_chars(next, next + 2, byte, 16);
        next += 2;
    }
    return uuid;
}

jxboost::uuids::uuid parseUuid(std::string_view text) {
    auto const uuid = tryParseUuid(text);
    if (!uuid) reportException(qz0::messages::InvalidValue());
    return *uuid;
}

}  // namespace qz::zero
