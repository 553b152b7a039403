/*
 * Draws the source strip still uncovered in the middle, then both target halves, each displaced
 * outwards by the distance left.
 */
#include "effects/wipes/blits/effect_simple_wipe_door.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"

void CEffectSimpleWipeDoor::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                 const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int W = ScreenWidth, H = ScreenHeight, T = total_;
  const int F = PlayedFrame(reverse_);
  const int64_t rest = T - F;
  if (split_ == 1) {
    // With W = 1280 and F = 15 of 60, r is 480: the source shows in 160..1119 and each half shows
    // 160 columns. W - W / 2 gives an odd column to the right half.
    const int r = static_cast<int>(rest * (W / 2) / T);
    BlitFrom(W / 2 - r, 0, W / 2 - r, 0, 2 * r, H);
    BlitTo(-r, 0, 0, 0, W / 2, H);
    BlitTo(W / 2 + r, 0, W / 2, 0, W - W / 2, H);
  } else {
    const int r = static_cast<int>(H / 2 * rest / T);
    BlitFrom(0, H / 2 - r, 0, H / 2 - r, W, 2 * r);
    BlitTo(0, -r, 0, 0, W, H / 2);
    BlitTo(0, H / 2 + r, 0, H / 2, W, H - H / 2);
  }
}
