#include <platform/qz0/uuid.hpp>

#include <platform/qz0/report.hpp>

#include <boost/uuid/uuid_io.hpp>

#include <charconv>

namespace qz::zero {

std::string uuidToText(jxboost::uuids::uuid const& uuid) { return jxboost::uuids::to_string(uuid); }

jxboost::optional<jxboost::uuids::uuid> tryParseUuid(std::string_view text) {
    if (text.size() != 36) return {};
    jxboost::uuids::uuid uuid{};
    char const* next = text.data();
    for (auto& byte : uuid) {
        auto const at = next - text.data();
        bool const dashIsDue = at == 8 || at == 13 || at == 18 || at == 23;
        if (dashIsDue && *next++ != '-') return {};
        if (std::from_chars(next, next + 2, byte, 16).ptr != next + 2) return {};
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
