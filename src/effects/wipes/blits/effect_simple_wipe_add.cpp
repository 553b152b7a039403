/*
 * Mixes the two pictures row by row at a weight that climbs to 256 by the middle and falls back to
 * 0 after the pictures are exchanged.
 */
#include "effects/wipes/blits/effect_simple_wipe_add.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_mix_kernels.h"

void CEffectSimpleWipeAdd::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int T = total_, F = frame_, h = std::max(T / 2, 1);
  int64_t k = 0;
  if (F < h) {
    // With T = 60, h is 30: frame 15 gives 128, and frame 45 gives 15 x 256 / 30 = 128 again. The
    // swap must come before FromRow and ToRow are read.
    k = static_cast<int64_t>(F) * 256 / h;
  } else {
    SwapPictures();
    k = (static_cast<int64_t>(T) - frame) * 256 / std::max(T - h, 1);
  }
  const uint32_t K = static_cast<uint32_t>(std::clamp<int64_t>(k, 0, 256));
  // Pixels in pairs: with an odd width the last column is not written.
  const int n = ScreenWidth / 2 * 2;
  for (int y = 0; y < ScreenHeight; ++y) WipeAddRow(ScreenRow(y), FromRow(y), ToRow(y), n, static_cast<int>(K));
}
