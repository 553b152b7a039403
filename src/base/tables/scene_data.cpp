/*
 * Reads a table of little-endian 32-bit words and indexes it for direct lookup. The constructors
 * hand their data to TakeBytes, or to UseBuiltIn when the file cannot be opened; both fill words_
 * and then run Walk, which records where each accepted entry starts and how many each group has.
 * The getters go through those indexes, so Walk must run again whenever words_ changes.
 */
#include "base/tables/scene_data.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/files/file_access.h"
#include "host/byte_order.h"
#include "host/host_dialog.h"
#include "host/host_text.h"

namespace {

constexpr int kDefaultSize = 16000;


// A size word below 4, negative ones included, cannot even cover itself and is replaced by the
// default.
int EffectiveSize(int s) { return s < 4 ? kDefaultSize : s; }

}  // namespace

CSceneData::CSceneData() {
  int64_t size = 0;
  FILE* f = OpenGameFile("spt\\scene.dat", &size);
  if (!f) {
    ReportDataFileProblem("spt\\scene.dat", "not read: " + DescribeGameFileFailure("spt\\scene.dat") +
                                                  "; the built-in scene table is used");
    HostMessageBox("ERROR", SjisLiteral("spt\\scene.datがみつからにゃいよ"), kHostBoxOk);
    UseBuiltIn();
    return;
  }
  // The stream may run on into the archive's next file: never read past the
  // file's own length, whatever its size word claims.
  uint8_t head[4] = {};
  const size_t got = size >= 4 ? std::fread(head, 1, 4, f) : 0;
  const int s = EffectiveSize(got == 4 ? LeI32(head) : 0);
  // Whole words only, limited by both lengths: a size word of 20 in a file of 18 bytes gives 16.
  const int64_t want = std::min<int64_t>(s, size) / 4 * 4;
  // At least four bytes, because head is copied in even when want is 0.
  std::vector<uint8_t> bytes(static_cast<size_t>(std::max<int64_t>(want, 4)), 0);
  std::memcpy(bytes.data(), head, 4);
  size_t read = got;
  if (want > 4) read += std::fread(bytes.data() + 4, 1, static_cast<size_t>(want - 4), f);
  std::fclose(f);
  TakeBytes(bytes.data(), read);
}

CSceneData::CSceneData(const uint8_t* bytes, size_t size) { TakeBytes(bytes, size); }

CSceneData::~CSceneData() = default;

void CSceneData::TakeBytes(const uint8_t* bytes, size_t size) {
  const int s = EffectiveSize(size >= 4 ? LeI32(bytes) : 0);
  // The table holds S / 4 words; only those present in the data are read.
  const int64_t present = std::min<int64_t>(s / 4, static_cast<int64_t>(size) / 4);
  // At least one word, since word 0 is written below even for empty input.
  words_.assign(static_cast<size_t>(std::max<int64_t>(present, 1)), 0);
  for (int64_t i = 1; i < present; ++i) words_[static_cast<size_t>(i)] = LeI32(bytes + 4 * i);
  // Word 0 keeps the effective size, so a stored 0 reads back as 16000.
  words_[0] = s;
  sizeWord_ = s;
  Walk();
  loaded_ = 1;
}

void CSceneData::UseBuiltIn() {
  // After the size word: one group, one entry in it, script 2, one segment, segment number 1. Walk
  // reads the entry at offset 3 and ends at 6, the word count.
  words_ = {20, 1, 1, 2, 1, 1};
  sizeWord_ = 20;
  Walk();
  loaded_ = 1;
}

// Every count is bounded by the words held: a group whose count word is
// missing is not listed, an entry that does not fit whole ends the walk.
void CSceneData::Walk() {
  entryOffset_.clear();
  groupFirst_.clear();
  groupEntries_.clear();
  groupMinus_.clear();
  const int64_t n = static_cast<int64_t>(words_.size());
  int64_t pos = 2;
  const int claimed = n > 1 ? words_[1] : 0;
  bool cut = false;
  for (int g = 0; g < claimed; ++g) {
    if (pos >= n) {
      cut = true;
      break;
    }
    const int count = words_[static_cast<size_t>(pos++)];
    groupFirst_.push_back(static_cast<int>(entryOffset_.size()));
    int entries = 0;
    int minus = 0;
    for (int e = 0; e < count; ++e) {
      if (pos + 2 > n) {
        cut = true;
        break;
      }
      const int k = words_[static_cast<size_t>(pos + 1)];
      // A negative k would move the walk backwards or, at -2, hold it in place; a k beyond the
      // words left would let GetSegment read past the table.
      if (k < 0 || k > n - pos - 2) {
        cut = true;
        break;
      }
      entryOffset_.push_back(static_cast<int>(pos));
      if (words_[static_cast<size_t>(pos)] < 0) ++minus;
      ++entries;
      pos += 2 + k;
    }
    // Also reached after a cut, so the entries found before it stay listed and the three group
    // vectors keep equal lengths.
    groupEntries_.push_back(entries);
    groupMinus_.push_back(minus);
    if (cut) break;
  }
  groupCount_ = static_cast<int>(groupFirst_.size());
  if (cut) ReportDataFileProblem("spt\\scene.dat", "table cut short after " + std::to_string(groupCount_) + " groups");
}

int CSceneData::GetEntryCount(int group) const {
  return group >= 0 && group < groupCount_ ? groupEntries_[static_cast<size_t>(group)] : 0;
}

int CSceneData::GetMinusCount(int group) const {
  return group >= 0 && group < groupCount_ ? groupMinus_[static_cast<size_t>(group)] : 0;
}

// Points into words_: e[0] is the script number, e[1] the segment count and the segments follow.
// Null for a group or entry that is not listed.
const int32_t* CSceneData::Entry(int group, int entry) const {
  if (entry < 0 || entry >= GetEntryCount(group)) return nullptr;
  const int i = groupFirst_[static_cast<size_t>(group)] + entry;
  return words_.data() + entryOffset_[static_cast<size_t>(i)];
}

int CSceneData::GetScriptNumber(int group, int entry) const {
  const int32_t* e = Entry(group, entry);
  return e ? e[0] : 0;
}

int CSceneData::GetSegmentCount(int group, int entry) const {
  const int32_t* e = Entry(group, entry);
  return e ? e[1] : 0;
}

int CSceneData::GetSegment(int group, int entry, int k) const {
  const int32_t* e = Entry(group, entry);
  return e && k >= 0 && k < e[1] ? e[2 + k] : 0;
}
