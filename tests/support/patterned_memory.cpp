/*
 * Replaces the global allocation operators so that new memory can be filled with the calling
 * thread's chosen byte.
 */
#include <support/patterned_memory.hpp>

#include <algorithm>
#include <cstdlib>
#include <new>

using namespace support::memory;

[[gnu::noinline]] void* operator new(std::size_t size) {
    // A null from malloc(0) would look like a failure.
    void* memory = std::malloc(std::max<std::size_t>(size, 1));
    if (!memory) throw std::bad_alloc();
    if (fillByte >= 0) std::memset(memory, fillByte, size);
    return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
