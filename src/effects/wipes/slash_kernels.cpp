/*
 * Blurs a picture vertically by keeping one running sum per column and channel over a strip of u
 * rows, and writing each screen row as that sum times k. The plain, SSE2 and AVX2 paths share the
 * same walk: clear the sums, add the first u rows, then move the strip down before a screen row is
 * written. The caller's sums buffer carries the state from row to row and needs no preparation.
 * The packed paths hand the pixels left over at the end of a row to the plain helpers, and
 * SlashVertical picks the path.
 */
#include "effects/wipes/slash_kernels.h"

#include <immintrin.h>

#include <algorithm>

#include "base/graphics/avx2_target.h"
#include "base/graphics/blit_kernels.h"

namespace {

// k stands for 65536 / u: ten rows of 100 give sum 1000, and with k = 6554 (500 x 6554) >> 16 =
// 50, doubled 100. Halving first and doubling last makes each result even unless the cap gives
// 255; the packed paths repeat these steps in this order to round alike.
uint32_t Mean(uint32_t sum, uint32_t k) { return std::min<uint32_t>(255, 2 * (((sum / 2) * k) >> 16)); }

// Adds (sign 1) or takes away (sign -1) one picture row from the sums.
void AddRow(uint16_t* sums, const uint32_t* row, int W, int sign) {
  // The four sums of a pixel lie side by side, lowest byte first, the order in which the packed
  // paths widen the bytes.
  for (int x = 0; x < W; ++x)
    for (int c = 0; c < 4; ++c)
      sums[4 * x + c] = static_cast<uint16_t>(sums[4 * x + c] + sign * static_cast<int>((row[x] >> (8 * c)) & 0xFF));
}

}  // namespace

void SlashVerticalScalar(uint32_t* screen, int W, int H, const uint32_t* origin, int64_t stride, int s0, int s1,
                         int u, uint32_t k, uint16_t* sums) {
  // The strip starts on rows s0 to s0 + u - 1, which are summed in full once; later rows cost only
  // the difference.
  std::fill(sums, sums + 4 * static_cast<int64_t>(W), 0);
  for (int r = s0; r < s0 + u; ++r) AddRow(sums, origin + r * stride, W, 1);
  int64_t start = s0;
  for (int y = 0; y < H; ++y) {
    // The product is divided after the multiplication, so the strip moves evenly: with s0 = 0, s1
    // = 120 and H = 480 it goes down one row on every fourth screen row.
    const int64_t want = s0 + static_cast<int64_t>(y) * (s1 - s0) / H;
    // Several steps may be due for one screen row when s1 - s0 exceeds H. The leaving row goes
    // before the new one comes, so a sum never holds more than u rows. start only grows, so the
    // strip moves only when s1 is above s0.
    for (; start < want; ++start) {
      AddRow(sums, origin + start * stride, W, -1);
      AddRow(sums, origin + (start + u) * stride, W, 1);
    }
    // Screen rows are W pixels apart, while picture rows are stride apart.
    uint32_t* d = screen + static_cast<int64_t>(y) * W;
    for (int x = 0; x < W; ++x) {
      const uint16_t* s = sums + 4 * x;
      d[x] = Mean(s[0], k) | Mean(s[1], k) << 8 | Mean(s[2], k) << 16 | Mean(s[3], k) << 24;
    }
  }
}

namespace {

// Two pixels of a row added to (or taken from) their 8 lanes of sums.
template <bool kAdd>
void StepSse2(uint16_t* sums, const uint32_t* row, int W) {
  const __m128i zero = _mm_setzero_si128();
  int x = 0;
  for (; x + 2 <= W; x += 2) {
    __m128i* p = reinterpret_cast<__m128i*>(sums + 4 * x);
    const __m128i v = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + x)), zero);
    const __m128i s = _mm_loadu_si128(p);
    _mm_storeu_si128(p, kAdd ? _mm_add_epi16(s, v) : _mm_sub_epi16(s, v));
  }
  // An odd width leaves one pixel, for which an 8-byte load would read past the row.
  if (x < W) AddRow(sums + 4 * x, row + x, W - x, kAdd ? 1 : -1);
}

}  // namespace

void SlashVerticalSse2(uint32_t* screen, int W, int H, const uint32_t* origin, int64_t stride, int s0, int s1, int u,
                       uint32_t k, uint16_t* sums) {
  std::fill(sums, sums + 4 * static_cast<int64_t>(W), 0);
  for (int r = s0; r < s0 + u; ++r) StepSse2<true>(sums, origin + r * stride, W);
  // k has to fit 16 bits here; the cast keeps its bits and the multiply reads them as unsigned.
  const __m128i kv = _mm_set1_epi16(static_cast<int16_t>(k));
  int64_t start = s0;
  for (int y = 0; y < H; ++y) {
    const int64_t want = s0 + static_cast<int64_t>(y) * (s1 - s0) / H;
    for (; start < want; ++start) {
      StepSse2<false>(sums, origin + start * stride, W);
      StepSse2<true>(sums, origin + (start + u) * stride, W);
    }
    uint32_t* d = screen + static_cast<int64_t>(y) * W;
    int x = 0;
    for (; x + 4 <= W; x += 4) {
      __m128i m[2];
      for (int half = 0; half < 2; ++half) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + 4 * (x + 2 * half)));
        // The high half of the 16 x 16 product is the >> 16 of Mean.
        const __m128i q = _mm_mulhi_epu16(_mm_srli_epi16(s, 1), kv);
        m[half] = _mm_adds_epu16(q, q);
      }
      // The pack reads its lanes as signed and caps them at 255, so the doubled values must stay
      // below 32768; with k near 65536 / u they reach about 256.
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(m[0], m[1]));
    }
    for (; x < W; ++x) {
      const uint16_t* s = sums + 4 * x;
      d[x] = Mean(s[0], k) | Mean(s[1], k) << 8 | Mean(s[2], k) << 16 | Mean(s[3], k) << 24;
    }
  }
}

namespace {

ZAV_AVX2_BEGIN

// Four pixels of a row added to (or taken from) their 16 lanes of sums.
template <bool kAdd>
void StepAvx2(uint16_t* sums, const uint32_t* row, int W) {
  int x = 0;
  for (; x + 4 <= W; x += 4) {
    __m256i* p = reinterpret_cast<__m256i*>(sums + 4 * x);
    const __m256i v = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)));
    const __m256i s = _mm256_loadu_si256(p);
    _mm256_storeu_si256(p, kAdd ? _mm256_add_epi16(s, v) : _mm256_sub_epi16(s, v));
  }
  if (x < W) AddRow(sums + 4 * x, row + x, W - x, kAdd ? 1 : -1);
}

ZAV_AVX2_END

}  // namespace

ZAV_AVX2_BEGIN

void SlashVerticalAvx2(uint32_t* screen, int W, int H, const uint32_t* origin, int64_t stride, int s0, int s1, int u,
                       uint32_t k, uint16_t* sums) {
  std::fill(sums, sums + 4 * static_cast<int64_t>(W), 0);
  for (int r = s0; r < s0 + u; ++r) StepAvx2<true>(sums, origin + r * stride, W);
  const __m256i kv = _mm256_set1_epi16(static_cast<int16_t>(k));
  // Means of the 16 sums at the given place, which are four whole pixels, still in 16-bit lanes.
  auto mean = [&](const uint16_t* at) {
    const __m256i q = _mm256_mulhi_epu16(_mm256_srli_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), 1), kv);
    return _mm256_adds_epu16(q, q);
  };
  int64_t start = s0;
  for (int y = 0; y < H; ++y) {
    const int64_t want = s0 + static_cast<int64_t>(y) * (s1 - s0) / H;
    for (; start < want; ++start) {
      StepAvx2<false>(sums, origin + start * stride, W);
      StepAvx2<true>(sums, origin + (start + u) * stride, W);
    }
    uint32_t* d = screen + static_cast<int64_t>(y) * W;
    int x = 0;
    for (; x + 8 <= W; x += 8) {
      // The pack works within 128-bit halves: pixels 0-1, 4-5, 2-3, 6-7, put back in order.
      const __m256i packed = _mm256_packus_epi16(mean(sums + 4 * x), mean(sums + 4 * (x + 4)));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_permute4x64_epi64(packed, 0xD8));
    }
    for (; x < W; ++x) {
      const uint16_t* s = sums + 4 * x;
      d[x] = Mean(s[0], k) | Mean(s[1], k) << 8 | Mean(s[2], k) << 16 | Mean(s[3], k) << 24;
    }
  }
}

ZAV_AVX2_END

void SlashVertical(uint32_t* screen, int W, int H, const uint32_t* origin, int64_t stride, int s0, int s1, int u,
                   uint32_t k, uint16_t* sums) {
  // Asked first, so that switching the packed paths off also holds on a processor with AVX2.
  if (!BlitSimd()) return SlashVerticalScalar(screen, W, H, origin, stride, s0, s1, u, k, sums);
  if (CpuHasAvx2()) return SlashVerticalAvx2(screen, W, H, origin, stride, s0, s1, u, k, sums);
  SlashVerticalSse2(screen, W, H, origin, stride, s0, s1, u, k, sums);
}
