/*
 * Replaces the global allocation operators to count live blocks and fail on demand.
 */
#include <support/scarce_memory.hpp>

#include <algorithm>
#include <cstdlib>
#include <new>

using namespace support::memory;

[[gnu::noinline]] void* operator new(std::size_t size) {
    // At 0 the allocation fails; a positive count drops with each success, and a negative one sets
    // no limit.
    void* memory = allocationsLeft == 0 ? nullptr : std::malloc(std::max<std::size_t>(size, 1));
    if (!memory) throw std::bad_alloc();
    if (allocationsLeft > 0) --allocationsLeft;
    ++liveAllocations;
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    if (memory) --liveAllocations;
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
