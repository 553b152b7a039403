/*
 * Moves both pictures by one shared offset, so that they stay edge to edge while they cross the
 * screen.
 */
#include "effects/wipes/blits/effect_simple_wipe_tokoroten.h"

#include <cstdint>

#include "base/graphics/screen_buffer.h"

void CEffectSimpleWipeTokoroten::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                      const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  static constexpr int kStep[4][2] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
  const int W = ScreenWidth, H = ScreenHeight;
  const int dx = kStep[direction_ & 3][0], dy = kStep[direction_ & 3][1];
  // At width 640 and direction 1, frame 10 of 40 gives m = -160, and the target starts at -160 +
  // 640 = 480.
  const int m = static_cast<int>(static_cast<int64_t>(W) * dx * frame_ / total_);
  const int n = static_cast<int>(static_cast<int64_t>(H) * dy * frame_ / total_);
  BlitFrom(m, n, 0, 0, W, H);
  BlitTo(m - W * dx, n - H * dy, 0, 0, W, H);
}
