// The English texts of all messages.
#pragma once

#include <string_view>

namespace resource_core {

/// The sentence for a key, in which {0} to {9} stand for the arguments. Empty when there is none.
std::string_view findPattern(std::string_view catalog, std::string_view key) noexcept;

}  // namespace resource_core
