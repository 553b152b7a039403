// The wipe table of the simple-wipe effect: 256 slots of wipe patterns
// (0-95 filled), a row buffer the patterns share during one call and the
// random table of the ragged edges, made on first use and kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CEffectSimpleWipeCommon;

struct SimpleWipeTable {
  static constexpr int kSlotCount = 256;

  CEffectSimpleWipeCommon* slots[kSlotCount] = {};
  // max(W, H) x 8 integers: one record per screen row (at most 6 words).
  std::vector<int32_t> rowBuffer;
  // 2 x H values 0..32767; empty until a pattern asks for it.
  std::vector<int32_t> randomTable;

  // The row buffer when it holds at least n integers, else null.
  int32_t* Rows(size_t n) { return rowBuffer.size() >= n && n > 0 ? rowBuffer.data() : nullptr; }
  // Makes the random table when absent (2 x H draws of the shared
  // generator, masked to 15 bits); null when it cannot be made.
  const int32_t* RandomTable();
};
