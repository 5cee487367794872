// The allocation rule of the descriptions that a library hands over to the host.
#pragma once

#include <cstddef>

namespace pyxl {

/// Objects of a derived class come zero-filled from `calloc` and go back through `utFree`.
class HostAllocated {
public:
    /// Raises the foundation's out-of-memory exception.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory) noexcept;

    HostAllocated(HostAllocated const&) = delete;
    HostAllocated& operator=(HostAllocated const&) = delete;

protected:
    HostAllocated() = default;
    ~HostAllocated() = default;
};

}  // namespace pyxl
