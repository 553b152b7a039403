/*
 * Reads list files into one growing block of fixed-size word entries and looks words up in it by
 * linear search. LoadInit picks the path, LoadFile reads and decodes the bytes, and AppendText
 * splits them into words, growing the block through Expand. Each word's file and line are kept in
 * vectors that run parallel to the entries. Loading again appends to what is there. Growth moves
 * the block, so pointers from GetName do not outlast a later append.
 */
#include "base/lists/name_list.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/files/file_access.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "host/host_text.h"
#include "host/sjis.h"

namespace {

// Shared by all lists: the folder is probed at the first LoadInit and the answer is kept until
// ResetInit2State.
enum class Init2State { kNotProbed, kAbsent, kPresent };
Init2State g_init2 = Init2State::kNotProbed;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool EndsWord(char c) { return c == '\0' || c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

// Lists are Shift-JIS. A list saved as UTF-8 reads without a fault but its
// names never match the game's, so it is worth naming: bytes that are no
// Shift-JIS, or text that is well-formed UTF-8 beyond ASCII (which Shift-JIS
// text of any length almost never is).
bool IsSjis(const unsigned char* d, size_t n) {
  for (size_t i = 0; i < n;) {
    const unsigned char b = d[i];
    if (b < 0x80 || (b >= 0xA1 && b <= 0xDF)) {
      ++i;
      continue;
    }
    const unsigned char t = i + 1 < n ? d[i + 1] : 0;
    // A lead byte at the very end sees a trail byte of 0 and is rejected, so a text cut in
    // mid-character does not pass.
    if (!((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) || t < 0x40 || t == 0x7F || t > 0xFC) return false;
    i += 2;
  }
  return true;
}

// Well-formed UTF-8 with at least one character beyond ASCII.
bool IsWideUtf8(const unsigned char* d, size_t n) {
  bool wide = false;
  for (size_t i = 0; i < n;) {
    const unsigned char b = d[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    // Continuation bytes and the leads C0, C1 and F5 upwards get length 0 and fail the text.
    const size_t len = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xC2 && b <= 0xDF ? 2 : 0;
    if (len == 0 || i + len > n) return false;
    for (size_t k = 1; k < len; ++k)
      if ((d[i + k] & 0xC0) != 0x80) return false;
    wide = true;
    i += len;
  }
  return wide;
}

// Both tests are needed: the UTF-8 pair C3 A9 also passes as two single-byte Shift-JIS characters,
// and only the second test turns it down.
bool LooksLikeSjis(const char* data, size_t n) {
  const auto* d = reinterpret_cast<const unsigned char*>(data);
  return IsSjis(d, n) && !IsWideUtf8(d, n);
}

}  // namespace

void CNameList::ResetInit2State() { g_init2 = Init2State::kNotProbed; }

CNameList::CNameList(int first_capacity) { Expand(first_capacity > 0 ? first_capacity : 1); }

CNameList::~CNameList() {
  std::free(entries_);
  entries_ = nullptr;
  capacity_ = 0;
  count_ = 0;
}

// Adds n entries to the capacity, not a new total. On failure the old block and capacity stay as
// they were, so the list remains usable.
int CNameList::Expand(int n) {
  if (n < 0) {
    HostMessageBox("error", "expand error", kHostBoxOk);
    return 0;
  }
  // Keeps the byte size within int32, which allows at most 16777215 entries.
  if (static_cast<int64_t>(capacity_) + n > 0x7FFFFFFF / kEntrySize) return 0;
  const int64_t bytes = (static_cast<int64_t>(capacity_) + n) * kEntrySize;
  const int64_t old_bytes = static_cast<int64_t>(capacity_) * kEntrySize;
  char* p = nullptr;
  if (posix_memalign(reinterpret_cast<void**>(&p), 64, static_cast<size_t>(bytes > 0 ? bytes : 64)) != 0) return 0;
  if (entries_) std::memcpy(p, entries_, static_cast<size_t>(old_bytes));
  // New entries start as zeros and so read as empty words.
  std::memset(p + old_bytes, 0, static_cast<size_t>((bytes > 0 ? bytes : 64) - old_bytes));
  std::free(entries_);
  entries_ = p;
  capacity_ += n;
  return 1;
}

int CNameList::GrowForNextWord() {
  // Half the capacity again at each step (at least 100 entries), so a list
  // of many thousand words is copied a few dozen times, not once per 100.
  const int64_t room = 0x7FFFFFFF / kEntrySize - capacity_;
  // From 1000 entries the list grows to 1500, then 2250; near the limit the step shrinks to the
  // room left, and 0 means full.
  const int64_t step = std::min<int64_t>(std::max(100, capacity_ / 2), room);
  return step > 0 && Expand(static_cast<int>(step));
}

int CNameList::LoadInit(const char* name) {
  char path[512];
  if (g_init2 == Init2State::kNotProbed) g_init2 = HostExists("init2") ? Init2State::kPresent : Init2State::kAbsent;
  if (g_init2 == Init2State::kPresent) {
    std::snprintf(path, sizeof(path), "init2\\%s.fxf", name);
    // Quiet, because a missing file here just leads to the plain list. An empty file counts as
    // read, so it ends the search without adding words.
    if (LoadFile(path, 1, 1)) return 1;
  }
  std::snprintf(path, sizeof(path), "init\\%s.xtx", name);
  return LoadFile(path, 0, 0);
}

int CNameList::LoadFile(const char* path, int invert, int quiet) {
  int64_t size = 0;
  FILE* f = OpenGameFile(path, &size);
  if (!f) {
    if (!quiet) {
      // The box names the file; a reason other than its absence (a folder,
      // a link out of the game folder) is worth its own line.
      const std::string why = DescribeGameFileFailure(path);
      if (why != "no such file" && why.rfind("not in the archive", 0) != 0)
        ReportDataFileProblem(path, "list not read: " + why);
      HostMessageBox("file not found", path, kHostBoxOk);
    }
    return 0;
  }
  if (size <= 0) {
    std::fclose(f);
    return 1;
  }
  std::vector<char> buf;
  try {
    // Two bytes more than the file, for the NULs written after the text.
    buf.resize(static_cast<size_t>(size) + 2);
  } catch (const std::bad_alloc&) {
    std::fclose(f);
    ReportDataFileProblem(path, "no memory for a list of " + std::to_string(size) + " bytes");
    HostMessageBox("ERROR", SjisLiteral("メモリー不足にゃ"), kHostBoxOk);
    return 0;
  }
  const size_t got = std::fread(buf.data(), 1, static_cast<size_t>(size), f);
  std::fclose(f);
  // Each byte is stored as its complement, so 190 becomes 65, 'A'. This has to come before the
  // encoding check and the split, which work on plain text.
  if (invert)
    for (size_t i = 0; i < got; ++i) buf[i] = static_cast<char>(255 - static_cast<unsigned char>(buf[i]));
  buf[got] = '\0';
  buf[got + 1] = '\0';
  // Only a note is given; the words are appended all the same.
  if (!LooksLikeSjis(buf.data(), got))
    HostProblemLineOnce(std::string(path) + ": not Shift-JIS text (saved as UTF-8?); lists are read as Shift-JIS, so "
                        "its names and texts will not match");
  AppendText(buf.data(), static_cast<int64_t>(got), path);
  return 1;
}

void CNameList::AppendText(const char* data, int64_t n, const char* path) {
  const std::string source = path ? path : "";
  // Consecutive appends from the same path share one source entry; the index is held in 16 bits,
  // hence the cap below.
  if (sources_.empty() || sources_.back() != source) sources_.push_back(source);
  const uint16_t source_index = static_cast<uint16_t>(std::min<size_t>(sources_.size() - 1, 0xFFFF));
  int line = 1;
  int64_t p = 0;
  while (p < n) {
    // Only one comma is consumed per word, so "a,,b" gives "a", an empty word and "b", and a value
    // left out still holds its place in the key and value order.
    if (data[p] == ',') ++p;
    while (p < n && IsSpace(data[p])) {
      // Counting here is enough, since a newline ends a word and is therefore met only between
      // words.
      if (data[p] == '\n') ++line;
      ++p;
    }
    if (p >= n) break;
    int64_t end = p;
    while (end < n && !EndsWord(data[end])) ++end;
    const int64_t len = end - p;
    // A word must fit its entry with the terminating NUL: 128 bytes and more
    // are refused like the longer words, so the next entry is never touched.
    if (len >= kEntrySize) {
      ReportDataFileProblem(path, "a word of " + std::to_string(len) + " bytes at byte " + std::to_string(p) +
                                    " is too long (at most " + std::to_string(kEntrySize - 1) +
                                    "); the rest of the list is not read");
      HostMessageBox("ERROR", SjisLiteral("変数の長さに問題がありますにゃ"), kHostBoxOk);
      break;
    }
    // Room is normally made ahead, after the previous word; this catches a list whose earlier
    // allocation failed.
    if (count_ >= capacity_ && !GrowForNextWord()) break;
    std::memcpy(Entry(count_), data + p, static_cast<size_t>(len));
    Entry(count_)[len] = '\0';
    // Both vectors grow in step with the entries, which lets SourceOf index them by word.
    source_of_.resize(static_cast<size_t>(count_) + 1, 0);
    line_of_.resize(static_cast<size_t>(count_) + 1, 0);
    source_of_[static_cast<size_t>(count_)] = source_index;
    line_of_[static_cast<size_t>(count_)] = line;
    ++count_;
    if (count_ >= capacity_) GrowForNextWord();
    p = end;
    // A NUL inside the text ends the word and is stepped over like a blank.
    if (p < n && data[p] == '\0') ++p;
  }
  for (int i = count_; i < capacity_; ++i) Entry(i)[0] = '\0';
}

// The returned pointer belongs to the list and may go stale once another file is appended.
const char* CNameList::SourceOf(int index, int* line) const {
  if (line) *line = 0;
  if (index < 0 || index >= count_ || static_cast<size_t>(index) >= line_of_.size()) return nullptr;
  if (line) *line = line_of_[static_cast<size_t>(index)];
  return sources_[source_of_[static_cast<size_t>(index)]].c_str();
}

bool CNameList::FirstNote(int index) const {
  if (index < 0 || index >= count_) return false;
  // Sized on demand, since words may have been appended after the last call; the added flags start
  // as false.
  if (noted_.size() < static_cast<size_t>(count_)) noted_.resize(static_cast<size_t>(count_), false);
  if (noted_[static_cast<size_t>(index)]) return false;
  noted_[static_cast<size_t>(index)] = true;
  return true;
}

const char* CNameList::GetName(int index) const {
  if (index < 0 || index >= count_) return nullptr;
  return Entry(index);
}

void CNameList::RecordReads() {
  if (!reads_) reads_ = std::make_unique<std::vector<KeyRead>>();
}

void CNameList::NoteRead(const char* key, const char* type, const std::string& def) const {
  if (!reads_ || !key) return;
  for (KeyRead& r : *reads_) {
    if (SjisCompareNoCase(r.key, key) != 0) continue;
    // SearchName records a key without a type, and a later call from the reader fills in type and
    // default. Once a type is set, further calls change nothing.
    if (r.type.empty() && type) {
      r.type = type;
      r.def = def;
    }
    return;
  }
  reads_->push_back({key, type ? type : "", def});
}

// Looks at even entries only, and only those with an entry after them. The result is the key's
// entry index, so its value is at the result plus 1.
int CNameList::SearchName(const char* key) const {
  if (!key) return -1;
  if (reads_) NoteRead(key, nullptr, "");
  for (int i = 0; i + 1 < count_; i += 2) {
    const char* e = Entry(i);
    if (e[0] != '\0' && SjisCompareNoCase(e, key) == 0) return i;
  }
  return -1;
}

// Steps by two from start, so an odd start searches the odd entries. The result is a pair number,
// not an entry index: a match at entry 6 returns 3.
int CNameList::SearchNameFrom(const char* key, int start) const {
  if (!key || start < 0) return -1;
  for (int i = start; i < count_; i += 2) {
    const char* e = Entry(i);
    if (e[0] != '\0' && SjisCompareNoCase(e, key) == 0) return i / 2;
  }
  return -1;
}

// Case matters here, and an empty word can match an empty entry, unlike in SearchWord.
int CNameList::SearchExact(const char* word) const {
  if (!word) return -1;
  for (int i = 0; i < count_; ++i)
    if (std::strcmp(Entry(i), word) == 0) return i;
  return -1;
}

int CNameList::SearchWord(const char* word) const {
  if (!word) return -1;
  for (int i = 0; i < count_; ++i) {
    const char* e = Entry(i);
    if (e[0] != '\0' && std::strcmp(e, word) == 0) return i;
  }
  return -1;
}
