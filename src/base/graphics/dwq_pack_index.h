// One picture pack index "dwq\%s%d.gtb", held whole in memory: the picture
// count, the name offsets, the 32-bit data offsets (bit 31 not part of them),
// the name area of NUL-terminated lower-case names sorted in strcmp order,
// and, behind the "over2G!" trailer, 64-bit data offsets that replace the
// 32-bit ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CDwqPackIndex {
 public:
  // Takes the index bytes. False, and an empty index, when the tables or a
  // name lie outside the bytes; `error` says which.
  bool Load(std::vector<uint8_t> bytes, std::string* error = nullptr);

  int64_t Count() const { return count_; }
  bool Has64BitOffsets() const { return wide_; }
  const char* Name(int64_t i) const;
  // The offset of entry i's data in the ".gpk" file.
  uint64_t Offset(int64_t i) const;

  // The entry of `key` (exact byte comparison), or -1. The search halves the
  // range keeping the middle entry as the new bound and, with two entries
  // left, tries the other one last.
  int64_t Find(const char* key) const;

 private:
  uint32_t U32(size_t at) const;

  std::vector<uint8_t> bytes_;
  int64_t count_ = 0;
  bool wide_ = false;
  size_t wide_at_ = 0;    // first 64-bit offset
  size_t names_at_ = 0;   // start of the name area
  size_t names_end_ = 0;  // end of the name area
};
