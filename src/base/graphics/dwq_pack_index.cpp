/*
 * Checks a pack index once while loading, then answers names, offsets and searches straight from
 * the bytes it keeps. Load must succeed before Name or Offset is used, as these do not check their
 * entry number. Names are returned as pointers into the held bytes, so they end with the next
 * Load.
 */
#include "base/graphics/dwq_pack_index.h"

#include <cstring>

#include "host/byte_order.h"

namespace {

constexpr char kWideTrailer[16] = {0, 0, 0, 0, 0, 0, 0, 0, 'o', 'v', 'e', 'r', '2', 'G', '!', 0};

bool Fail(std::string* error, const char* what) {
  if (error) *error = what;
  return false;
}

}  // namespace

uint32_t CDwqPackIndex::U32(size_t at) const { return LeU32(bytes_.data() + at); }

bool CDwqPackIndex::Load(std::vector<uint8_t> bytes, std::string* error) {
  bytes_ = std::move(bytes);
  count_ = 0;
  wide_ = false;
  const size_t size = bytes_.size();
  auto reject = [&](const char* what) {
    bytes_.clear();
    count_ = 0;
    wide_ = false;
    return Fail(error, what);
  };
  if (size < 4) return reject("index shorter than its count");
  uint64_t n = U32(0);
  // Computed in 64 bits, so a huge count cannot wrap past the size test. For n = 3 the name
  // offsets are bytes 4 to 15, the data offsets 16 to 27, and the names start at 28.
  uint64_t tables_end = 4 + 8 * n;
  if (tables_end > size) return reject("tables run past the end of the index");
  size_t end = size;
  if (size >= 16 && std::memcmp(bytes_.data() + size - 16, kWideTrailer, 16) == 0) {
    uint64_t wide_bytes = 8 * n;
    if (tables_end + wide_bytes + 16 > size) return reject("64-bit offsets overlap the tables");
    wide_ = true;
    // The wide table sits directly before the trailer: with size 1000 and n = 3 it starts at 1000
    // - 16 - 24 = 960, which is also where the name area ends.
    wide_at_ = size - 16 - static_cast<size_t>(wide_bytes);
    end = wide_at_;
  }
  names_at_ = static_cast<size_t>(tables_end);
  names_end_ = end;
  count_ = static_cast<int64_t>(n);
  // Each name must start inside the name area and have its NUL there; this is what lets Find run
  // strcmp without bounds.
  for (int64_t i = 0; i < count_; ++i) {
    uint64_t at = names_at_ + static_cast<uint64_t>(U32(4 + 4 * static_cast<size_t>(i)));
    if (at >= names_end_) return reject("a name lies outside the name area");
    if (std::memchr(bytes_.data() + at, 0, names_end_ - at) == nullptr)
      return reject("a name runs past the name area");
  }
  return true;
}

const char* CDwqPackIndex::Name(int64_t i) const {
  return reinterpret_cast<const char*>(bytes_.data() + names_at_ + U32(4 + 4 * static_cast<size_t>(i)));
}

uint64_t CDwqPackIndex::Offset(int64_t i) const {
  if (wide_) return LeU64(bytes_.data() + wide_at_ + 8 * static_cast<size_t>(i));
  return U32(4 + 4 * static_cast<size_t>(count_) + 4 * static_cast<size_t>(i)) & 0x7FFFFFFFu;
}

int64_t CDwqPackIndex::Find(const char* key) const {
  if (count_ <= 0) return -1;
  int64_t lo = 0;
  int64_t hi = count_ - 1;
  for (;;) {
    int64_t mid = (lo + hi) / 2;
    int c = std::strcmp(key, Name(mid));
    if (c == 0) return mid;
    if (lo >= hi) return -1;
    // With a gap of 2 or more, mid lies strictly between the bounds, so keeping it as a bound
    // still shrinks the range and the loop ends.
    if (hi - lo >= 2) {
      if (c > 0) {
        lo = mid;
      } else {
        hi = mid;
      }
    } else {
      // Two entries left: mid is lo; the other is the last try.
      return std::strcmp(key, Name(hi)) == 0 ? hi : -1;
    }
  }
}
