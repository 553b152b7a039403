/*
 * Reads the index of a pack archive into memory, checks it against the file's real size, and then
 * answers name look-ups with byte offsets. The archive constructor reads the header and loads the
 * sections in file order, each starting where the one before it ended. A look-up picks the section
 * by folder name, follows a hash chain inside it, and adds the section's stored offset to the
 * result. The small accessors read the kept blocks without checks of their own, so they rely on a
 * Load that succeeded.
 */
#include "base/files/pack_archive.h"

#include <cstring>

#include "host/byte_order.h"
#include "host/host_files.h"
#include "host/sjis.h"

namespace {

// Fields of a block kept whole; the callers have checked the block's length.
uint64_t U64(const std::vector<uint8_t>& b, size_t at) { return LeU64(b.data() + at); }
uint32_t U32(const std::vector<uint8_t>& b, size_t at) { return LeU32(b.data() + at); }

// Reads a block led by its u64 length. The length must cover `min_len` bytes
// and fit in what is left of the file.
bool ReadBlock(FILE* f, int64_t left, uint64_t min_len, std::vector<uint8_t>* out, const char* what,
               std::string* error) {
  // The length is read apart from the rest, because the buffer can be sized only after it has been
  // checked.
  uint8_t len_bytes[8];
  if (left < 8 || std::fread(len_bytes, 1, 8, f) != 8) {
    *error = std::string(what) + " cut short";
    return false;
  }
  // The length counts its own 8 bytes, so a block of length 40 has 32 more bytes to read. Checking
  // it against `left` before the buffer is made keeps a damaged length from asking for a huge
  // allocation.
  const uint64_t len = LeU64(len_bytes);
  if (len < min_len || len < 8 || len > static_cast<uint64_t>(left)) {
    *error = std::string(what) + " has a bad length";
    return false;
  }
  out->assign(static_cast<size_t>(len), 0);
  // The length bytes go back in front, so that field positions count from the block's first byte
  // in the file.
  std::memcpy(out->data(), len_bytes, 8);
  if (std::fread(out->data() + 8, 1, static_cast<size_t>(len - 8), f) != len - 8) {
    *error = std::string(what) + " cut short";
    return false;
  }
  return true;
}

}  // namespace

// Bytes are taken as unsigned, so Shift-JIS bytes from 0x80 up add the same amount on every
// platform. "ab" gives 1*97 + 2*98 + 2 = 295. The mask keeps the result non-negative, and Find
// relies on that when it takes a slot from it. Case is not folded here.
int32_t PackNameHash(const char* name) {
  uint32_t h = 0;
  uint32_t n = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
    ++n;
    h += n * static_cast<uint32_t>(*p);
  }
  return static_cast<int32_t>((h + n) & 0x7FFFFFFFu);
}

CPackSection::~CPackSection() = default;

// Takes the blocks in their fixed order: header, folder, names, hash, table, file data. `pos`
// follows the stream by hand, so `left` tells how much of the file remains for the next block.
bool CPackSection::Load(FILE* f, int64_t start, int64_t file_size, std::string* error) {
  int64_t pos = start;
  auto left = [&]() { return file_size - pos; };
  if (!ReadBlock(f, left(), 40, &header_, "section header", error)) return false;
  pos += static_cast<int64_t>(header_.size());
  // Bounding the count by the file size also keeps the products 8 * m and 16 * m below from
  // wrapping.
  uint64_t m = U64(header_, 32);
  // Each file needs at least an 8-byte slot in the name block and the table.
  if (m > static_cast<uint64_t>(file_size / 16)) {
    *error = "section file count too large";
    return false;
  }
  file_count_ = static_cast<int64_t>(m);

  // The name starts at byte 64, so 65 bytes leave room for at least its terminator.
  if (!ReadBlock(f, left(), 65, &folder_, "folder block", error)) return false;
  pos += static_cast<int64_t>(folder_.size());
  if (std::memchr(folder_.data() + 64, 0, folder_.size() - 64) == nullptr) {
    *error = "folder name not terminated";
    return false;
  }

  if (!ReadBlock(f, left(), 64 + 8 * m, &names_, "name block", error)) return false;
  pos += static_cast<int64_t>(names_.size());
  // Name positions are relative to this start: with 80 here and 5 in a file's slot, the name
  // begins at byte 85. The sum is made in 64 bits so that it cannot wrap before it is compared
  // with the block's size.
  uint32_t strings = U32(names_, 24);
  if (strings >= names_.size()) {
    *error = "name strings outside their block";
    return false;
  }
  for (uint64_t k = 0; k < m; ++k) {
    uint64_t at = static_cast<uint64_t>(strings) + U32(names_, static_cast<size_t>(64 + 8 * k));
    if (at >= names_.size() ||
        std::memchr(names_.data() + at, 0, names_.size() - static_cast<size_t>(at)) == nullptr) {
      *error = "file name outside its block";
      return false;
    }
  }

  if (!ReadBlock(f, left(), 28, &hash_, "hash block", error)) return false;
  pos += static_cast<int64_t>(hash_.size());
  // Only the entry count is checked here. The file numbers and links inside the entries are
  // checked by Find as it meets them.
  int32_t e = static_cast<int32_t>(U32(hash_, 24));
  if (e < 0 || 64 + 16 * static_cast<uint64_t>(e) > hash_.size()) {
    *error = "hash entries outside their block";
    return false;
  }

  // The file table is read as exactly 72 + 8M bytes, whatever its length says.
  uint64_t table_len = 72 + 8 * m;
  if (static_cast<uint64_t>(left()) < table_len) {
    *error = "file table cut short";
    return false;
  }
  table_.assign(static_cast<size_t>(table_len), 0);
  if (std::fread(table_.data(), 1, table_.size(), f) != table_.size()) {
    *error = "file table cut short";
    return false;
  }
  pos += static_cast<int64_t>(table_len);
  // Distance from the table's first byte to the file data. Its bound keeps the sums in FileOffset
  // small.
  uint64_t dist = U64(table_, 24);
  uint64_t data_len = U64(table_, 32);
  if (data_len > static_cast<uint64_t>(left()) || dist > static_cast<uint64_t>(file_size)) {
    *error = "file data outside the archive";
    return false;
  }
  uint64_t prev = 0;
  // The table holds m + 1 offsets, the last being the end of the last file. Offsets 0, 100, 250
  // describe two files of 100 and 150 bytes. FileSize subtracts neighbours, so a falling pair
  // would give a negative size; an equal pair is an empty file.
  for (uint64_t k = 0; k <= m; ++k) {
    uint64_t off = U64(table_, static_cast<size_t>(64 + 8 * k));
    if (off < prev || off > data_len) {
      *error = "file offsets out of order or past the data";
      return false;
    }
    prev = off;
  }
  if (fseeko(f, static_cast<off_t>(data_len), SEEK_CUR) != 0) {
    *error = "cannot skip the file data";
    return false;
  }
  return true;
}

const char* CPackSection::FolderName() const {
  return folder_.size() > 64 ? reinterpret_cast<const char*>(folder_.data() + 64) : "";
}

const char* CPackSection::FileName(int64_t k) const {
  uint64_t at = static_cast<uint64_t>(U32(names_, 24)) + U32(names_, static_cast<size_t>(64 + 8 * k));
  return reinterpret_cast<const char*>(names_.data() + at);
}

// The four block lengths add up to the table's start, from which the data distance is counted.
int64_t CPackSection::FileOffset(int64_t k) const {
  return static_cast<int64_t>(header_.size() + folder_.size() + names_.size() + hash_.size() + U64(table_, 24) +
                              U64(table_, static_cast<size_t>(64 + 8 * k)));
}

int64_t CPackSection::FileSize(int64_t k) const {
  return static_cast<int64_t>(U64(table_, static_cast<size_t>(64 + 8 * (k + 1))) -
                              U64(table_, static_cast<size_t>(64 + 8 * k)));
}

int64_t CPackSection::TotalLength() const {
  return static_cast<int64_t>(header_.size() + folder_.size() + names_.size() + hash_.size() + table_.size() +
                              U64(table_, 32));
}

// Each 16-byte entry holds the hash, the file number and the index of the next entry. The low 10
// bits of the hash choose the first entry: hash 295 starts at entry 295, hash 1319 at the same
// one.
int64_t CPackSection::Find(const char* name, int64_t* size) const {
  if (size) *size = 0;
  if (hash_.size() < 28) return -1;
  const int32_t e = static_cast<int32_t>(U32(hash_, 24));
  const int32_t h = PackNameHash(name);
  int32_t j = h & 0x3FF;
  // The step limit ends the walk when damaged links form a loop.
  for (int steps = 0; steps < 10000; ++steps) {
    if (j < 0 || j >= e) return -1;
    const size_t at = 64 + 16 * static_cast<size_t>(j);
    const uint32_t k = U32(hash_, at + 4);
    // The file number is checked before FileName uses it as an index, and the name is compared
    // because different names can share a hash.
    if (static_cast<int32_t>(U32(hash_, at)) == h && k < static_cast<uint64_t>(file_count_) &&
        SjisCompareNoCase(FileName(k), name) == 0) {
      if (size) *size = FileSize(k);
      return FileOffset(k);
    }
    j = static_cast<int32_t>(U32(hash_, at + 8));
  }
  return -1;
}

CPackArchive::CPackArchive(const char* path) {
  path_ = HostResolvePath(path);
  if (path_.empty()) {
    error_ = "not found";
    return;
  }
  FILE* f = HostOpenRead(path_.c_str());
  if (!f) {
    error_ = "cannot be opened: " + HostDescribeOpenFailure(path_.c_str(), false);
    return;
  }
  int64_t file_size = -1;
  if (fseeko(f, 0, SEEK_END) == 0) file_size = ftello(f);
  fseeko(f, 0, SEEK_SET);
  bool ok = file_size >= 0 && ReadBlock(f, file_size, 32, &header_, "archive header", &error_);
  if (ok) {
    uint64_t n = U64(header_, 24);
    // The division comes first so that a huge count is refused before 8 * n could wrap.
    if (n > (header_.size() - 32) / 8 || 64 + 8 * n > header_.size()) {
      error_ = "section count too large";
      ok = false;
    } else {
      section_count_ = static_cast<int64_t>(n);
    }
  }
  int64_t pos = static_cast<int64_t>(header_.size());
  for (int64_t i = 0; ok && i < section_count_; ++i) {
    auto* s = new CPackSection();
    // Stored before it is loaded, so that Clear also frees a section whose Load fails.
    sections_.push_back(s);
    if (!s->Load(f, pos, file_size, &error_)) {
      ok = false;
      break;
    }
    const int64_t stored = static_cast<int64_t>(U64(header_, static_cast<size_t>(64 + 8 * i)));
    // File reads are positioned by the stored offset; every file of the
    // section must lie inside the archive from there.
    // The stored offset is compared before it is added to, so an offset near
    // the top of the 64-bit range cannot wrap the sum.
    for (int64_t k = 0; k < s->FileCount(); ++k) {
      if (stored < 0 || stored > file_size || s->FileOffset(k) > file_size - stored ||
          s->FileSize(k) > file_size - stored - s->FileOffset(k)) {
        error_ = "file data outside the archive";
        ok = false;
        break;
      }
    }
    section_offsets_.push_back(stored);
    // The next section is found by the length just read, not by the stored offset, which serves
    // only for file positions.
    pos += s->TotalLength();
  }
  std::fclose(f);
  // Clear leaves the path and the error text in place, so the caller can still report them.
  if (!ok) {
    Clear();
    return;
  }
  valid_ = true;
}

CPackArchive::~CPackArchive() { Clear(); }

void CPackArchive::Clear() {
  for (CPackSection* s : sections_) delete s;
  sections_.clear();
  section_offsets_.clear();
  header_.clear();
  section_count_ = 0;
  valid_ = false;
}

// Splits at the last backslash: "spt\sys.spt" becomes folder "spt" and name "sys.spt". The search
// knows Shift-JIS because the second byte of a character may have the backslash's value. A path
// without a folder is not found. The name must be lower-cased already, since the hash depends on
// case although the comparison does not.
int64_t CPackArchive::Find(const char* lowered, int64_t* size) const {
  if (size) *size = 0;
  const char* slash = SjisFindLastBackslash(lowered);
  if (!slash) return -1;
  const size_t folder_len = static_cast<size_t>(slash - lowered);
  // Leaves room in the buffer for the terminator.
  if (folder_len > 1023 || std::strlen(slash + 1) > 1023) return -1;
  char folder[1024];
  std::memcpy(folder, lowered, folder_len);
  folder[folder_len] = '\0';
  const char* name = slash + 1;
  for (size_t i = 0; i < sections_.size(); ++i) {
    if (SjisCompareNoCase(sections_[i]->FolderName(), folder) != 0) continue;
    // The first section with the folder's name decides; a later one of the same name is not
    // searched.
    const int64_t off = sections_[i]->Find(name, size);
    return off < 0 ? -1 : section_offsets_[i] + off;
  }
  return -1;
}

int CPackArchive::ExistsInSpt(const char* name) const {
  for (const CPackSection* s : sections_) {
    if (SjisCompareNoCase(s->FolderName(), "spt") == 0) return s->Find(name, nullptr) >= 0 ? 1 : 0;
  }
  return 0;
}
