/*
 * Composes the screen anew from full-width row copies, choosing a picture for the even and the odd
 * row of each pair separately.
 */
#include "effects/wipes/rows/effect_simple_wipe_zebra.h"

#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_pixels.h"

void CEffectSimpleWipeZebra::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                  const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int W = ScreenWidth, P = ScreenHeight / 2;
  // On 480 rows a quarter of the way through, r is 60: even rows 360-478 and odd rows 1-119 show
  // the target.
  const int r = static_cast<int>(static_cast<int64_t>(P) * frame_ / total_);
  for (int k = 0; k < P; ++k) {
    const int even = 2 * k, odd = 2 * k + 1;
    WipeCopy(ScreenRow(even), k >= P - r ? ToRow(even) : FromRow(even), W);
    WipeCopy(ScreenRow(odd), k < r ? ToRow(odd) : FromRow(odd), W);
  }
}
