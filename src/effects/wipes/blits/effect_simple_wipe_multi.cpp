#include "effects/wipes/blits/effect_simple_wipe_multi.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"

void CEffectSimpleWipeMulti::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                  const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int t = std::max(total_ / 2, 1), u = frame_;
  const bool first = u <= t;
  const int64_t k = first ? static_cast<int64_t>(u) * 256 / t : static_cast<int64_t>(total_ - u) * 256 / t;
  const uint32_t K = static_cast<uint32_t>(std::clamp<int64_t>(k, 0, 256));
  for (int y = 0; y < ScreenHeight; ++y) {
    uint32_t* d = ScreenRow(y);
    const uint32_t* base = first ? FromRow(y) : ToRow(y);
    const uint32_t* other = first ? ToRow(y) : FromRow(y);
    for (int i = 0; i < ScreenWidth; ++i) {
      uint32_t out = 0;
      for (int c = 0; c < 32; c += 8) {
        const uint32_t b = (base[i] >> c) & 0xFF, o = (other[i] >> c) & 0xFF;
        out |= ((b * (256 - K) + ((o * b) >> 8) * K) >> 8) << c;
      }
      d[i] = out;
    }
  }
}
