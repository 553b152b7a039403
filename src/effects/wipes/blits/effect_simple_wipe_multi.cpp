/*
 * Mixes the two pictures row by row with a weight that climbs to 256 at the half-way frame and
 * falls back, the leading picture changing after it.
 */
#include "effects/wipes/blits/effect_simple_wipe_multi.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_mix_kernels.h"

void CEffectSimpleWipeMulti::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                  const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int t = std::max(total_ / 2, 1), u = frame_;
  const bool first = u <= t;
  // With a total of 40, frames 10, 20 and 30 give 128, 256 and 128; the last has the target row
  // first.
  const int64_t k = first ? static_cast<int64_t>(u) * 256 / t : static_cast<int64_t>(total_ - u) * 256 / t;
  const uint32_t K = static_cast<uint32_t>(std::clamp<int64_t>(k, 0, 256));
  for (int y = 0; y < ScreenHeight; ++y)
    WipeMultiRow(ScreenRow(y), first ? FromRow(y) : ToRow(y), first ? ToRow(y) : FromRow(y), ScreenWidth, static_cast<int>(K));
}
