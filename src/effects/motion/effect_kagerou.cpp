/*
 * Distorts a band of the screen buffer in place. SetParam and CheckRecord hold the band inside the
 * screen, and Calcu wraps the frame number. Print turns that number into one shift per row through
 * RowShift, then has HazeRow apply the shifts.
 */
#include "effects/motion/effect_kagerou.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/motion/haze_row.h"
#include "effects/motion/motion_draw.h"

namespace {

void HoldBand(EffectLayer& r) {
  const int h = ScreenHeight;
  // Needs the first row already held: on a screen of 480 rows, first row 400 and a count of 480
  // leave 80.
  r[30] = std::clamp(r[30], 0, std::max(h - 1, 0));
  r[31] = std::clamp(r[31], 0, h - r[30]);
}

}  // namespace

// Words: 29 frames (9999, endless), 30 first row, 31 rows, 32 fade-in
// frames, 33-35 amplitude, frequency and speed scales in percent, 36-44
// three waves of amplitude, frequency and speed, 45 kept.
int CEffectKagerou::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 17);
  const int32_t defaults[17] = {9999, 0, ScreenHeight, 0, 100, 100, 100, 9, 7, 11, 4, 17, -23, 6, 2, -5, 0};
  for (int k = 1; k <= 17; ++k) r[28 + k] = p.Get(k, defaults[k - 1]);
  HoldBand(r);
  Start(r, kNumber, r[29]);
  return 1;
}

int CEffectKagerou::CheckRecord(EffectLayer& r, int) {
  HoldBand(r);
  return 1;
}

void CEffectKagerou::Calcu(EffectLayer& r, int) {
  const int64_t frame = r[kLayerFrame], fade = r[32];
  // The wrap goes back to the end of the fade-in, not to frame 0, so the haze does not grow in
  // again: with a fade of 30, frame 9030 becomes 30.
  if (frame >= fade) r[kLayerFrame] = static_cast<int32_t>(fade + (frame - fade) % 9000);
}

int32_t CEffectKagerou::RowShift(const EffectLayer& r, int y) {
  const double frame = r[kLayerFrame], fade = r[32];
  const double s = fade > 0 && frame < fade ? frame / fade : 1;
  // k is one turn per screen height, so a frequency word of 7 at 100 percent puts seven waves down
  // the screen. The last two speeds are subtracted, so their negative defaults travel the same way
  // as the first.
  const double k = 6.28318 / ScreenHeight, a = r[33] / 100.0, b = r[34] / 100.0, c = r[35] / 100.0;
  const double wave = a * r[36] * std::cos(k * (y * b * r[37] + frame * c * r[38])) +
                      a * r[39] * std::cos(k * (y * b * r[40] - frame * c * r[41])) +
                      a * r[42] * std::cos(k * (y * b * r[43] - frame * c * r[44]));
  return TruncToInt(s * wave + 0.5);
}

void CEffectKagerou::Print(EffectLayer& r, int) {
  const int w = ScreenWidth, h = ScreenHeight;
  if (!ScreenPixels || h < 1) return;
  const int first = std::clamp(r[30], 0, h - 1);
  const int rows = std::max(std::min(r[31], h - first), 1);
  int32_t* shifts = control_->ScratchBuffer();
  for (int y = first; y < first + rows; ++y) shifts[y] = RowShift(r, y);
  for (int y = first; y < first + rows; ++y) HazeRow(ScreenPixels + static_cast<size_t>(y) * w, w, shifts[y]);
}
