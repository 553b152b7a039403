/*
 * Builds the heart from two touching circles of radius f and a triangle that narrows below the
 * centre row. Every row is first set to all source, so rows the shape does not reach need no
 * further work.
 */
#include "effects/wipes/shapes/effect_simple_wipe_heart.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_spans.h"

namespace {

int Round(double v, int W) { return static_cast<int>(std::clamp(std::trunc(v + 0.5), -1.0, static_cast<double>(W))); }

}  // namespace

void CEffectSimpleWipeHeart::MakeShape(int a, int b) {
  int32_t* rec = RowRecords();
  if (!rec) return;
  const int W = ScreenWidth, H = ScreenHeight, hw = W / 2, hh = H / 2;
  for (int y = 0; y < H; ++y) WipeRunsRecord(rec + 6 * y, 6, W, 0, 0, 0, 0, 0);
  const double f = 0.6 * W * a / b, h = f * std::sqrt(2.0) / 2;
  // q serves twice, as the heart's height above the centre row and as its half-width on that row,
  // where circles and triangle join. Halfway on 640 x 480, f is 192, q is 327 and the circles'
  // centres lie on row 105.
  const int q = static_cast<int>(-std::trunc(0.5 - (h + f)));
  const int m = hh + static_cast<int>(std::trunc(0.5 - h));
  auto C = [&](int y) { return std::sqrt(std::max(f * f - static_cast<double>(y - m) * (y - m), 0.0)); };
  for (int y = std::max(hh - q, 0); y <= std::min(m, H - 1); ++y) {
    const double c = C(y);
    WipeSpansRecord(rec + 6 * y, 6, W, 2, Round(hw - f - c, W), std::min(W - 1, Round(hw - f + c, W)),
                    Round(hw + f - c, W), Round(hw + f + c, W));
  }
  for (int y = std::max(m + 1, 0); y <= std::min(hh, H - 1); ++y) {
    const double c = C(y);
    WipeSpansRecord(rec + 6 * y, 6, W, 1, Round(hw - f - c, W), Round(hw + f + c, W), 0, 0);
  }
  // The half-width falls from q to 0 over n - 1 rows; a triangle one row high would divide by zero
  // without the lower limit.
  const int n = static_cast<int>(std::trunc(2 * f + 0.5)), o = std::max(n - 1, 1);
  for (int y = hh + 1; y <= std::min(hh + n, H - 1); ++y) {
    const int64_t dq = static_cast<int64_t>(q) * (y - hh) / o;
    const int left = static_cast<int>(std::max<int64_t>(hw - q + dq, 0));
    const int right = static_cast<int>(std::min<int64_t>(W - 1, hw + q - dq));
    WipeSpansRecord(rec + 6 * y, 6, W, 1, left, right, 0, 0);
  }
}
