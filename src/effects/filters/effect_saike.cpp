#include "effects/filters/effect_saike.h"

#include "base/graphics/blit_kernels.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/filters/filter_common.h"
#include "effects/filters/filter_spans.h"
#include "effects/filters/masked_rows.h"

// Words: 29 total, 30/31 multiplier ease mode/period, 32-34 multipliers at
// the end and 35-37 at the start (percent, red, green, blue), 38-40 amounts
// at the end and 41-43 at the start, 44/45 the amounts' ease mode/period,
// 46-48 zero.
int CEffectSaike::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 17);
  p.Store(r, 1, {20, 0, 0});
  for (int k = 4; k <= 6; ++k) r[28 + k] = p.Get(k, 200);
  for (int k = 7; k <= 9; ++k) r[28 + k] = p.Get(k, r[28 + k - 3]);
  for (int k = 10; k <= 12; ++k) r[28 + k] = p.Get(k, 0);
  for (int k = 13; k <= 15; ++k) r[28 + k] = p.Get(k, r[28 + k - 3]);
  p.Store(r, 16, {r[30], r[31]});
  r[46] = r[47] = r[48] = 0;
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectSaike::Print(EffectLayer& r, int layer) {
  const CPicture* p = ShownMaskedPicture(control_, r, layer);
  if (!p) return;
  // Multipliers in 1/256 (their low 16 bits) and amounts (their low 8 bits),
  // blue, green, red.
  uint32_t mul[3], add[3];
  for (int c = 0; c < 3; ++c) {
    const int ch = 2 - c;  // the words run red, green, blue
    mul[c] = static_cast<uint32_t>(EaseTimes256(r, r[35 + ch], r[32 + ch], r[31], r[30])) & 0xFFFF;
    add[c] = static_cast<uint32_t>(Ease(r, r[41 + ch], r[38 + ch], r[45], r[44])) & 0xFF;
  }
  const bool packed = BlitSimd() && CpuHasAvx2();
  EachMaskedRow(*p, r, [&](uint32_t* o, const uint32_t* s, const uint8_t* m, int w) {
    for (int i = packed ? SaikeRowAvx2(o, s, m, w, mul, add) : 0; i < w; ++i) {
      if (m[i] == 0) continue;
      uint32_t v = 0;
      for (int c = 0; c < 3; ++c) {
        const uint32_t b = (s[i] >> (8 * c)) & 0xFF;
        v |= (((((b * mul[c]) & 0xFFFF) >> 8) + add[c]) & 0xFF) << (8 * c);
      }
      if (m[i] == 255) {
        o[i] = v;
        continue;
      }
      const uint32_t wv = m[i] + 1u, wd = 255u - m[i];
      uint32_t out = 0;
      for (int c = 0; c < 4; ++c)
        out |= ((((v >> (8 * c)) & 0xFF) * wv + ((o[i] >> (8 * c)) & 0xFF) * wd) >> 8) << (8 * c);
      o[i] = out;
    }
  });
}
