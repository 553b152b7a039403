/*
 * Rebuilds each screen row from three copies: source, a target strip as wide as the circle's chord
 * on that row, then source again.
 */
#include "effects/wipes/rows/effect_simple_wipe_warp1.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_pixels.h"

void CEffectSimpleWipeWarp1::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                  const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int W = ScreenWidth, H = ScreenHeight, hw = W / 2, hh = H / 2;
  const int64_t reach = static_cast<int64_t>(std::sqrt(static_cast<double>(hw) * hw + static_cast<double>(hh) * hh) + 1);
  const int64_t R = std::min(frame_, total_) * reach / total_;
  for (int y = 0; y < H; ++y) {
    const int64_t q = R * R - static_cast<int64_t>(y - hh) * (y - hh);
    const int h = q > 0 ? static_cast<int>(std::min<int64_t>(hw, static_cast<int64_t>(std::sqrt(static_cast<double>(q)) + 0.5))) : 0;
    // The right piece resumes the source at column n, not at the column where the target strip
    // ends. With W = 640 and h = 100, n is 220: source 0-219, target 0-199, then source 220-439.
    const int n = hw - h;
    uint32_t* d = ScreenRow(y);
    const uint32_t* s = FromRow(y);
    WipeCopy(d, s, n);
    WipeCopy(d + n, ToRow(y), 2 * h);
    WipeCopy(d + n + 2 * h, s + n, n);
  }
}
