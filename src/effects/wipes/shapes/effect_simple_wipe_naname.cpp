/*
 * Slides a straight edge across the screen that shifts one column per row.
 */
#include "effects/wipes/shapes/effect_simple_wipe_naname.h"

#include <cstdint>

#include "base/graphics/screen_buffer.h"

void CEffectSimpleWipeNaname::MakeShape(int a, int b) {
  int32_t* rec = RowRecords();
  if (!rec) return;
  const int64_t W = ScreenWidth, H = ScreenHeight, E = edgeWidth_;
  // The path of W + E + H lets every row begin with its soft band off the screen and end at W or
  // beyond.
  const int64_t c = a * (W + E + H) / b;
  for (int y = 0; y < H; ++y, rec += RecordWords()) {
    const int64_t x = (kind_ == 0 || kind_ == 3) ? c - y - E : c + y - E - H;
    EdgeRecord(rec, static_cast<int>(x));
  }
}
