// The voice gallery's table "spt\voiceflag.tbl": 16-byte records sorted by
// name without regard to ASCII case, each with its position in a group of
// takes and the number of its bit in the system file's character-voice
// flags. A group is a record at position 0 and the records after it whose
// position is above 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct VoiceFlagRecord {
  std::string name;  // at most 9 characters, within the record's 10 bytes
  int position = 0;
  int bit = -1;      // -1: outside the flag set, never set
};

class CVoiceFlagTable {
 public:
  static constexpr int kHeaderBytes = 32;
  static constexpr int kRecordBytes = 16;
  static constexpr int kBits = 524288;
  static constexpr int kRounds = 100;

  // The file's bytes; the count is bounded by the records the bytes hold.
  void Parse(const uint8_t* data, size_t size);
  int Count() const { return static_cast<int>(records_.size()); }
  const VoiceFlagRecord& Record(int i) const { return records_[static_cast<size_t>(i)]; }

  // The record of a name, or -1. The halving search stops after 100 rounds
  // with a line to the debugger output.
  int Find(const char* name) const;
  // The first and last record of the group of record r.
  void Group(int r, int* first, int* last) const;

 private:
  std::vector<VoiceFlagRecord> records_;
};

// Ordering of two names without regard to ASCII case (<0, 0, >0).
int CompareVoiceName(const char* a, const char* b);

// Whether a gallery entry is unlocked. control: the entry's number or
// variable number; record: its voice's record in the table (-1: not found).
// heard(bit): the system file's character-voice flag; var(n): game variable.
template <typename Heard, typename Var>
bool VoiceEntryUnlocked(const CVoiceFlagTable& table, int control, int record, Heard heard, Var var) {
  if (control <= 0) return true;
  if (control >= 2) return var(control) != 0;
  if (record < 0) return false;
  int first = 0, last = 0;
  table.Group(record, &first, &last);
  for (int r = first; r <= last; ++r) {
    const int bit = table.Record(r).bit;
    if (bit >= 0 && heard(bit)) return true;
  }
  return false;
}
