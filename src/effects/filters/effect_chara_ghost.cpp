#include "effects/filters/effect_chara_ghost.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/filters/filter_common.h"

// Words: 29 total, 30/31 top-row opacity percent at the start/end, 32/33
// bottom-row opacity at the start/end, 34/35 ease mode/period, 36-44 kept.
int CEffectCharaGhost::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  r[29] = p.Get(1, 20);
  r[30] = p.Get(2, 200);
  r[31] = p.Get(3, 0);
  r[32] = p.Get(4, 100);
  r[33] = p.Get(5, -100);
  for (int k = 6; k <= 16; ++k) r[28 + k] = p.Get(k, 0);
  Start(r, kNumber, r[29]);
  return 1;
}

int CEffectCharaGhost::CheckPut(EffectLayer&, int) { return 0; }

void CEffectCharaGhost::Print(EffectLayer& r, int layer) {
  if (r[kLayerPicture] == -1 || !ScreenPixels) return;
  const CPicture* p = OwnPicture(control_, layer);
  if (!MaskedPixels(p)) return;
  const int64_t top = EaseTimes256(r, r[30], r[31], r[35], r[34]);
  const int64_t bottom = EaseTimes256(r, r[32], r[33], r[35], r[34]);
  Placed a;
  if (!PlaceOnScreen(r[kLayerDst], r[kLayerDst + 1], p->width, p->height, &a)) return;
  // Row opacities by picture row, whatever the picture's place on the screen.
  int32_t* alpha = control_->ScratchBuffer();
  for (int j = 0; j < a.h; ++j)
    alpha[j] = static_cast<int32_t>(std::clamp<int64_t>(top + ((a.py0 + j) * (bottom - top)) / p->height, 0, 256));
  for (int j = 0; j < a.h; ++j) {
    const size_t so = static_cast<size_t>(a.py0 + j) * p->width + a.px0;
    const uint32_t* s = p->pixels + so;
    const uint8_t* m = p->mask + so;
    uint32_t* d = ScreenPixels + static_cast<size_t>(a.y0 + j) * ScreenWidth + a.x0;
    const int level = alpha[j];
    for (int i = 0; i < a.w; ++i) {
      if (level * m[i] == 65280) {
        d[i] = s[i];
        continue;
      }
      const int q = (level * m[i]) >> 8;
      uint32_t out = 0;
      for (int c = 0; c < 4; ++c) {
        const int v = ((static_cast<int>((s[i] >> (8 * c)) & 0xFF) * q) >> 8) +
                      ((static_cast<int>((d[i] >> (8 * c)) & 0xFF) * (256 - q)) >> 8);
        out |= static_cast<uint32_t>(std::min(v, 255)) << (8 * c);
      }
      d[i] = out;
    }
  }
}
