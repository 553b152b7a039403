/*
 * Scales the whole target into a centred rectangle that grows with the played frame, over or
 * inside the source.
 */
#include "effects/wipes/blits/effect_simple_wipe_center.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"

void CEffectSimpleWipeCenter::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                   const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int W = ScreenWidth, H = ScreenHeight, T = total_;
  const int d = PlayedFrame(reverse_);
  if (d < 1) {
    BlitFrom(0, 0, 0, 0, W, H);
    return;
  }
  // Drawing the end plainly also covers an odd screen size, where twice the halved width would
  // miss a column.
  if (d >= T) {
    BlitTo(0, 0, 0, 0, W, H);
    return;
  }
  // On 1280 x 720 with d = 15 of 60, m is 160 and t is 90, so the rectangle spans 480..799 by
  // 270..449.
  const int m = static_cast<int>(static_cast<int64_t>(d) * W / T / 2);
  const int t = static_cast<int>(static_cast<int64_t>(d) * H / T / 2);
  const int left = std::max(W / 2 - m, 0), right = std::min(W, W / 2 + m);
  const int top = std::max(H / 2 - t, 0), bottom = std::min(H, H / 2 + t);
  // A cut needs just the four source strips around the rectangle; a fade needs the source beneath
  // it too, so that is drawn whole first.
  if (fade_ == 0) {
    BlitFrom(0, 0, 0, 0, W, top);
    BlitFrom(0, bottom, 0, bottom, W, H - bottom);
    BlitFrom(0, top, 0, top, left, bottom - top);
    BlitFrom(right, top, right, top, W - right, bottom - top);
    to_->StretchBlt(left, top, right - left, bottom - top, toX_, toY_, W, H, 100, 0);
  } else {
    BlitFrom(0, 0, 0, 0, W, H);
    to_->StretchBlt(left, top, right - left, bottom - top, toX_, toY_, W, H,
                    static_cast<int>(static_cast<int64_t>(d) * 100 / T), 1);
  }
}
