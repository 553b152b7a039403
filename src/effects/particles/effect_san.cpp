/*
 * Brightens the upper half of the screen along slanted beams, one 48-pixel triangle of light per
 * row. SetParam lays the beams out and Print draws them, taking the fade from the frame counter
 * and the total. The flicker timers also run in Print, so they count prints, and every layer
 * printing this effect advances the same set. PackedRow and the plain loop in Print must give the
 * same pixels, since BlitSimd alone chooses between them.
 */
#include "effects/particles/effect_san.h"

#include <algorithm>

#include <emmintrin.h>

#include "base/graphics/blit_kernels.h"

#include "base/graphics/screen_buffer.h"
#include "effects/common_sse2_rows.h"
#include "effects/particles/particle_util.h"

int CEffectSan::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 3);
  p.Put(r, 1, 15);
  Start(r, kNumber, r[29]);
  r[30] = Bound(p.Get(2, 0), -1024, 1024);
  r[31] = p.Get(3, 0);
  const int64_t a = r[30], W = ScreenWidth, H = ScreenHeight;
  for (int k = 0; k < kBeams; ++k) {
    Beam& b = beams_[k];
    b.on = 1;
    b.timer = RandMod(40) + 20;
    // Here a is 0 or 1 for the two directions: beam k starts at -192 + 96k pixels when a is 0, and
    // mirrored at W + 192 - 96k when a is 1.
    b.x = ((W + 384) * a - 192 + k * (96 - 192 * a)) * 256;
    b.step = 96 - 192 * a + k * (128 - 256 * a);
    // On a screen 600 high, beam 0 gets 76800 - 86016 = -9216, or -36 levels. The finished fade
    // adds 256 levels, which leaves 220 at the top row.
    b.base = ((H / 2) * 256 * (7 - k)) / 7 - 86016;
  }
  return 1;
}

// Pixel j of a row's triangle adds (b + 2048 t) >> 8 = (b >> 8) + 8 t with
// t = j for j < 24 and 48 - j after, when that is not below 0, held to
// 255: sixteen of them a step in 16-bit lanes, the saturating pack doing
// both limits, then added to the pixels' four bytes with saturation.
void CEffectSan::PackedRow(uint32_t* line, int64_t px, int64_t b, int64_t W) {
  alignas(16) static const int16_t kTri[48] = {0,   8,   16,  24,  32,  40,  48,  56,  64,  72,  80,  88,
                                               96,  104, 112, 120, 128, 136, 144, 152, 160, 168, 176, 184,
                                               192, 184, 176, 168, 160, 152, 144, 136, 128, 120, 112, 104,
                                               96,  88,  80,  72,  64,  56,  48,  40,  32,  24,  16,  8};
  // The clamp keeps the sums inside 16 bits without changing the result: the triangle adds at most
  // 192, so beyond these limits each pixel is already at 255 or 0.
  const __m128i base = _mm_set1_epi16(static_cast<int16_t>(std::clamp<int64_t>(b >> 8, -1000, 1000)));
  alignas(16) uint8_t adds[48];
  for (int k = 0; k < 48; k += 16) {
    const __m128i lo = _mm_add_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(kTri + k)), base);
    const __m128i hi = _mm_add_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(kTri + k + 8)), base);
    _mm_store_si128(reinterpret_cast<__m128i*>(adds + k), _mm_packus_epi16(lo, hi));
  }
  // Blocks of sixteen are used only when all 48 pixels lie on the row; near an edge they would
  // write past it, so the loop below goes pixel by pixel.
  if (px >= 0 && px + 48 <= W) {
    uint32_t* p = line + px;
    for (int k = 0; k < 48; k += 16) AddAmounts16(p + k, _mm_load_si128(reinterpret_cast<const __m128i*>(adds + k)));
    return;
  }
  for (int64_t j = std::max<int64_t>(0, -px); j < 48 && px + j < W; ++j)
    line[px + j] = AddBytesSaturated(line[px + j], adds[j] * 0x01010101u);
}

void CEffectSan::Print(EffectLayer& r, int) {
  int64_t T = r[kLayerTotal], F = r[kLayerFrame];
  // A run without a total counts as finished, so the beams show at full strength.
  if (T < 1) {
    T = 1;
    F = 1;
  }
  const int64_t W = ScreenWidth, H = ScreenHeight;
  for (int k = 0; k < kDrawn; ++k) {
    Beam& beam = beams_[k];
    // Only the first kDrawn beams are visited, so the timers of the rest never move.
    if (beam.timer - 1 > 0) {
      --beam.timer;
    } else {
      // A flicker: off for a frame or two, then on for a long while.
      beam.on = !beam.on;
      beam.timer = beam.on ? RandMod(160) + 60 : RandMod(2) + 1;
    }
    if (!beam.on || !ScreenPixels) continue;
    int64_t b = F * 65536 / T + beam.base, x = beam.x;
    const bool packed = BlitSimd();
    for (int64_t row = 0; row < H / 2; ++row, b -= 256, x += beam.step) {
      const int64_t px = x >> 8;
      // The triangle peaks at 192 levels, or 49152, so below that nothing would be added. The loop
      // header still moves b and x for a skipped row.
      if (px < -48 || px >= W + 48 || b < -49152) continue;
      uint32_t* line = ScreenPixels + row * W;
      if (packed) {
        PackedRow(line, px, b, W);
        continue;
      }
      // Multiplying by 0x01010101 copies the amount into all four bytes, so 0x20 becomes
      // 0x20202020.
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

void CEffectSan::ReSetParam(EffectLayer& r, int layer) {
  RestartFromWords(*this, r, 3, layer);
}
