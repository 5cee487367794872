// A global allocator that can be made to run out.
#pragma once

namespace support::memory {

inline constexpr long unlimited = -1;
/// How many more allocations this thread is granted; all later ones throw `std::bad_alloc`.
inline thread_local long allocationsLeft = unlimited;
/// Those that this thread has made, less those that it has freed.
inline thread_local long liveAllocations = 0;

}  // namespace support::memory
