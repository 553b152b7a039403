// Blocks aligned to 64 bytes for pixel and mask planes, so that the SIMD
// blitters can load whole cache lines.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kPlaneAlign = 64;
// From this size on a reserved block takes memory page by page.
constexpr size_t kLazyBlockBytes = 256 * 1024;

// A zero-filled block of at least n bytes at a 64-byte aligned address, or
// null. Free it with FreeAlignedBlock.
uint8_t* AllocAlignedBlock(size_t n);
// The same, for a plane kept a long time that may never be used (a screen
// picture of the game): a large one is reserved from the system, whose pages
// are made when first touched, so it costs no memory until it is drawn into
// or read. Slower to make and to touch than a block from the heap, which
// reuses memory already made: planes loaded again and again come from there.
uint8_t* ReserveAlignedBlock(size_t n);
void FreeAlignedBlock(void* p);

// How many bytes of the block are in memory: the whole block from the heap,
// the touched pages of a reserved one. 0 for null.
size_t AlignedBlockBytesInMemory(const void* p);
