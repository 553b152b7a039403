#include "effects/wipes/blits/effect_simple_wipe_add.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"

void CEffectSimpleWipeAdd::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int T = total_, F = frame_, h = std::max(T / 2, 1);
  int64_t k = 0;
  if (F < h) {
    k = static_cast<int64_t>(F) * 256 / h;
  } else {
    SwapPictures();
    k = (static_cast<int64_t>(T) - frame) * 256 / std::max(T - h, 1);
  }
  const uint32_t K = static_cast<uint32_t>(std::clamp<int64_t>(k, 0, 256));
  const int pairs = ScreenWidth / 2;
  for (int y = 0; y < ScreenHeight; ++y) {
    uint32_t* d = ScreenRow(y);
    const uint32_t* s = FromRow(y);
    const uint32_t* t = ToRow(y);
    for (int i = 0; i < 2 * pairs; ++i) {
      uint32_t out = 0;
      for (int c = 0; c < 32; c += 8) {
        const uint32_t v = ((s[i] >> c) & 0xFF) + ((((t[i] >> c) & 0xFF) * K) >> 8);
        out |= std::min<uint32_t>(v, 255) << c;
      }
      d[i] = out;
    }
  }
}
