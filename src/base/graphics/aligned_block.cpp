#include "base/graphics/aligned_block.h"

#include <sanitizer/asan_interface.h>

#include <cstdlib>
#include <cstring>

#include "host/host_memory.h"

namespace {

size_t WholePages(size_t n) {
  const size_t page = HostPageBytes();
  return (n + page - 1) / page * page;
}

// Kept in the 64 bytes before the block's start.
struct BlockHead {
  void* base;       // what was allocated or reserved
  size_t reserved;  // bytes reserved from the system, 0 for a heap block
  size_t usable;    // bytes from the block's start
};
static_assert(sizeof(BlockHead) <= kPlaneAlign);

BlockHead* HeadOf(const void* p) {
  return reinterpret_cast<BlockHead*>(static_cast<uint8_t*>(const_cast<void*>(p)) - kPlaneAlign);
}

uint8_t* MakeBlock(size_t n, bool reserve) {
  size_t rounded = (n + kPlaneAlign - 1) / kPlaneAlign * kPlaneAlign;
  if (rounded == 0) rounded = kPlaneAlign;
  if (rounded < n) return nullptr;
  // A reserved block starts on a page of its own, so that its head alone
  // takes memory until the block is used.
  const bool lazy = reserve && rounded >= kLazyBlockBytes;
  const size_t lead = lazy ? HostPageBytes() : kPlaneAlign;
  if (rounded > SIZE_MAX - lead) return nullptr;
  const size_t total = rounded + lead;
  uint8_t* base = nullptr;
  if (lazy) {
    // Zero-filled by the system, page by page as they are touched.
    base = static_cast<uint8_t*>(HostReserveZeroed(total));
  } else {
    base = static_cast<uint8_t*>(std::aligned_alloc(kPlaneAlign, total));
    if (base) std::memset(base, 0, total);
  }
  if (!base) return nullptr;
  uint8_t* block = base + lead;
  *HeadOf(block) = BlockHead{base, lazy ? total : 0, rounded};
  if (lazy) {
    // The sanitizer build reports a touch of the reserved pages outside the
    // block and its head, as it does for a heap block.
    ASAN_POISON_MEMORY_REGION(base, lead - kPlaneAlign);
    ASAN_POISON_MEMORY_REGION(block + rounded, WholePages(total) - total);
  }
  return block;
}

}  // namespace

uint8_t* AllocAlignedBlock(size_t n) { return MakeBlock(n, false); }
uint8_t* ReserveAlignedBlock(size_t n) { return MakeBlock(n, true); }

void FreeAlignedBlock(void* p) {
  if (!p) return;
  BlockHead* head = HeadOf(p);
  if (head->reserved) {
    void* base = head->base;
    const size_t reserved = head->reserved;
    ASAN_UNPOISON_MEMORY_REGION(base, WholePages(reserved));
    HostReleaseZeroed(base, reserved);
  } else {
    std::free(head->base);
  }
}

size_t AlignedBlockBytesInMemory(const void* p) {
  if (!p) return 0;
  const BlockHead* head = HeadOf(p);
  if (!head->reserved) return head->usable;
  return HostBytesInMemory(p, head->usable);
}
