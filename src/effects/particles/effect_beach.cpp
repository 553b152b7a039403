/*
 * Tints a band of screen rows with foam that reaches from two moving wave edges to the shore line,
 * straight in the screen buffer. Calcu advances the eight phases kept in the object; PrintRows
 * reads them together with the record's words, works out both edges of each row and fills the
 * spans. FoamSpan does the pixel work: it prepares the weights for one colour and opacity, then
 * applies the same sum to eight, four or one pixel at a time. Print is PrintRows over the full
 * height, so drawing in bands gives the same picture as long as no Calcu runs between them.
 */
#include "effects/particles/effect_beach.h"

#include <algorithm>
#include <cmath>

#include <immintrin.h>

#include "base/graphics/avx2_target.h"
#include "base/graphics/blit_kernels.h"
#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"

namespace {

ZAV_AVX2_BEGIN

// The foam's packed steps on eight pixels at once, from x while eight are
// left before `to`; returns where it stopped.
int64_t FoamEightsAvx2(uint32_t* px, int64_t x, int64_t to, uint32_t keep, const uint16_t* add) {
  const __m256i k = _mm256_set1_epi16(static_cast<int16_t>(keep));
  // An unpacked pixel takes four 16-bit lanes, so the four addends form one 64-bit group, lowest
  // byte first, repeated for each pixel.
  const __m256i c = _mm256_set1_epi64x(static_cast<int64_t>(static_cast<uint64_t>(add[0]) | static_cast<uint64_t>(add[1]) << 16 |
                                                            static_cast<uint64_t>(add[2]) << 32 |
                                                            static_cast<uint64_t>(add[3]) << 48));
  const __m256i zero = _mm256_setzero_si256();
  for (; x + 8 <= to; x += 8) {
    __m256i* at = reinterpret_cast<__m256i*>(px + x);
    const __m256i v = _mm256_loadu_si256(at);
    // Unpacking and packing both work inside the 128-bit halves, so the pixels come back in their
    // old order without a permute.
    const __m256i lo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(v, zero), k), c), 7);
    const __m256i hi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(v, zero), k), c), 7);
    _mm256_storeu_si256(at, _mm256_packus_epi16(lo, hi));
  }
  return x;
}

ZAV_AVX2_END

struct Component {
  // Amplitude is in pixels at strength 100, frequency in radians over one screen height, step in
  // 1/8192 cycle per Calcu. Wave 1's edge can ripple by at most 30 + 21 + 10 = 61 pixels at that
  // strength.
  double amplitude, frequency;
  int step;
};

// The first three ripple wave 1's edge, the last three wave 2's.
constexpr Component kRipples[6] = {{30.0, 33.2, -62}, {21.0, -18.0, 121}, {10.0, 16.7, 71},
                                   {30.0, 22.6, 105}, {23.0, -17.1, 40},  {10.0, 35.7, -90}};

// Foam of one opacity over a span: (pixel x keep + (colour x a / 100) x
// 128) >> 7 per byte. The sums stay below 65536, so the packed path works
// in 16-bit lanes and its saturating pack is the limit to 255.
struct FoamSpan {
  uint32_t keep;
  uint16_t add[4];  // per byte, x 128
  FoamSpan(uint32_t colour, int a) {
    a = std::clamp(a, 0, 100);
    // Opacity 20 gives keep 102, and a colour byte of 255 gives 51 x 128 = 6528; a pixel byte of
    // 200 then becomes (200 x 102 + 6528) >> 7 = 210.
    keep = static_cast<uint32_t>((100 - a) * 128 / 100);
    for (int b = 0; b < 4; ++b) add[b] = static_cast<uint16_t>(((colour >> (8 * b)) & 255) * static_cast<uint32_t>(a) / 100 * 128);
  }
  uint32_t One(uint32_t v) const {
    uint32_t out = 0;
    for (int b = 0; b < 4; ++b) out |= std::min<uint32_t>((((v >> (8 * b)) & 255) * keep + add[b]) >> 7, 255) << (8 * b);
    return out;
  }
  void Apply(uint32_t* px, int64_t from, int64_t to) const {
    // Only the left end is limited here, so the caller must hold `to` to the row's width. An empty
    // or reversed span passes through without a write.
    int64_t x = std::max<int64_t>(from, 0);
    // Each stage goes on from the x the one before reached: 15 pixels run as 8, then 4, then 3
    // through One. The three must keep the same formula, or the tint would change where they meet.
    if (BlitSimd() && CpuHasAvx2()) x = FoamEightsAvx2(px, x, to, keep, add);
    if (BlitSimd()) {
      const __m128i k = _mm_set1_epi16(static_cast<int16_t>(keep));
      const __m128i c = _mm_setr_epi16(static_cast<int16_t>(add[0]), static_cast<int16_t>(add[1]),
                                       static_cast<int16_t>(add[2]), static_cast<int16_t>(add[3]),
                                       static_cast<int16_t>(add[0]), static_cast<int16_t>(add[1]),
                                       static_cast<int16_t>(add[2]), static_cast<int16_t>(add[3]));
      const __m128i zero = _mm_setzero_si128();
      for (; x + 4 <= to; x += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + x));
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), k), c), 7);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), k), c), 7);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(px + x), _mm_packus_epi16(lo, hi));
      }
    }
    for (; x < to; ++x) px[x] = One(px[x]);
  }
};

}  // namespace

CEffectBeach::CEffectBeach(CEffectControl* control) : CCommonEffect(control, kRedrawsAtEnd) {
  for (int& p : ripple_) p = GameRand() & 8191;
  for (int& p : wave_) p = GameRand() & 2047;
}

// Words: 30 opacity, 31-33 colour, 34/35 the band, 36/37 wave speeds,
// 38/39 reaches, 40/41 ripple strengths, 42 shore, 43 the scale at the top.
int CEffectBeach::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  // Parameter k belongs in word 28 + k: 2 in r[30], 15 in r[43].
  const EffectParams p(count, params, 15);
  p.Put(r, 1, 20);
  Start(r, kNumber, r[29]);
  r[30] = std::clamp(p.Get(2, 20), 0, 100);
  p.Store(r, 3, {128, 192, 255});
  r[34] = Bound(p.Get(6, 0));
  r[35] = std::min(Bound(p.Get(7, ScreenHeight)), ScreenHeight);
  r[36] = Bound(p.Get(8, 30), 1);
  r[37] = Bound(p.Get(9, 43), 1);
  r[38] = Bound(p.Get(10, 300));
  r[39] = Bound(p.Get(11, 250));
  r[40] = Bound(p.Get(12, 100));
  r[41] = Bound(p.Get(13, 100));
  r[42] = Bound(p.Get(14, 700));
  r[43] = Bound(p.Get(15, 100), 1);
  return 1;
}

int CEffectBeach::CheckRecord(EffectLayer& r, int) {
  r[30] = std::clamp(r[30], 0, 100);
  BoundWords(r, 34, 43);
  return 1;
}

void CEffectBeach::Calcu(EffectLayer& r, int) {
  // Steps of both signs let the cosines run against each other along the shore, so the edge
  // changes shape instead of just sliding.
  for (int k = 0; k < 6; ++k) ripple_[k] = static_cast<int>(Wrap(ripple_[k] + kRipples[k].step, 8192));
  // The speed is a record word with a wide range, so the sum is formed in 64 bits. At speed 30 a
  // full swing takes 2048 / 30, about 68 calls.
  wave_[0] = static_cast<int>(Wrap(int64_t{wave_[0]} + r[36], 2048));
  wave_[1] = static_cast<int>(Wrap(int64_t{wave_[1]} + r[37], 2048));
}

uint32_t CEffectBeach::Foam(uint32_t pixel, uint32_t colour, int a) { return FoamSpan(colour, a).One(pixel); }

void CEffectBeach::Print(EffectLayer& r, int layer) { PrintRows(r, layer, 0, ScreenHeight); }

int CEffectBeach::PrintsByRows(EffectLayer&, int) { return 1; }

// Writes only band rows from first up to, but not including, last; the phases and the record are
// only read.
void CEffectBeach::PrintRows(EffectLayer& r, int, int first, int last) {
  const int W = ScreenWidth, H = ScreenHeight;
  if (!ScreenPixels || H < 1) return;
  const int top = std::clamp(r[34], 0, H - 1);
  const int rows = std::min(r[35], H - top);
  if (rows < 1) return;
  // The cosine plus one, halved, runs from 0 to 1: phase 0 puts the wave at its full reach from
  // the shore, phase 1024 back at the shore line.
  const double R1 = (std::cos(6.28318 * wave_[0] / 2048) + 1) * r[38] * 0.5;
  const double R2 = (std::cos(6.28318 * wave_[1] / 2048) + 1) * r[39] * 0.5;
  double theta[6];
  for (int k = 0; k < 6; ++k) theta[k] = ripple_[k] / 8192.0 * 6.2831852;
  // a2 is the opacity of two coats laid over each other, 1 - (1 - a)^2 in percent: a = 20 gives 40
  // - 4 = 36.
  const int a = std::clamp(r[30], 0, 100), a2 = 2 * a - a * a / 100;
  const uint32_t colour = (static_cast<uint32_t>(r[31] & 255) << 16) | (static_cast<uint32_t>(r[32] & 255) << 8) |
                          static_cast<uint32_t>(r[33] & 255);
  const FoamSpan one(colour, a), two(colour, a2);
  const double f = r[43] / 100.0;
  // Casting a double that the integer type cannot hold is undefined, so the value is limited
  // first.
  auto clampToInt = [](double v) { return static_cast<int64_t>(std::clamp(v, -1e12, 1e12)); };
  for (int i = std::max(first - top, 0), end = std::min(rows, last - top); i < end; ++i) {
    // P is the perspective scale, f at screen row 0 and 1 at the bottom. With f = 0.5, H = 480 and
    // row 240 it is 0.75, which puts a shore of 700 on a 640 wide screen at (700 - 320) x 0.75 +
    // 320 = 605.
    const double P = f + (1 - f) * (static_cast<double>(r[34]) + i) / H;
    const double X = (r[42] - W / 2) * P + W / 2;
    const double u = static_cast<double>(i) / H;
    double ripple1 = 0, ripple2 = 0;
    for (int k = 0; k < 3; ++k) ripple1 += kRipples[k].amplitude * std::cos(kRipples[k].frequency * u + theta[k]);
    for (int k = 3; k < 6; ++k) ripple2 += kRipples[k].amplitude * std::cos(kRipples[k].frequency * u + theta[k]);
    ripple1 *= r[40] / 100.0;
    ripple2 *= r[41] / 100.0;
    const int64_t e1 = std::max<int64_t>(clampToInt(X - P * R1 - ripple1), 0);
    const int64_t e2 = std::max<int64_t>(clampToInt(X - P * R2 - ripple2), 0);
    // Between the edges only one wave covers the picture; from the inner edge to the shore both
    // do. Edges 300 and 350 with the shore at 600 give columns 300 to 349 one coat and 350 to 599
    // two.
    const int64_t lo = std::min(e1, e2), hi = std::max(e1, e2);
    const int64_t shore = std::clamp<int64_t>(clampToInt(X), 1, W);
    uint32_t* px = ScreenPixels + static_cast<size_t>(top + i) * W;
    one.Apply(px, lo, std::min<int64_t>(hi, W));
    two.Apply(px, hi, std::min<int64_t>(shore, W));
  }
}

int CEffectBeach::GetKind() { return 1; }
int CEffectBeach::QueryA() { return 1; }
int CEffectBeach::QueryB() { return 1; }
