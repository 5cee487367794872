// Interned names of classes, packages and types: one pointer each, compared by identity.
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace pyxl {

template <class EmptyPolicy>
class COSInternedBase;

namespace internal {

/// The empty name reads as the empty text.
struct IdEmptyPolicy {
    static constexpr std::string_view text{};
};

/// The one name that has this text. It lasts as long as the process. Any thread may ask.
COSInternedBase<IdEmptyPolicy> makeInterned(std::string_view text);

}  // namespace internal

template <class EmptyPolicy>
class COSInternedBase {
public:
    COSInternedBase() = default;

    std::string_view text() const noexcept { return text_ ? *text_ : EmptyPolicy::text; }
    bool empty() const noexcept { return text_ == nullptr; }

    /// The order is that of addresses: good for a key, not for a listing.
    std::strong_ordering operator<=>(COSInternedBase const& other) const noexcept {
        return std::compare_three_way{}(text_, other.text_);
    }
    bool operator==(COSInternedBase const&) const = default;

private:
    friend COSInternedBase<internal::IdEmptyPolicy> internal::makeInterned(std::string_view);
    explicit COSInternedBase(std::string const* text) noexcept : text_(text) {}

    std::string const* text_ = nullptr;
};

using Name = COSInternedBase<internal::IdEmptyPolicy>;

/// A dotted name cut at its last dot. Without a dot it is all `own`.
struct DottedName {
    explicit DottedName(std::string_view name) noexcept;

    std::string_view parent;
    std::string_view own;
};

/// The inverse of `DottedName`.
std::string joinNames(std::string_view parent, std::string_view own);

}  // namespace pyxl
