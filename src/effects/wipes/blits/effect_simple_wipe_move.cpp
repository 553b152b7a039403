/*
 * Slides the target in from one screen edge while the source stands still, redrawing just the
 * strip of source not yet covered.
 */
#include "effects/wipes/blits/effect_simple_wipe_move.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"

void CEffectSimpleWipeMove::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                 const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int W = ScreenWidth, H = ScreenHeight, T = total_;
  const int F = PlayedFrame(reverse_);
  const int64_t e = std::clamp(T - F, 0, T);
  // Both are the distance left to travel: at F = 15 of 60 on a width of 1280, m is 960, so
  // direction 1 keeps source columns 0..959 and starts the target at 960.
  const int g = static_cast<int>(H * e / T), m = static_cast<int>(W * e / T);
  switch (direction_) {
    case 0:
      BlitFrom(0, H - g, 0, H - g, W, g);
      BlitTo(0, -g, 0, 0, W, H);
      break;
    case 1:
      BlitFrom(0, 0, 0, 0, m, H);
      BlitTo(m, 0, 0, 0, W, H);
      break;
    case 2:
      BlitFrom(0, 0, 0, 0, W, g);
      BlitTo(0, g, 0, 0, W, H);
      break;
    default:
      BlitFrom(W - m, 0, W - m, 0, m, H);
      BlitTo(-m, 0, 0, 0, W, H);
      break;
  }
}
