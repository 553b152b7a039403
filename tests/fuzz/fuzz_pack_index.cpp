// Picture pack indexes from untrusted bytes: refused, or every name and
// offset they list can be read, and the search ends.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/graphics/dwq_pack_index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CDwqPackIndex index;
  if (!index.Load(std::vector<uint8_t>(data, data + size))) return 0;
  uint64_t sum = 0;
  const int64_t n = index.Count() < 4096 ? index.Count() : 4096;
  for (int64_t i = 0; i < n; ++i) {
    std::string name = index.Name(i);
    sum += index.Offset(i);
    if (index.Find(name.c_str()) < 0) sum += 1;  // unsorted indexes may miss
    name += "~";
    sum += static_cast<uint64_t>(index.Find(name.c_str()) + 1);
  }
  sum += static_cast<uint64_t>(index.Find("") + index.Find("zzzz"));
  return sum == 0xFFFFFFFFFFFFull ? 1 : 0;
}
