#include "effects/wipes/rows/effect_simple_wipe_curtain.h"

#include <algorithm>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_pixels.h"
#include "effects/wipes/wipe_comb.h"

void CEffectSimpleWipeCurtain::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                    const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const WipeComb comb = MakeWipeComb(ScreenWidth / 32, frame_, total_);
  for (int y = 0; y < ScreenHeight; ++y) {
    uint32_t* d = ScreenRow(y);
    const uint32_t* s = FromRow(y);
    const uint32_t* t = ToRow(y);
    WipeCopy(d, t, 32 * comb.done);
    for (int j = 0; j < comb.moving; ++j) {
      const int n = std::clamp(comb.first - j, 0, 16);
      for (int half = 0; half < 2; ++half) {
        const int x = 32 * (comb.done + j) + 16 * half;
        WipeCopy(d + x, t + x, n);
        WipeCopy(d + x + n, s + x + n, 16 - n);
      }
    }
    const int x = 32 * (comb.done + comb.moving);
    WipeCopy(d + x, s + x, 32 * comb.untouched);
  }
}
