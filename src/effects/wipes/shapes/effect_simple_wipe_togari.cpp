/*
 * Shapes an edge that shifts two columns per row and folds back at the middle row.
 */
#include "effects/wipes/shapes/effect_simple_wipe_togari.h"

#include <cstdint>

#include "base/graphics/screen_buffer.h"

void CEffectSimpleWipeTogari::MakeShape(int a, int b) {
  int32_t* rec = RowRecords();
  if (!rec) return;
  const int64_t W = ScreenWidth, H = ScreenHeight, E = soft_ ? edgeWidth_ : 0;
  const int64_t c = a * ((H / 2) * 2 + W + E) / b;
  for (int y = 0; y < H; ++y, rec += RecordWords()) {
    const int64_t l = y < H / 2 ? 2 * y : 2 * H - 2 * y;
    // On 480 rows the top row trails the middle one by 480 columns, or leads it by as many when
    // reverse_ is 1.
    const int64_t x = (reverse_ == 1 ? c - l : l + c - (H / 2) * 2) - E;
    EdgeRecord(rec, static_cast<int>(x));
  }
}
