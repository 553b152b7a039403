/*
 * Draws three bands from the top: n rows of target, up to n - 1 rows of it mirrored, then the
 * source.
 */
#include "effects/wipes/rows/effect_simple_wipe_mekuri.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_pixels.h"

void CEffectSimpleWipeMekuri::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                   const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int W = ScreenWidth, H = ScreenHeight;
  const int n = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(H) * frame_ / std::max(total, 1), 0, H));
  int b = std::max(n - 1, 0);
  // Near the end the mirrored band is cut at the screen's bottom.
  if (n + b > H) b = std::max(H - n, 0);
  for (int y = 0; y < n; ++y) WipeCopy(ScreenRow(y), ToRow(y), W);
  // With n = 100, row 100 shows target row 98, so the fold row 99 is not repeated.
  for (int i = 0; i < b; ++i) WipeCopy(ScreenRow(n + i), ToRow(n - 2 - i), W);
  for (int y = n + b; y < H; ++y) WipeCopy(ScreenRow(y), FromRow(y), W);
}
