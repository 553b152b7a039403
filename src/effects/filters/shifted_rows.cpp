/*
 * Draws a masked picture with each row pushed sideways by its own amount, and limits the wave
 * offsets meant for such rows. Drawing cuts the picture to the screen first by rows, then again
 * for each row, because the offset changes which columns are visible. Whole groups of eight pixels
 * may go through the AVX2 row; the plain loop blends the remainder by the same rule.
 */
#include "effects/filters/shifted_rows.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/filters/filter_common.h"
#include "effects/filters/filter_spans.h"

int32_t HeldWaveOffset(double value, int width) {
  // Truncation toward zero of a value already far inside the limits below.
  const double held = std::clamp(value, -static_cast<double>(width) - 1.0, static_cast<double>(width));
  // The clamp comes before the cast because converting a double beyond the 64-bit range is
  // undefined. Both of its limits still fall into the two tests below: at width 800, -1000 is held
  // to -801 and ends as -799, and 5000 ends as 798.
  const int64_t off = static_cast<int64_t>(held);
  if (off <= -width) return 1 - width;
  if (off >= width - 1) return width - 2;
  return static_cast<int32_t>(off);
}

void DrawShiftedRows(const CPicture* p, int64_t x, int64_t y, const int32_t* offsets, int o) {
  if (!ScreenPixels || !MaskedPixels(p)) return;
  if (y >= ScreenHeight || y + p->height <= 0) return;
  const int64_t W = ScreenWidth;
  const bool packed = BlitSimd() && CpuHasAvx2();
  const int firstRow = static_cast<int>(std::max<int64_t>(0, -y));
  const int lastRow = static_cast<int>(std::min<int64_t>(p->height, ScreenHeight - y));
  for (int row = firstRow; row < lastRow; ++row) {
    const int64_t Y = y + row;
    // Offsets are indexed by screen row, not picture row; the row limits above keep Y inside the
    // screen and so inside the table.
    const int64_t left = x + offsets[Y];
    // With left -30, a picture 200 wide and a screen 100 wide, picture columns 30 to 129 are
    // drawn.
    const int64_t from = std::max<int64_t>(0, -left), to = std::min<int64_t>(p->width, W - left);
    if (from >= to) continue;
    const size_t so = static_cast<size_t>(row) * p->width;
    const uint32_t* s = p->pixels + so;
    const uint8_t* m = p->mask + so;
    uint32_t* d = ScreenPixels + static_cast<size_t>(Y) * W + left;
    int64_t i = from;
    if (packed) i += LayerRowAvx2(d + from, s + from, m + from, static_cast<int>(to - from), o);
    for (; i < to; ++i) {
      // Reached only by o 256 with m 255. Blending there would use q 255 and lose a little: 200
      // over 0 would come out as 199.
      if (o * m[i] >= 65280) {
        d[i] = s[i];
        continue;
      }
      const uint32_t q = static_cast<uint32_t>(o * m[i]) >> 8;
      if (q == 0) continue;
      uint32_t out = 0;
      for (int c = 0; c < 4; ++c)
        out |= ((((s[i] >> (8 * c)) & 0xFF) * q + ((d[i] >> (8 * c)) & 0xFF) * (256 - q)) >> 8) << (8 * c);
      d[i] = out;
    }
  }
}
