#include "effects/filters/effect_remember.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/screen_buffer.h"
#include "effects/common_sse2_rows.h"

CEffectRemember::CEffectRemember(CEffectControl* control)
    : CCommonEffect(control, kRedrawsAtEnd),
      left_(static_cast<size_t>(std::max(ScreenHeight, 1))),
      right_(static_cast<size_t>(std::max(ScreenHeight, 1))) {}

int CEffectRemember::SetParam(EffectLayer& r, int, const int32_t*, int) {
  Start(r, kNumber, 99999);
  return 1;
}

void CEffectRemember::ReSetParam(EffectLayer& r, int layer) {
  const int32_t again[3] = {r[29], r[30], r[31]};
  SetParam(r, 3, again, layer);
}

namespace {

// Adds amount to every byte of the pixel, saturated.
uint32_t Brighter(uint32_t p, int64_t amount) {
  uint32_t out = 0;
  for (int c = 0; c < 4; ++c) out |= static_cast<uint32_t>(std::min<int64_t>(((p >> (8 * c)) & 0xFF) + amount, 255)) << (8 * c);
  return out;
}

// Pixels from..to - 1 of a row get 4 x |px / 2 - anchor| added to every
// byte, saturated: the glow grows by 4 a pixel pair away from its anchor
// pair. from is even.
void AddRamp(uint32_t* row, int64_t from, int64_t to, int64_t anchor) {
  auto amount = [anchor](int64_t px) { return std::min<int64_t>(4 * std::llabs(px / 2 - anchor), 255); };
  int64_t px = from;
  if (BlitSimd()) {
    // Sixteen pixels (eight pairs) a step: the amounts in 16-bit lanes,
    // held to 255 by the pack, then each spread over its two pixels' bytes.
    if (to < 16384 && anchor >= -16384 && anchor < 16384) {
      const __m128i steps = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7), zero = _mm_setzero_si128();
      const __m128i at = _mm_set1_epi16(static_cast<int16_t>(anchor));
      for (; px + 16 <= to; px += 16) {
        const __m128i d = _mm_sub_epi16(_mm_add_epi16(_mm_set1_epi16(static_cast<int16_t>(px / 2)), steps), at);
        // |d| held to 64 first, so that 4 |d| stays in its lane; 256 packs to 255.
        const __m128i a = _mm_slli_epi16(_mm_min_epi16(_mm_max_epi16(d, _mm_sub_epi16(zero, d)), _mm_set1_epi16(64)), 2);
        // Each pair's amount once for each of its two pixels.
        const __m128i b = _mm_packus_epi16(a, a);
        AddAmounts16(row + px, _mm_unpacklo_epi8(b, b));
      }
    }
    for (; px + 4 <= to; px += 4) {
      const uint32_t a = static_cast<uint32_t>(amount(px)) * 0x01010101u;
      const uint32_t b = static_cast<uint32_t>(amount(px + 2)) * 0x01010101u;
      const __m128i add = _mm_set_epi32(static_cast<int>(b), static_cast<int>(b), static_cast<int>(a), static_cast<int>(a));
      __m128i* q = reinterpret_cast<__m128i*>(row + px);
      _mm_storeu_si128(q, _mm_adds_epu8(_mm_loadu_si128(q), add));
    }
  }
  for (; px < to; ++px) row[px] = Brighter(row[px], amount(px));
}

}  // namespace

void CEffectRemember::Print(EffectLayer&, int) {
  if (++counter_ > 100000000) counter_ = 0;
  const int W = ScreenWidth, H = ScreenHeight;
  if (!ScreenPixels || W < 1 || H < 1) return;
  if (left_.size() < static_cast<size_t>(H)) left_.resize(static_cast<size_t>(H)), right_.resize(static_cast<size_t>(H));
  const double c = static_cast<double>(counter_);
  const double a0 = 15 * (std::cos(0.3 * c + 2) + 1.5), a1 = 23 * (std::cos(0.22 * c + 3) + 1.5);
  const double a2 = 17 * (std::cos(0.27 * c + 5) + 1.5), a3 = 20 * (std::cos(0.19 * c + 7) + 1.5);
  const double p1 = c * 0.0345698 * 3.14159, p2 = c * 0.002178934 * 3.14159 + 4;
  const double p3 = c * 0.04425678 * 3.14159 + 11, p4 = c * 0.001234786 * 3.14159 + 15;
  int32_t* L = left_.data();
  int32_t* R = right_.data();
  for (int i = 0; i < H; ++i) {
    L[i] = static_cast<int32_t>(a1 * std::cos(0.0362343 * i + p2) + a0 * std::cos(0.05145735 * i + p1) + 0.5) + 64;
    R[i] = static_cast<int32_t>(a3 * std::cos(0.03417 * i + p4) + a2 * std::cos(0.053232 * i + p3) + 0.5) + W - 64;
  }
  // The bends read rows 100 and H - 101 and change the first and last 100
  // rows: on a screen lower than 202 rows there is no room for them.
  if (H >= 202) {
    const double top = R[100] - L[100];
    for (int k = 0; k < 100; ++k) {
      const int t = static_cast<int>(std::sin((100 - k) / 400.0 * 6.28318) * 0.4 * top);
      L[k] = std::min(L[k] + t, W / 2 - 1);
      R[k] = std::max(R[k] - t, W / 2 + 1);
    }
    const int d = R[H - 101] - L[H - 101];
    for (int g = 0; g < 100; ++g) {
      const int i = H - 100 + g;
      const int t = static_cast<int>(std::sin(g / 400.0 * 6.28318) * 0.4 * d);
      L[i] = std::min(L[i] + t, d / 2 - 1);
      R[i] = std::max(R[i] - t, d / 2 + 1);
    }
  }
  for (int i = 0; i < H; ++i) {
    uint32_t* row = ScreenPixels + static_cast<size_t>(i) * W;
    const int64_t l = int64_t{L[i]} + 64;
    // From pair l / 2 down to pair 0, brighter towards the edge; pixels
    // past the row's end are left out.
    if (l >= 0) AddRamp(row, 0, std::min<int64_t>(2 * (l / 2) + 2, W), l / 2);
    const int64_t rr = int64_t{R[i]} - 64;
    // The W / 2 - r / 2 pairs from pair r / 2 to the right.
    if (rr >= 0 && rr < W) AddRamp(row, 2 * (rr / 2), std::min<int64_t>(2 * (W / 2), W), rr / 2);
  }
}
