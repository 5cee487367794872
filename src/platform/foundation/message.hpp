// A message: the catalog and key that identify a failure, and the arguments that describe it.
#pragma once

#include <platform/foundation/variant.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace resource_core {

class BaseMsgID {
public:
    using Argument = foundation::Variant<long, std::string, std::u16string>;

    /// A message with `argumentCount` arguments, each the integer 0.
    BaseMsgID(std::string_view catalog, std::string_view key, unsigned argumentCount);
    BaseMsgID(std::string_view catalog, std::string_view key,
              std::initializer_list<Argument> arguments);

    std::vector<Argument> const& arguments() const noexcept { return arguments_; }
    std::vector<Argument>& arguments() noexcept { return arguments_; }
    std::string const& catalog() const noexcept { return catalog_; }
    std::string const& key() const noexcept { return key_; }

    /// The catalog's English sentence with the arguments filled in, as UTF-8. For a key that no
    /// catalog has, just the arguments.
    std::string text() const;

    bool operator==(BaseMsgID const&) const = default;

private:
    std::vector<Argument> arguments_;
    std::string catalog_;
    std::string key_;
};

/// A text as a message shows it: whole, with each control character (a NUL too) written as `\xHH`
/// and each backslash as `\\`, so that `what()` ends where the sentence ends and no two texts read
/// alike.
std::string printable(std::string_view text);

}  // namespace resource_core
