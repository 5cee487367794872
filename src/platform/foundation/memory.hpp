// The release function for memory that is handed to the host.
#pragma once

/// Frees what `calloc` made. Null is ignored.
void utFree(void* memory) noexcept;
