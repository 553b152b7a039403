/*
 * Computes the height of a bouncing edge and places the two pictures on either side of it.
 */
#include "effects/wipes/blits/effect_simple_wipe_grav.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/screen_buffer.h"

int WipeFallHeight(int frame, int total, int H) {
  // With total 170 the phases last 90, 60 and 20 frames. The first bounce starts at a third of the
  // landing speed and the second at a ninth, so they peak at H / 9 and H / 81 and each lands as
  // its phase ends. After the last phase f stays 0.
  const int t1 = std::max(total * 9 / 17, 1), t2 = std::max(total * 6 / 17, 1);
  const int t3 = std::max(total - t2 - t1, 0);
  const double a = 2.0 * H / (static_cast<double>(t1) * t1), v = t1 * a / 3;
  double f = 0;
  if (frame < t1) {
    const double q = static_cast<double>(frame) / t1;
    f = (1 - q * q) * H + 0.5;
  } else if (frame < t1 + t2) {
    const double s = frame - t1;
    f = s * v - s * a * s * 0.5 + 0.5;
  } else if (frame < t1 + t2 + t3) {
    const double s = static_cast<double>(frame) - t1 - t2;
    f = s * v / 3 - s * a * s * 0.5 + 0.5;
  }
  // A frame before the start would lift the edge above the screen.
  return static_cast<int>(std::clamp(std::trunc(f), 0.0, static_cast<double>(H)));
}

void CEffectSimpleWipeGrav::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                 const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int W = ScreenWidth, H = ScreenHeight;
  const int f = WipeFallHeight(frame, total, H);
  // The edge is at row H - f; mode 0 moves the target and mode 1 the source, while the other
  // picture stays still.
  if (mode_ == 0) {
    BlitFrom(0, H - f, 0, H - f, W, f);
    BlitTo(0, -f, 0, 0, W, H);
  } else {
    BlitFrom(0, H - f, 0, 0, W, H);
    BlitTo(0, 0, 0, 0, W, H - f);
  }
}
