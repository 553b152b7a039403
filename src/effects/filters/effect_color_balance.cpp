/*
 * Shifts the layer picture's red, green and blue by amounts looked up by each pixel's luminance
 * and blends the result onto the screen through the mask. The constructor fills the fixed curves
 * once, and SetParam stores the settings in the record. Print has BuildWork turn the curves and
 * the eased strengths into per-luminance entries, which the pixel loop then reads. These entries
 * belong to the effect object and not to the record, so the rebuild has to come before the loop on
 * every call.
 */
#include "effects/filters/effect_color_balance.h"

#include <algorithm>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/filters/filter_common.h"
#include "effects/filters/filter_spans.h"
#include "effects/filters/masked_rows.h"

namespace {

// Every formula stays within 0..255 for k in 0..255. Curve 2 jumps: k = 127 gives 255, k = 128
// gives 128. Curve 7 falls from 253 at k = 85 to 0 at k = 254.
int32_t CurveValue(int n, int k) {
  switch (n) {
    case 0: return 255;
    case 1: return 255 - k;
    case 2: return k <= 127 ? k + 128 : k;
    case 3: return k;
    case 4: return k <= 127 ? 254 - 2 * k : 0;
    case 5: return k <= 127 ? 2 * k : 2 * (255 - k);
    case 6: return k <= 127 ? 0 : 2 * k - 256;
    case 7: return k <= 84 ? 255 : k <= 254 ? (507 - 3 * (k - 85)) / 2 : 0;
    case 8: return k <= 84 ? 127 + 3 * k / 2 : k <= 170 ? 255 : 127 + 3 * (255 - k) / 2;
    default: return k <= 169 ? 3 * k / 2 : 255;
  }
}

// Packs the positive parts of three amounts into the red, green and blue
// bytes.
uint32_t PackPositive(int32_t red, int32_t green, int32_t blue) {
  // The bytes are not masked here, so an amount above 255 would spill into the next channel;
  // BuildWork clamps to +-255 first.
  return static_cast<uint32_t>(std::max(red, 0)) << 16 | static_cast<uint32_t>(std::max(green, 0)) << 8 |
         static_cast<uint32_t>(std::max(blue, 0));
}

// The top byte comes from a alone. Each colour byte stops at 255, so 200 + 100 gives 255 without a
// carry into its neighbour.
uint32_t SaturatingAdd(uint32_t a, uint32_t b) {
  uint32_t out = a & 0xFF000000u;
  for (int c = 0; c < 3; ++c)
    out |= std::min<uint32_t>(((a >> (8 * c)) & 0xFF) + ((b >> (8 * c)) & 0xFF), 255) << (8 * c);
  return out;
}

uint32_t SaturatingSub(uint32_t a, uint32_t b) {
  uint32_t out = a & 0xFF000000u;
  for (int c = 0; c < 3; ++c) {
    // Taken as signed, so that 50 - 80 is held at 0 instead of wrapping.
    const int v = static_cast<int>((a >> (8 * c)) & 0xFF) - static_cast<int>((b >> (8 * c)) & 0xFF);
    out |= static_cast<uint32_t>(std::max(v, 0)) << (8 * c);
  }
  return out;
}

}  // namespace

CEffectColorBalance::CEffectColorBalance(CEffectControl* control)
    : CCommonEffect(control, kDrawsLayer | kRedrawsAtEnd), tables_(std::make_unique<Tables>()) {
  for (int n = 0; n < kCurves; ++n)
    for (int k = 0; k < 256; ++k) tables_->curve[n][k] = CurveValue(n, k);
}

CEffectColorBalance::~CEffectColorBalance() { FreeTables(); }

void CEffectColorBalance::FreeTables() { tables_.reset(); }

// Words: 29 total, 30-32 strength at the end and 33-35 at the start (red,
// green, blue, in 1/256), 36 kept, 37/38 ease mode/period, 39-41 curve
// numbers, 42 keep the luminance.
int CEffectColorBalance::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 14);
  StoreColourRunParam(r, p);
  // Left out, the curve numbers are 0, the flat 255 curve, and the luminance correction is off.
  for (int k = 11; k <= 14; ++k) r[28 + k] = p.Get(k, 0);
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectColorBalance::BuildWork(const EffectLayer& r) {
  Tables& t = *tables_;
  for (int c = 0; c < 3; ++c) {
    // Strength 256 applies a curve in full; at 128 a curve value of 255 gives 127.
    const int64_t strength = Ease(r, r[33 + c], r[30 + c], r[38], r[37]);
    // Curve numbers from a script or a save name one of the ten curves.
    const int32_t* curve = t.curve[std::clamp(r[39 + c], 0, kCurves - 1)];
    // Held far beyond the final +-255 only so that the single-precision
    // correction below stays in range; the result is the same.
    for (int k = 0; k < 256; ++k)
      t.work[c][k] = static_cast<int32_t>(std::clamp<int64_t>(curve[k] * strength / 256, -(1 << 20), 1 << 20));
  }
  int32_t* red = t.work[0];
  int32_t* green = t.work[1];
  int32_t* blue = t.work[2];
  for (int k = 0; k < 256; ++k) {
    if (r[42] != 0) {
      // All three amounts are copied before one is overwritten. Each channel gives up a third of y
      // divided by its own weight, which brings the weighted sum close to 0: 100, 0, 0 has y =
      // 29.9 and becomes 66, -16, -87.
      const float fr = static_cast<float>(red[k]), fg = static_cast<float>(green[k]), fb = static_cast<float>(blue[k]);
      const float y = 0.587f * fg + 0.299f * fr + 0.114f * fb;
      red[k] = static_cast<int32_t>(fr - (y / 0.299f) * 0.33333f);
      green[k] = static_cast<int32_t>(fg - (y / 0.587f) * 0.33333f);
      blue[k] = static_cast<int32_t>(fb - (y / 0.114f) * 0.33333f);
    }
    red[k] = std::clamp(red[k], -255, 255);
    green[k] = std::clamp(green[k], -255, 255);
    blue[k] = std::clamp(blue[k], -255, 255);
    // Red 40, green -10, blue 0 give add 0x280000, sub 0x000A00 and both 0x02280A00.
    t.add[k] = PackPositive(red[k], green[k], blue[k]);
    t.sub[k] = PackPositive(-red[k], -green[k], -blue[k]);
    t.both[k] = (t.add[k] | t.sub[k]) | static_cast<uint32_t>(blue[k] < 0) << 24 |
                static_cast<uint32_t>(green[k] < 0) << 25 | static_cast<uint32_t>(red[k] < 0) << 26;
  }
}

void CEffectColorBalance::Print(EffectLayer& r, int layer) {
  const CPicture* p = ShownMaskedPicture(control_, r, layer);
  if (!tables_ || !p) return;
  BuildWork(r);
  const Tables& t = *tables_;
  const bool packed = BlitSimd() && CpuHasAvx2();
  EachMaskedRow(*p, r, [&](uint32_t* o, const uint32_t* s, const uint8_t* m, int w) {
    for (int i = packed ? BalanceRowAvx2(o, s, m, w, t.both) : 0; i < w; ++i) {
      if (m[i] == 0) continue;
      const uint32_t px = s[i];
      // The weights add up to 256, so k is at most 255 and stays inside the tables.
      const int k = (29 * static_cast<int>(px & 0xFF) + 150 * static_cast<int>((px >> 8) & 0xFF) +
                     77 * static_cast<int>((px >> 16) & 0xFF)) >> 8;
      const uint32_t v = SaturatingSub(SaturatingAdd(px, t.add[k]), t.sub[k]);
      // The two weights total 256, so mask 255 still lets 1/256 of the screen through: 200 over 0
      // gives 199.
      const uint32_t wv = m[i], wd = 256u - m[i];
      uint32_t out = 0;
      for (int c = 0; c < 4; ++c)
        out |= ((((v >> (8 * c)) & 0xFF) * wv + ((o[i] >> (8 * c)) & 0xFF) * wd) >> 8) << (8 * c);
      o[i] = out;
    }
  });
}
