/*
 * Releases through `std::free`, so memory from `new` must not come here.
 */
#include <platform/foundation/memory.hpp>

#include <cstdlib>

void utFree(void* memory) noexcept { std::free(memory); }
