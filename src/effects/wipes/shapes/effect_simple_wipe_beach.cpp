#include "effects/wipes/shapes/effect_simple_wipe_beach.h"

#include <cmath>
#include <cstdint>

#include "base/graphics/screen_buffer.h"

namespace {

double SinDegrees(int64_t d) { return std::sin(static_cast<double>(d) * 3.14159 / 180); }

}  // namespace

void CEffectSimpleWipeBeach::MakeShape(int a, int b) {
  int32_t* rec = RowRecords();
  if (!rec) return;
  static constexpr int kPercent[3] = {8, 5, 2}, kTime[3] = {35, 53, 21};
  static constexpr int kRow[3] = {2, 3, 7}, kPhase[3] = {0, 70, 250};
  const int64_t W = ScreenWidth;
  double amplitude[3];
  for (int j = 0; j < 3; ++j)
    amplitude[j] = (SinDegrees(static_cast<int64_t>(a) * kTime[j] % 360) + 1.5) / 2.5 * W * kPercent[j] / 100;
  const int64_t base = (a * W * 13 / (static_cast<int64_t>(b) * 10)) - W * 3 / 20;
  for (int y = 0; y < ScreenHeight; ++y, rec += RecordWords()) {
    double x = 0;
    for (int j = 0; j < 3; ++j)
      x += 0.5 * amplitude[j] * SinDegrees((static_cast<int64_t>(y) * kRow[j] + kPhase[j] + 17 * static_cast<int64_t>(a)) % 360);
    // The soft edge runs E pixels ahead of the line, which starts only
    // 0.15 W behind the left edge: on the first frame it would already show
    // the target over the left columns. That frame shows the source alone.
    const int edge = static_cast<int>(std::trunc(x + base + 0.5));
    EdgeRecord(rec, a == 0 && soft_ ? std::min(edge, -edgeWidth_) : edge);
  }
}
