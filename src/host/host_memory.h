// Large zero-filled blocks whose pages the system makes on their first use:
// a screen-sized plane that is never drawn into or read costs no memory, and
// one drawn into in part costs only the pages it touched.
#pragma once

#include <cstddef>

// The system's page size.
size_t HostPageBytes();
// A zero-filled block of bytes at a page-aligned address, or null.
void* HostReserveZeroed(size_t bytes);
// Gives back a block of HostReserveZeroed; bytes as it was asked for.
void HostReleaseZeroed(void* block, size_t bytes);
// How many bytes of the pages over [p, p + bytes) are in memory: 0 for a
// reserved block that nothing has touched yet.
size_t HostBytesInMemory(const void* p, size_t bytes);
