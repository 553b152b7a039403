/*
 * Decodes the table's bytes into records, then answers name lookups and group ranges from them.
 * Parse replaces whatever was held, so rejected bytes leave an empty table in which Find gives -1
 * and Group gives 0 and 0. Find relies on the file's order agreeing with CompareVoiceName, since
 * Parse does not sort.
 */
#include "modes/extras/voice_flag_table.h"

#include <algorithm>
#include <cstring>

#include "host/host_dialog.h"

namespace {

int32_t LeI32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

int Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

}  // namespace

int CompareVoiceName(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const int x = Lower(static_cast<unsigned char>(*a)), y = Lower(static_cast<unsigned char>(*b));
    if (x != y) return x - y;
    if (x == 0) return 0;
  }
}

void CVoiceFlagTable::Parse(const uint8_t* data, size_t size) {
  records_.clear();
  if (!data || size < kHeaderBytes) return;
  const int32_t stated = LeI32(data + 16);
  const size_t room = (size - kHeaderBytes) / kRecordBytes;
  // The stated count is capped by the whole records present: 80 bytes have room for (80 - 32) / 16
  // = 3, so a stated 5 gives 3.
  const size_t n = stated < 0 ? 0 : std::min(static_cast<size_t>(stated), room);
  records_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* r = data + kHeaderBytes + i * kRecordBytes;
    // The name ends at its NUL or at the end of its 10 bytes.
    const void* nul = std::memchr(r, 0, 10);
    const size_t len = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - r) : 10;
    records_[i].name.assign(reinterpret_cast<const char*>(r), len);
    records_[i].position = r[10] | r[11] << 8;
    const int32_t bit = LeI32(r + 12);
    records_[i].bit = bit >= 0 && bit < kBits ? bit : -1;
  }
}

int CVoiceFlagTable::Find(const char* name) const {
  const int n = Count();
  if (!name || n < 1) return -1;
  int lo = 0, hi = n - 1, mid = hi / 2;
  for (int round = 0; round < kRounds; ++round) {
    const int c = CompareVoiceName(name, records_[static_cast<size_t>(mid)].name.c_str());
    if (c == 0) return mid;
    if (lo >= hi) return -1;
    if (c > 0) {
      lo = mid;
    } else {
      hi = mid;
    }
    // Both bounds keep mid, so the range stops shrinking at two neighbours with mid rounding down
    // to lo; without this test hi, such as the last record, could be missed.
    if (hi == lo + 1 && CompareVoiceName(name, records_[static_cast<size_t>(hi)].name.c_str()) == 0) return hi;
    mid = (lo + hi) / 2;
  }
  HostDebugOutput("\n\nlimit over error*****\n");
  return -1;
}

void CVoiceFlagTable::Group(int r, int* first, int* last) const {
  *first = *last = 0;
  if (r < 0 || r >= Count()) return;
  // Record 7 at position 2 belongs to the group starting at 5.
  const int f = r - records_[static_cast<size_t>(r)].position;
  *first = f < 0 ? 0 : f;
  int l = r;
  while (l + 1 < Count() && records_[static_cast<size_t>(l) + 1].position != 0) ++l;
  *last = l;
}
