// A global allocator that can be made to fill new memory with a pattern, so that a field that its
// constructor leaves alone reads the pattern and not whatever the memory held before.
#pragma once

#include <cstring>

namespace support::memory {

/// The byte that this thread's new memory is filled with, as `std::memset` takes it; none when
/// negative.
inline thread_local int fillByte = -1;

/// Fills the memory that this thread allocates while it lives.
class Patterned {
public:
    explicit Patterned(int byte) noexcept : previous_(fillByte) { fillByte = byte; }
    ~Patterned() { fillByte = previous_; }
    Patterned(Patterned const&) = delete;
    Patterned& operator=(Patterned const&) = delete;

private:
    int previous_;
};

}  // namespace support::memory
