/*
 * Describes the circle as run lengths per row, source and target alternating from the left edge
 * with source first.
 */
#include "effects/wipes/shapes/effect_simple_wipe_circle.h"

#include <cmath>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_spans.h"

void CEffectSimpleWipeCircle::MakeShape(int a, int b) {
  int32_t* rec = RowRecords();
  if (!rec) return;
  const int W = ScreenWidth, H = ScreenHeight, hw = W / 2, hh = H / 2;
  // The half-diagonal plus up to one pixel, so the last frame covers the corners too: 640 x 480
  // gives 401.
  const int64_t reach = static_cast<int64_t>(std::sqrt(static_cast<double>(hw) * hw + static_cast<double>(hh) * hh) + 1);
  const int64_t rho = a * reach / b;
  for (int y = 0; y < H; ++y, rec += 4) {
    const int64_t q = rho * rho - static_cast<int64_t>(y - hh) * (y - hh);
    if (q <= 0) {
      WipeRunsRecord(rec, 4, W, 0, 0, 0);
      continue;
    }
    const int64_t h = static_cast<int64_t>(std::sqrt(static_cast<double>(q)) + 0.5);
    if (h >= hw) {
      WipeRunsRecord(rec, 4, 0, W, 0, 0);
    } else {
      const int n = static_cast<int>(h);
      // At radius 200 the centre row of a 640-wide screen gets 120, 400, 120, 0.
      WipeRunsRecord(rec, 4, hw - n, 2 * n, hw - n, 0);
    }
  }
}
