/*
 * Maps and unmaps large zero-filled blocks straight from the system and counts, in whole pages,
 * how much of a range is resident.
 */
#include "host/host_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

size_t HostPageBytes() {
  static const size_t page = [] {
    const long n = sysconf(_SC_PAGESIZE);
    return n > 0 ? static_cast<size_t>(n) : size_t{4096};
  }();
  return page;
}

void* HostReserveZeroed(size_t bytes) {
  if (bytes == 0) return nullptr;
  // Anonymous private pages read as zero and take memory on the first write.
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return p == MAP_FAILED ? nullptr : p;
}

void HostReleaseZeroed(void* block, size_t bytes) {
  if (block && bytes) munmap(block, bytes);
}

size_t HostBytesInMemory(const void* p, size_t bytes) {
  if (!p || bytes == 0) return 0;
  const size_t page = HostPageBytes();
  // mincore needs a page-aligned start, so the range is widened to whole pages. With 4096-byte
  // pages, 4096 bytes from address 8292 touch two pages: (12388 - 8192 + 4095) / 4096 = 2.
  const uintptr_t start = reinterpret_cast<uintptr_t>(p) / page * page;
  const uintptr_t end = reinterpret_cast<uintptr_t>(p) + bytes;
  const size_t pages = (end - start + page - 1) / page;
  std::vector<unsigned char> in(pages);
  if (mincore(reinterpret_cast<void*>(start), pages * page, in.data()) != 0) return 0;
  size_t n = 0;
  for (unsigned char c : in) n += c & 1;
  return n * page;
}
