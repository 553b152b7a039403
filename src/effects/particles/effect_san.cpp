#include "effects/particles/effect_san.h"

#include <algorithm>

#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"

int CEffectSan::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 3);
  const int32_t total = p.Get(1, 15);
  Start(r, kNumber, total);
  r[29] = total;
  r[30] = Bound(p.Get(2, 0), -1024, 1024);
  r[31] = p.Get(3, 0);
  const int64_t a = r[30], W = ScreenWidth, H = ScreenHeight;
  for (int k = 0; k < kBeams; ++k) {
    Beam& b = beams_[k];
    b.on = 1;
    b.timer = RandMod(40) + 20;
    b.x = ((W + 384) * a - 192 + k * (96 - 192 * a)) * 256;
    b.step = 96 - 192 * a + k * (128 - 256 * a);
    b.base = ((H / 2) * 256 * (7 - k)) / 7 - 86016;
  }
  return 1;
}

void CEffectSan::Print(EffectLayer& r, int) {
  int64_t T = r[kLayerTotal], F = r[kLayerFrame];
  if (T < 1) {
    T = 1;
    F = 1;
  }
  const int64_t W = ScreenWidth, H = ScreenHeight;
  for (int k = 0; k < kDrawn; ++k) {
    Beam& beam = beams_[k];
    if (beam.timer - 1 > 0) {
      --beam.timer;
    } else {
      // A flicker: off for a frame or two, then on for a long while.
      beam.on = !beam.on;
      beam.timer = beam.on ? RandMod(160) + 60 : RandMod(2) + 1;
    }
    if (!beam.on || !ScreenPixels) continue;
    int64_t b = F * 65536 / T + beam.base, x = beam.x;
    for (int64_t row = 0; row < H / 2; ++row, b -= 256, x += beam.step) {
      const int64_t px = x >> 8;
      if (px < -48 || px >= W + 48 || b < -49152) continue;
      uint32_t* line = ScreenPixels + row * W;
      for (int j = 0; j < 48; ++j) {
        const int64_t level = j < 24 ? b + j * 2048 : b + (48 - j) * 2048;
        const int64_t col = px + j;
        if (col < 0 || col >= W || level < 0) continue;
        const uint32_t add = static_cast<uint32_t>(std::min<int64_t>(level >> 8, 255));
        line[col] = AddBytesSaturated(line[col], add * 0x01010101u);
      }
    }
  }
}

int CEffectSan::CountIsEnd(EffectLayer&, int) { return 1; }

void CEffectSan::ReSetParam(EffectLayer& r, int layer) {
  RestartFromWords(*this, r, 3, layer);
}
