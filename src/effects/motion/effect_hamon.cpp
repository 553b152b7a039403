#include "effects/motion/effect_hamon.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/graphics/avx2_target.h"
#include "base/graphics/blit_kernels.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/effect_picture.h"
#include "effects/motion/motion_draw.h"

namespace {

// The colour of a picture at a screen point, the picture standing at
// (px, py); black outside it.
inline uint32_t Sample(const CPicture& pic, int64_t x, int64_t y) {
  if (x < 0 || y < 0 || x >= pic.width || y >= pic.height) return 0;
  return pic.pixels[static_cast<size_t>(y) * pic.width + static_cast<size_t>(x)];
}

bool Drawable(const CPicture* p) { return PictureHasPixels32(p) && p->width >= 1 && p->height >= 1; }

// One row of the ripple, eight pixels a step, as the plain loop of Print
// draws it: rings of 8 bytes (direction x and y as 16-bit values, then the
// distance as 32 bits), every product and index in 32-bit lanes (the
// callers' sizes and places are held small enough for them), samples
// outside a picture black. Returns the pixels done, whole groups of eight.
struct RippleRow {
  const uint8_t* ring;
  const int32_t* byDistance;
  int64_t bandLow, bandHigh;  // the distances that may move a pixel; the others' displacement is 0
  int y, w;
  int ringFrom, ringTo;  // the columns whose rings may lie in the band; the others stand still
  const CPicture* source;
  int32_t sx, sy;
  const CPicture* faded;
  int32_t fx, fy;
  uint32_t a, b;
};

ZAV_AVX2_BEGIN

// The eight values at the index lanes, read one by one (faster than a
// gather on the processors at hand).
inline __m256i Fetch8(const uint32_t* p, __m256i index) {
  // The indices taken from the register, not through memory: a store of
  // the whole vector read back a lane at a time stalls.
  const __m128i lo = _mm256_castsi256_si128(index), hi = _mm256_extracti128_si256(index, 1);
  return _mm256_setr_epi32(static_cast<int>(p[_mm_cvtsi128_si32(lo)]), static_cast<int>(p[_mm_extract_epi32(lo, 1)]),
                           static_cast<int>(p[_mm_extract_epi32(lo, 2)]), static_cast<int>(p[_mm_extract_epi32(lo, 3)]),
                           static_cast<int>(p[_mm_cvtsi128_si32(hi)]), static_cast<int>(p[_mm_extract_epi32(hi, 1)]),
                           static_cast<int>(p[_mm_extract_epi32(hi, 2)]), static_cast<int>(p[_mm_extract_epi32(hi, 3)]));
}

inline __m256i Sample8(const CPicture& p, __m256i qx, __m256i qy, int32_t px, int32_t py) {
  const __m256i x = _mm256_sub_epi32(qx, _mm256_set1_epi32(px)), y = _mm256_sub_epi32(qy, _mm256_set1_epi32(py));
  const __m256i minus = _mm256_set1_epi32(-1);
  const __m256i inside = _mm256_and_si256(
      _mm256_and_si256(_mm256_cmpgt_epi32(x, minus), _mm256_cmpgt_epi32(y, minus)),
      _mm256_and_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(p.width), x), _mm256_cmpgt_epi32(_mm256_set1_epi32(p.height), y)));
  // Lanes outside read the first pixel and are then cleared.
  const __m256i index = _mm256_and_si256(_mm256_add_epi32(_mm256_mullo_epi32(y, _mm256_set1_epi32(p.width)), x), inside);
  return _mm256_and_si256(Fetch8(p.pixels, index), inside);
}

// Eight pixels of a picture row at (x - px, y - py) and on: one load when
// they lie inside it.
inline __m256i Straight8(const CPicture& p, int x, int y, int32_t px, int32_t py, __m256i lanes) {
  const int64_t sx = int64_t{x} - px, sy = int64_t{y} - py;
  if (sy >= 0 && sy < p.height && sx >= 0 && sx + 8 <= p.width)
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p.pixels + sy * p.width + sx));
  return Sample8(p, _mm256_add_epi32(_mm256_set1_epi32(x), lanes), _mm256_set1_epi32(y), px, py);
}

// (s a + t b) >> 8 of every colour byte, a + b at most 256; the fourth byte 0.
inline __m256i Pair8(__m256i s, __m256i a, __m256i t, __m256i b) {
  const __m256i even = _mm256_set1_epi32(0x00FF00FF);
  const __m256i e = _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(s, even), a), _mm256_mullo_epi16(_mm256_and_si256(t, even), b)), 8);
  const __m256i o = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_srli_epi16(s, 8), a), _mm256_mullo_epi16(_mm256_srli_epi16(t, 8), b));
  return _mm256_or_si256(e, _mm256_and_si256(o, _mm256_set1_epi32(0x0000FF00)));
}

int RippleRowAvx2(uint32_t* dst, const RippleRow& j) {
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), row = _mm256_set1_epi32(j.y);
  const __m256i wa = _mm256_set1_epi16(static_cast<short>(j.a)), wb = _mm256_set1_epi16(static_cast<short>(j.b));
  const __m256i zero = _mm256_setzero_si256();
  const bool same = j.faded == j.source && j.fx == j.sx && j.fy == j.sy;
  // Distances bandLow..bandHigh as offsets 0..span from bandLow (unsigned);
  // an empty band takes no ring.
  const bool none = j.bandHigh < j.bandLow || j.bandHigh < 0 || j.bandLow > INT32_MAX;
  const __m256i low = _mm256_set1_epi32(none ? 0 : static_cast<int32_t>(std::max<int64_t>(j.bandLow, 0)));
  const __m256i span = _mm256_set1_epi32(
      none ? -1 : static_cast<int32_t>(std::min<int64_t>(j.bandHigh, INT32_MAX) - std::max<int64_t>(j.bandLow, 0)));
  int x = 0;
  for (; x + 8 <= j.w; x += 8) {
    if (x + 8 <= j.ringFrom || x >= j.ringTo) {
      const __m256i s = Straight8(*j.source, x, j.y, j.sx, j.sy, lane);
      const __m256i t = j.b == 0 ? zero : same ? s : Straight8(*j.faded, x, j.y, j.fx, j.fy, lane);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), Pair8(s, wa, t, wb));
      continue;
    }
    const __m256 r0 = _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(j.ring + 8 * x)));
    const __m256 r1 = _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(j.ring + 8 * x + 32)));
    // The rings' direction words and distances, each in pixel order.
    const __m256i dir = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(r0, r1, 0x88)), 0xD8);
    const __m256i dist = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(r0, r1, 0xDD)), 0xD8);
    // Rings outside the moving band are not displaced: the eight samples
    // stand where the pixels are.
    const __m256i off = _mm256_sub_epi32(dist, low);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_max_epu32(off, span), span)) == 0) {
      const __m256i s = Straight8(*j.source, x, j.y, j.sx, j.sy, lane);
      const __m256i t = j.b == 0 ? zero : same ? s : Straight8(*j.faded, x, j.y, j.fx, j.fy, lane);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), Pair8(s, wa, t, wb));
      continue;
    }
    const __m256i m = Fetch8(reinterpret_cast<const uint32_t*>(j.byDistance), dist);
    const __m256i ux = _mm256_srai_epi32(_mm256_slli_epi32(dir, 16), 16), uy = _mm256_srai_epi32(dir, 16);
    const __m256i qx = _mm256_add_epi32(_mm256_add_epi32(_mm256_set1_epi32(x), lane), _mm256_srai_epi32(_mm256_mullo_epi32(ux, m), 16));
    const __m256i qy = _mm256_add_epi32(row, _mm256_srai_epi32(_mm256_mullo_epi32(uy, m), 16));
    const __m256i s = Sample8(*j.source, qx, qy, j.sx, j.sy);
    // The same picture at the same place gives the same samples.
    const __m256i t = j.b == 0 ? zero : same ? s : Sample8(*j.faded, qx, qy, j.fx, j.fy);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), Pair8(s, wa, t, wb));
  }
  return x;
}

ZAV_AVX2_END

}  // namespace

CEffectHamon::CEffectHamon(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {
  const double w = ScreenWidth, h = ScreenHeight;
  byDistance_.assign(static_cast<size_t>(std::sqrt(w * w + h * h) + 1), 0);
}

// Parameter k in word 28 + k: 1 frames, 2 layer cross-faded in (-1 none), 3/4
// centre, 5 amplitude, 6 wavelength, 7 front speed, 8 phase speed, 9 decay,
// 10 kept, 11 part of the table key, 12 first cross-fade frame, 13 band
// width, 14/15 time easing, 16 source from the work screen, 17 cross-fade
// to the work screen, 18-32 kept.
int CEffectHamon::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 32);
  const int32_t other = p.Get(2, 0);
  // The other layer's number picks a record and a picture.
  if (other < -1 || other >= CEffectControl::kLayers) return 0;
  p.Put(r, 1, 20);
  r[30] = other;
  p.Store(r, 3, {ScreenWidth / 2, ScreenHeight / 2, 20});
  r[34] = std::max(p.Get(6, 30), 1);
  r[35] = std::max(p.Get(7, 10), 1);
  p.Put(r, 8, 8);
  r[37] = std::clamp(p.Get(9, 100), 0, 100);
  r[38] = std::max(p.Get(10, 100), 1);
  r[39] = std::clamp(p.Get(11, 0), 0, std::max(ScreenHeight - 1, 0));
  p.Store(r, 12, {0, 100});
  for (int k = 14; k <= 32; ++k) p.Put(r, k, 0);
  Start(r, kNumber, r[29]);
  if (!valid_ || keyX_ != r[31] || keyY_ != r[32] || keyRow_ != r[39]) BuildPixelTable(r[31], r[32]);
  keyRow_ = r[39];
  return 1;
}

int CEffectHamon::CheckRecord(EffectLayer& r, int) { return r[30] >= -1 && r[30] < CEffectControl::kLayers ? 1 : 0; }

void CEffectHamon::ReSetParam(EffectLayer& r, int layer) { SetParam(r, 32, &r[29], layer); }

void CEffectHamon::BuildPixelTable(int64_t cx, int64_t cy) {
  const int w = ScreenWidth, h = ScreenHeight;
  pixels_.resize(static_cast<size_t>(w) * h);
  const int64_t last = static_cast<int64_t>(byDistance_.size()) - 1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = static_cast<double>(x - cx), dy = static_cast<double>(y - cy);
      const double d = std::sqrt(std::max(dx * dx + dy * dy, 1.0));
      PixelRing& p = pixels_[static_cast<size_t>(y) * w + x];
      p.ux = static_cast<int16_t>(dx * 256 / d + 0.5);
      p.uy = static_cast<int16_t>(dy * 256 / d + 0.5);
      p.distance = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(std::min(d + 0.5, 1e15)), 1, std::max<int64_t>(last, 1)));
    }
  keyX_ = cx;
  keyY_ = cy;
  valid_ = true;
  ++builds_;
}

void CEffectHamon::Print(EffectLayer& r, int layer) {
  const int w = ScreenWidth, h = ScreenHeight;
  if (w < 32 || h < 32 || !ScreenPixels) return;
  if (!valid_ || keyX_ != r[31] || keyY_ != r[32]) BuildPixelTable(r[31], r[32]);
  auto p = [&](int k) { return r[28 + k]; };
  const int64_t total = r[kLayerTotal];
  const int64_t u = EffectEase(static_cast<int32_t>(std::min<int64_t>(r[kLayerFrame], total)), p(1), 0, p(1), p(15), p(14));
  const double v = std::max(0.0, p(5) - p(9) * 0.01 * static_cast<double>(u));
  const int64_t front = int64_t{p(7)} * u;
  const int64_t band = p(13), wave = std::max(p(6), 1);
  for (size_t j = 0; j < byDistance_.size(); ++j) {
    const int64_t i = front - static_cast<int64_t>(j);
    int32_t m = 0;
    if (i >= 0 && i < band + 10) {
      const double envelope = i <= 9 ? static_cast<double>(i) * v / 10 : static_cast<double>(band + 10 - i) * v / static_cast<double>(band);
      const int64_t phase = (static_cast<int64_t>(j) - int64_t{p(8)} * u) % wave;
      const double shift = std::cos(static_cast<double>(phase) * 6.28318 / static_cast<double>(wave)) * envelope + 0.5;
      // 8.8 in 16 bits: a displacement of more than 127 pixels is held there.
      m = std::clamp(TruncToInt(shift), -127, 127) * 256;
    }
    byDistance_[j] = m;
  }

  CEffectControl& c = *control_;
  CPicture* source = p(16) != 0 ? c.GetWorkScreenPicture() : (r[kLayerPicture] == -1 ? nullptr : c.GetLayerPicture(layer));
  const int other = std::clamp(p(2), -1, CEffectControl::kLayers - 1);
  CPicture* faded = other == -1 ? source : (p(17) != 0 ? c.GetWorkScreenPicture() : c.GetLayerPicture(other));
  if (!Drawable(source) || !Drawable(faded)) return;
  const int64_t sx = LayerX(r), sy = LayerY(r);
  const int64_t fx = other == -1 ? sx : LayerX(c.layers[other]), fy = other == -1 ? sy : LayerY(c.layers[other]);

  uint32_t a = 256, b = 0;
  if (u >= p(12)) {
    const int64_t t = std::max<int64_t>(total - p(12), 1);
    a = static_cast<uint32_t>(std::clamp<int64_t>(((t + p(12) - u) * 100 / t) * 256 / 100, 0, 256));
    b = static_cast<uint32_t>(std::clamp<int64_t>(((u - p(12)) * 100 / t) * 256 / 100, 0, 256 - a));
  }
  static_assert(sizeof(PixelRing) == 8, "the packed row reads rings of 8 bytes");
  auto small = [](int64_t v) { return std::abs(v) <= (int64_t{1} << 20); };
  const bool packed = BlitSimd() && CpuHasAvx2() && small(sx) && small(sy) && small(fx) && small(fy) && small(w) &&
                      small(h) && int64_t{source->width} * source->height <= (int64_t{1} << 30) &&
                      int64_t{faded->width} * faded->height <= (int64_t{1} << 30);
  const int64_t bandHigh = front, last = static_cast<int64_t>(byDistance_.size()) - 1;
  for (int y = 0; y < h; ++y) {
    uint32_t* dst = ScreenPixels + static_cast<size_t>(y) * w;
    const PixelRing* ring = &pixels_[static_cast<size_t>(y) * w];
    // A pixel further than bandHigh + 1 from the centre has a ring past the
    // band (below the table's last distance, where the table holds them),
    // so only the columns within that circle need their rings read.
    int ringFrom = 0, ringTo = w;
    if (packed && bandHigh < last) {
      const double reach = static_cast<double>(std::max<int64_t>(bandHigh + 1, 0));
      const double dy = static_cast<double>(y - keyY_), rest = reach * reach - dy * dy;
      if (rest <= 0) {
        ringFrom = ringTo = 0;
      } else {
        const double r = std::ceil(std::sqrt(rest)) + 1, cx = static_cast<double>(keyX_);
        ringFrom = static_cast<int>(std::clamp(cx - r, 0.0, static_cast<double>(w)));
        ringTo = static_cast<int>(std::clamp(cx + r + 1, 0.0, static_cast<double>(w)));
      }
    }
    const int done = packed ? RippleRowAvx2(dst, {reinterpret_cast<const uint8_t*>(ring), byDistance_.data(),
                                                  front - band - 9, front, y, w, ringFrom, ringTo, source,
                                                  static_cast<int32_t>(sx), static_cast<int32_t>(sy), faded,
                                                  static_cast<int32_t>(fx), static_cast<int32_t>(fy), a, b})
                            : 0;
    for (int x = done; x < w; ++x) {
      const int32_t m = byDistance_[ring[x].distance];
      const int64_t qx = x + ((ring[x].ux * m) >> 16), qy = y + ((ring[x].uy * m) >> 16);
      const uint32_t s = Sample(*source, qx - sx, qy - sy);
      if (b == 0) {
        dst[x] = MixWhole256(s, 0, a);
        continue;
      }
      dst[x] = MixWhole256Pair(s, a, Sample(*faded, qx - fx, qy - fy), b);
    }
  }
}
