/*
 * Works out where the hand crosses each row and writes that row's runs, source first, by the
 * quarter the hand is in.
 */
#include "effects/wipes/shapes/effect_simple_wipe_clock.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_spans.h"

void CEffectSimpleWipeClock::MakeShape(int a, int b) {
  int32_t* rec = RowRecords();
  if (!rec) return;
  const int W = ScreenWidth, H = ScreenHeight, hw = W / 2, hh = H / 2;
  a = std::min(a, b);
  for (int y = 0; y < H; ++y) {
    if (a == 0) WipeRunsRecord(rec + 4 * y, 4, W, 0, 0, 0);
    if (a == b) WipeRunsRecord(rec + 4 * y, 4, 0, W, 0, 0);
  }
  if (a == 0 || a == b) return;
  // The tangent is the number of columns the hand moves per row away from the centre. It has no
  // usable value with the hand level, so a slope that passes the screen's edge within one row
  // replaces it.
  double k = std::tan(a * 6.28318 / b);
  if (a == b / 4) k = hw + 1;
  if (a == b * 3 / 4) k = -(hw + 1);
  for (int y = 0; y < H; ++y, rec += 4) {
    // Clamped before the conversion: the slope is huge near a quarter turn.
    const int l = static_cast<int>(std::min<double>(hw, std::trunc(std::fabs((y - hh) * k) + 0.5)));
    const bool upper = y <= hh;
    if (a <= b / 4) {
      // An eighth of a turn gives k near 1: 100 rows above the centre of a 640-wide screen, the
      // runs are 320, 100, 220, 0.
      if (upper) WipeRunsRecord(rec, 4, hw, l, hw - l, 0); else WipeRunsRecord(rec, 4, W, 0, 0, 0);
    } else if (a <= b / 2) {
      if (upper) WipeRunsRecord(rec, 4, hw, hw, 0, 0); else WipeRunsRecord(rec, 4, hw + l, hw - l, 0, 0);
    } else if (a <= b * 3 / 4) {
      if (upper) WipeRunsRecord(rec, 4, hw, hw, 0, 0); else WipeRunsRecord(rec, 4, hw - l, std::min(W, hw + l), 0, 0);
    } else {
      if (upper) WipeRunsRecord(rec, 4, 0, hw - l, l, hw); else WipeRunsRecord(rec, 4, 0, W, 0, 0);
    }
  }
}
