/*
 * Moves two mirrored edges inwards on each row, target outside and source between them, until they
 * meet.
 */
#include "effects/wipes/shapes/effect_simple_wipe_w_togari.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_spans.h"

void CEffectSimpleWipeWTogari::MakeShape(int a, int b) {
  int32_t* rec = RowRecords();
  if (!rec) return;
  const int W = ScreenWidth, H = ScreenHeight;
  const int c = static_cast<int>(static_cast<int64_t>(a) * (H / 2 + W / 2) / b);
  for (int y = 0; y < H; ++y, rec += 4) {
    const int d = y < H / 2 ? y : H - y;
    // Halfway on 640 x 480, c is 280: the middle row keeps source from 280 to 360, the top row
    // from 40 to 600.
    const int left = d + c - H / 2, right = H / 2 + W - d - c;
    if (left < right) {
      const int l = std::max(left, 0), r = std::min(right, W);
      WipeRunsRecord(rec, 4, 0, l, r - l, W - r);
    } else {
      WipeRunsRecord(rec, 4, 0, W, 0, 0);
    }
  }
}
