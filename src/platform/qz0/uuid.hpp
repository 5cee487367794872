// The identity of an element: its hash and its text form.
#pragma once

#include <platform/foundation/boost.hpp>

#include <boost/optional/optional.hpp>
#include <boost/uuid/uuid.hpp>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace qz::zero {

namespace services::hashers {

template <class Key>
struct QZ0Hasher;

template <>
struct QZ0Hasher<jxboost::uuids::uuid> {
    std::size_t operator()(jxboost::uuids::uuid const& uuid) const noexcept {
        auto const [first, second] = std::bit_cast<std::array<std::uint64_t, 2>>(uuid);
        // Callers may bring uuids whose halves are alike, which a plain exclusive-or would cancel.
        return first * 0x9E3779B97F4A7C15U + second;
    }
};

}  // namespace services::hashers

using UuidHasher = services::hashers::QZ0Hasher<jxboost::uuids::uuid>;

/// Whether the text is a uuid in the 8-4-4-4-12 form of hexadecimal digits, in either case: the
/// one form that `tryParseUuid` reads.
constexpr bool isUuidText(std::string_view text) noexcept {
    if (text.size() != 36) return false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        char const c = text[at];
        bool const dashIsDue = at == 8 || at == 13 || at == 18 || at == 23;
        bool const isHex =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (dashIsDue ? c != '-' : !isHex) return false;
    }
    return true;
}

/// The canonical lower-case 8-4-4-4-12 form.
std::string uuidToText(jxboost::uuids::uuid const& uuid);
/// Reads that form, in either case. None for any other text.
jxboost::optional<jxboost::uuids::uuid> tryParseUuid(std::string_view text);
/// The same, but raises "InvalidValue" for any other text.
jxboost::uuids::uuid parseUuid(std::string_view text);

}  // namespace qz::zero
