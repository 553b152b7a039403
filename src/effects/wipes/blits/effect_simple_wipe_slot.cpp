/*
 * Treats each band as an endless strip of source and target in turn, and draws the part of it that
 * the band's decelerating offset brings onto the screen.
 */
#include "effects/wipes/blits/effect_simple_wipe_slot.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"

void CEffectSimpleWipeSlot::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                 const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int W = ScreenWidth, H = ScreenHeight, T = total_, F = frame_;
  if (F >= T - 1) {
    BlitTo(0, 0, 0, 0, W, H);
    return;
  }
  static constexpr int kSpeed[5] = {2, 3, 5, 4, 1};
  const int count = std::clamp(reels_, 1, 5);
  const int along = horizontal_ ? W : H;      // the reels scroll along this
  const int across = horizontal_ ? H : W;     // and are bands across this
  const int64_t P = 2 * static_cast<int64_t>(along);
  for (int i = 0; i < count; ++i) {
    // Reel i comes to rest at frame L: with a total of 40 and 3 reels that is 36, 37 and 38,
    // before the plain target of frame 39.
    const int64_t L = std::max(i + T - count - 1, 1);
    const int64_t m = std::min<int64_t>(std::max<int64_t>(L - F, 0), L);
    // The travel falls with the square of the time left. The factor 2 * speed + 1 is odd, so at
    // frame 0 the offset is one picture length and the source fills the band; at rest it is 0 and
    // the target does.
    int64_t o = ((2 * kSpeed[i] + 1) * m * m * along / (L * L)) % P;
    // Odd reels run the other way; both end points stay the same under this mirroring.
    if (i & 1) o = (P - o) % P;
    const int pos = static_cast<int>((along + o) % P);
    const int start = i * (across / count);
    // The last band takes the remainder: 640 across 3 reels gives 213, 213 and 214.
    const int size = i == count - 1 ? across - start : across / count;
    // pos lies in 0..P-1, so four copies starting two lengths before it cover the band at any
    // offset.
    for (int k = 0; k < 4; ++k) {
      const int at = pos + (k - 2) * along;
      const bool target = (k & 1) != 0;
      if (horizontal_) {
        if (target) BlitTo(at, start, 0, start, W, size); else BlitFrom(at, start, 0, start, W, size);
      } else {
        if (target) BlitTo(start, at, start, 0, size, H); else BlitFrom(start, at, start, 0, size, H);
      }
    }
  }
}
