#include "effects/filters/effect_chara_metal.h"

#include <emmintrin.h>

#include <algorithm>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/filters/filter_common.h"

namespace {

// lit = picture + entry per byte, saturated at 255; the entries step by
// `step` (0: one entry for the whole row).
void LightRow(uint32_t* lit, const uint32_t* s, const uint32_t* e, int step, int n) {
  int i = 0;
  if (BlitSimd()) {
    for (; i + 4 <= n; i += 4) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
      const __m128i add = step ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(e + i)) : _mm_set1_epi32(static_cast<int>(*e));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(lit + i), _mm_adds_epu8(v, add));
    }
  }
  for (; i < n; ++i) {
    const uint32_t add = e[step * i];
    uint32_t out = 0;
    for (int c = 0; c < 4; ++c) out |= std::min<uint32_t>(((s[i] >> (8 * c)) & 0xFF) + ((add >> (8 * c)) & 0xFF), 255) << (8 * c);
    lit[i] = out;
  }
}

}  // namespace

CEffectCharaMetal::CEffectCharaMetal(CEffectControl* control)
    : CCommonEffect(control, kDrawsLayer), lit_(static_cast<size_t>(std::max(ScreenWidth, 1))) {}

// Words: 29 total, 30 direction, 31 band length, 32 soft edge percent, 33/34
// ease mode/period, 35-37 band red, green, blue, 38-44 kept.
int CEffectCharaMetal::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  p.Store(r, 1, {20, 0, 64, 25, 0, 0, 255});
  r[36] = p.Get(8, r[35]);
  r[37] = p.Get(9, r[36]);
  for (int k = 10; k <= 16; ++k) r[28 + k] = p.Get(k, 0);
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectCharaMetal::Print(EffectLayer& r, int layer) {
  const CPicture* p = ShownMaskedPicture(control_, r, layer);
  if (!p) return;
  const int direction = r[30];
  const int64_t n = std::max(r[31], 0), soft = r[32];
  const int64_t x = r[kLayerDst], y = r[kLayerDst + 1];
  const int64_t travel = direction == 0 ? n + p->height : direction == 1 ? p->width + n : p->width + n + p->height;
  const int64_t e = Ease(r, 0, travel, r[34], r[33]);
  // The profile along the band's travel: one colour per screen row, column
  // or diagonal. Only the first H + W entries are ever read, so only they
  // are cleared and written, whatever the band length.
  const int64_t entries = int64_t{ScreenHeight} + ScreenWidth;
  uint32_t* profile = reinterpret_cast<uint32_t*>(control_->ScratchBuffer());
  std::fill(profile, profile + entries, 0u);
  const int64_t off = direction == 0 ? y : direction == 1 ? x : x + y;
  const int64_t base = e + off - n;  // entry of band pixel i is base + i
  const int64_t D = n * soft / 100;
  const int64_t rgb[3] = {r[35], r[36], r[37]};
  for (int64_t i = std::max<int64_t>(0, -base); i < n && base + i < entries; ++i) {
    int64_t v[3];
    for (int c = 0; c < 3; ++c) {
      if (D <= 0)
        v[c] = rgb[c];
      else if (i < D)
        v[c] = i * rgb[c] / D;
      else if (i < n - D)
        v[c] = rgb[c];
      else
        v[c] = (n - i) * rgb[c] / D;
    }
    profile[base + i] = PackColour(v[0], v[1], v[2]);
  }
  Placed a;
  if (!PlaceOnScreen(x, y, p->width, p->height, &a)) return;
  // The lit row is the picture plus the band's entries, each byte saturated;
  // it is then put through the mask as the mask blit puts a picture.
  if (lit_.size() < static_cast<size_t>(a.w)) lit_.resize(static_cast<size_t>(a.w));
  const BlitRowKernels& blit = ActiveBlitKernels();
  for (int j = 0; j < a.h; ++j) {
    const int Y = a.y0 + j;
    const size_t so = static_cast<size_t>(a.py0 + j) * p->width + a.px0;
    // Along the row the entries run on one by one from the first column's,
    // or stay the row's own one (down the rows).
    const int64_t first = direction == 2 ? int64_t{ScreenHeight} + a.x0 - j : direction == 3 ? a.x0 + j : a.x0;
    if (direction == 0)
      LightRow(lit_.data(), p->pixels + so, &profile[Y], 0, a.w);
    else
      LightRow(lit_.data(), p->pixels + so, profile + first, 1, a.w);
    blit.mask(ScreenPixels + static_cast<size_t>(Y) * ScreenWidth + a.x0, lit_.data(), p->mask + so, a.w);
  }
}
