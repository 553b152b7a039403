// The archive "iospack.qoz": an index of sections (one per data folder), each
// with a hashed file table; the file data are read through streams opened per
// file, never held here.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// 31-bit hash of a (lower-cased) file name: (n + sum (i+1)*b[i]) & 0x7FFFFFFF.
int32_t PackNameHash(const char* name);

class CPackSection {
 public:
  CPackSection() = default;
  ~CPackSection();

  // Reads one section from the stream's current position, which is at byte
  // `start` of an archive of `file_size` bytes; every length, count and
  // offset is checked against the bytes there. On success the stream stands
  // at the next section. On failure `error` names the fault.
  bool Load(FILE* stream, int64_t start, int64_t file_size, std::string* error);

  // The offset of the file from the start of the section, or -1; the size
  // goes through `size` (0 when not found).
  int64_t Find(const char* name, int64_t* size) const;

  const char* FolderName() const;
  int64_t FileCount() const { return file_count_; }
  // Offset of file k's first byte from the start of the section.
  int64_t FileOffset(int64_t k) const;
  int64_t FileSize(int64_t k) const;
  const char* FileName(int64_t k) const;
  // Bytes from the start of the section to the end of its file data.
  int64_t TotalLength() const;

 private:
  int64_t file_count_ = 0;
  std::vector<uint8_t> header_;
  std::vector<uint8_t> folder_;
  std::vector<uint8_t> names_;
  std::vector<uint8_t> hash_;
  std::vector<uint8_t> table_;
};

class CPackArchive {
 public:
  // Reads the whole index of `path` (by default "iospack.qoz" in the current
  // folder). IsValid tells whether it held together; Error says why not.
  explicit CPackArchive(const char* path = "iospack.qoz");
  ~CPackArchive();

  bool IsValid() const { return valid_; }
  const std::string& Error() const { return error_; }
  const std::string& Path() const { return path_; }

  // `lowered` is the lower-cased data path (folder\name). Absolute offset of
  // the file in the archive, or -1.
  int64_t Find(const char* lowered, int64_t* size) const;
  int ExistsInSpt(const char* name) const;

  int64_t SectionCount() const { return section_count_; }
  const CPackSection* Section(int64_t i) const { return sections_[static_cast<size_t>(i)]; }

 private:
  void Clear();

  int64_t section_count_ = 0;
  std::vector<uint8_t> header_;
  std::vector<CPackSection*> sections_;
  std::vector<int64_t> section_offsets_;
  std::string path_;
  std::string error_;
  bool valid_ = false;
};
