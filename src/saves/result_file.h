// The result file "result.sav" in the save folder: 1024 values that the
// scripts set and read across runs ("setresult", "getresult"), stored as
// little-endian 32-bit integers in index order with no header. The copy
// "result.org" in the same folder is read when the file itself is missing.
#pragma once

#include <cstdint>
#include <string>

class CResultFile {
 public:
  static constexpr int kCount = 1024;
  static constexpr size_t kFileBytes = 4 * kCount;

  // Clears the values, marks them changed, then loads.
  CResultFile();
  CResultFile(const CResultFile&) = delete;
  CResultFile& operator=(const CResultFile&) = delete;

  // 1 when result.sav or result.org was read (a shorter file leaves the
  // rest at 0); the changed mark is then cleared. 0 when neither opens.
  int Load();
  // 1 when the whole table was written in place of the old file; the
  // changed mark is then cleared. 0 when it could not be written (the old
  // file stays, and the values stay marked changed).
  int Save();
  // Indices outside 0..1023 change nothing and read as 0.
  void SetValue(int index, int value);
  int GetValue(int index) const;
  bool Changed() const { return changed_; }

  // "<save folder>\result.<extension>".
  static std::string FilePath(const char* extension);

 private:
  int32_t values_[kCount] = {};
  bool changed_ = true;
};
