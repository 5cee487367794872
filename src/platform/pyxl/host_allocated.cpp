#include <platform/pyxl/host_allocated.hpp>

#include <platform/foundation/exception.hpp>
#include <platform/foundation/memory.hpp>

#include <cstdlib>

namespace pyxl {

void* HostAllocated::operator new(std::size_t size) {
    if (void* memory = std::calloc(1, size)) return memory;
    foundation::core::except::bad_alloc();
}

void HostAllocated::operator delete(void* memory) noexcept { utFree(memory); }

}  // namespace pyxl
