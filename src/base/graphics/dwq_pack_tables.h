// The picture pack indexes of every generation and prefix slot, read once
// when the back buffer is created; and the rules that map a picture name to
// its slot and its key.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/graphics/dwq_pack_index.h"

class CDwqPackTables {
 public:
  static constexpr int kSlots = 10;
  static constexpr int kMaxKeyBytes = 254;

  // Reads "dwq\%s%d.gtb" for every generation 0..level-1 and every non-empty
  // prefix slot; missing or unusable indexes are absent.
  void Load(int level);
  int Level() const { return level_; }
  const CDwqPackIndex* Index(int generation, int slot) const;

  // The slot's prefix ("ta", "bg", "ev", "sc", "sm", "sys", then empty ones).
  static const char* SlotPrefix(int slot);
  // The first slot whose match text the name starts with (ASCII case not
  // counting), or -1. "sc" and "sm" match as "sys\sc" and "sys\sm".
  static int MatchSlot(const char* name);
  // The name's part after its last backslash (a byte from 0x80 up starts a
  // two-byte character), ASCII letters lower-cased. False when it would be
  // longer than 254 bytes.
  static bool MakeKey(const char* name, char out[kMaxKeyBytes + 1]);

  struct Hit {
    int slot;
    int generation;
    int64_t entry;
    const CDwqPackIndex* index;
  };
  // The newest generation holding the name, searched in its slot only.
  bool Find(const char* name, Hit* hit) const;

 private:
  int level_ = 0;
  std::vector<std::unique_ptr<CDwqPackIndex>> indexes_;  // generation * kSlots + slot
};
