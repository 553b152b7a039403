// SSE2 row kernels: four pixels per step, channels widened to 16-bit lanes,
// 16-bit multiplies, logical shifts and saturating packs, so that every byte
// equals the plain kernels' result. Tails of fewer than four pixels use the
// plain rules.
#include <emmintrin.h>

#include <algorithm>
#include <cstring>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/blit_pixel.h"

namespace {

using namespace blit;

inline __m128i Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
inline __m128i Lo16(__m128i v) { return _mm_unpacklo_epi8(v, _mm_setzero_si128()); }
inline __m128i Hi16(__m128i v) { return _mm_unpackhi_epi8(v, _mm_setzero_si128()); }

// Where sel's 32-bit lanes are all ones take a, else b.
inline __m128i Select(__m128i sel, __m128i a, __m128i b) {
  return _mm_or_si128(_mm_and_si128(sel, a), _mm_andnot_si128(sel, b));
}

// (s * ws + d * wd) >> 8 on 16-bit lanes; the caller keeps the sum in 16 bits.
inline __m128i Mix16(__m128i s, __m128i d, __m128i ws, __m128i wd) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, ws), _mm_mullo_epi16(d, wd)), 8);
}

// ((s * ws) >> 8) + ((d * wd) >> 8) on 16-bit lanes.
inline __m128i MixSplit16(__m128i s, __m128i d, __m128i ws, __m128i wd) {
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, ws), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(d, wd), 8));
}

uint32_t Load4(const uint8_t* m) {
  uint32_t v;
  std::memcpy(&v, m, 4);
  return v;
}

// Four mask bytes as 16-bit lanes, each repeated over its pixel's four
// channels: lo covers pixels 0 and 1, hi pixels 2 and 3.
struct Weights {
  __m128i lo, hi, lanes32;
};
inline Weights Spread(uint32_t m4) {
  __m128i v = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(m4)), _mm_setzero_si128());
  __m128i pairs = _mm_unpacklo_epi16(v, v);
  return {_mm_unpacklo_epi32(pairs, pairs), _mm_unpackhi_epi32(pairs, pairs),
          _mm_unpacklo_epi16(v, _mm_setzero_si128())};
}

void Copy(uint32_t* d, const uint32_t* s, int n) {
  if (n > 0) std::memcpy(d, s, static_cast<size_t>(n) * 4);
}

void Key(uint32_t* d, const uint32_t* s, int n, uint32_t key) {
  const __m128i k = _mm_set1_epi32(static_cast<int>(key));
  int i = 0;
  // No branch on the comparison: keyed pixels are scattered through a
  // picture, and a select costs less than a mispredicted jump.
  for (; i + 4 <= n; i += 4) {
    __m128i sv = Load(s + i);
    Store(d + i, Select(_mm_cmpeq_epi32(sv, k), Load(d + i), sv));
  }
  for (; i < n; ++i)
    if (s[i] != key) d[i] = s[i];
}

inline __m128i MaskGroup(__m128i sv, __m128i dv, uint32_t m4) {
  Weights w = Spread(m4);
  const __m128i w256 = _mm_set1_epi16(256);
  __m128i lo = MixSplit16(Lo16(sv), Lo16(dv), w.lo, _mm_sub_epi16(w256, w.lo));
  __m128i hi = MixSplit16(Hi16(sv), Hi16(dv), w.hi, _mm_sub_epi16(w256, w.hi));
  __m128i full = _mm_cmpeq_epi32(w.lanes32, _mm_set1_epi32(255));
  return Select(full, sv, _mm_packus_epi16(lo, hi));
}

void MaskRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n) {
  int i = 0;
  const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi8(-1);
  for (; i + 16 <= n; i += 16) {
    __m128i mv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(mv, zero)) == 0xFFFF) continue;
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(mv, ones)) == 0xFFFF) {
      std::memcpy(d + i, s + i, 64);
      continue;
    }
    for (int k = 0; k < 16; k += 4) {
      uint32_t m4 = Load4(m + i + k);
      if (m4 == 0) continue;
      Store(d + i + k, MaskGroup(Load(s + i + k), Load(d + i + k), m4));
    }
  }
  for (; i + 4 <= n; i += 4) {
    uint32_t m4 = Load4(m + i);
    if (m4 == 0) continue;
    Store(d + i, MaskGroup(Load(s + i), Load(d + i), m4));
  }
  for (; i < n; ++i) d[i] = Mask(s[i], d[i], m[i]);
}

inline __m128i TransGroup(__m128i sv, __m128i dv, __m128i ws, __m128i wd) {
  return _mm_packus_epi16(Mix16(Lo16(sv), Lo16(dv), ws, wd), Mix16(Hi16(sv), Hi16(dv), ws, wd));
}

void TransRow(uint32_t* d, const uint32_t* s, int n, int L) {
  const __m128i ws = _mm_set1_epi16(static_cast<int16_t>(L));
  const __m128i wd = _mm_set1_epi16(static_cast<int16_t>(256 - L));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    Store(d + i, TransGroup(Load(s + i), Load(d + i), ws, wd));
    Store(d + i + 4, TransGroup(Load(s + i + 4), Load(d + i + 4), ws, wd));
  }
  for (; i + 4 <= n; i += 4) Store(d + i, TransGroup(Load(s + i), Load(d + i), ws, wd));
  for (; i < n; ++i) d[i] = Trans(s[i], d[i], L);
}

void TransKeyRow(uint32_t* d, const uint32_t* s, int n, uint32_t key, int L) {
  const __m128i ws = _mm_set1_epi16(static_cast<int16_t>(L));
  const __m128i wd = _mm_set1_epi16(static_cast<int16_t>(256 - L));
  const __m128i k = _mm_set1_epi32(static_cast<int>(key));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i sv = Load(s + i);
    __m128i eq = _mm_cmpeq_epi32(sv, k);
    if (_mm_movemask_epi8(eq) == 0xFFFF) continue;
    __m128i dv = Load(d + i);
    Store(d + i, Select(eq, dv, TransGroup(sv, dv, ws, wd)));
  }
  for (; i < n; ++i)
    if (s[i] != key) d[i] = Trans(s[i], d[i], L);
}

// The masked translucent rule for eight pixels. Per pixel a weight w and a
// destination factor K: mask 0 gives w = 0, K = 256 (D stays); 255 gives
// w = L, K = 256; else w = a = (m * L) >> 8, K = 255. Then
// D' = (D * K + (S - D) * w) >> 8, which equals (S * w + D * (K - w)) >> 8:
// the 16-bit lanes wrap in between, but the true sum lies in 0..65280, so
// the wrapped sum is exact.
inline void TransMask8(uint32_t* d, const uint32_t* s, const uint8_t* m, __m128i L16) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i m16 =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(m)), zero);
  const __m128i full = _mm_cmpeq_epi16(m16, _mm_set1_epi16(255));
  const __m128i none = _mm_cmpeq_epi16(m16, zero);
  const __m128i a = _mm_srli_epi16(_mm_mullo_epi16(m16, L16), 8);
  const __m128i w = Select(full, L16, a);
  const __m128i partial = _mm_andnot_si128(_mm_or_si128(full, none), _mm_set1_epi8(-1));
  const __m128i wl = _mm_unpacklo_epi16(w, w), wh = _mm_unpackhi_epi16(w, w);
  const __m128i pl = _mm_unpacklo_epi16(partial, partial), ph = _mm_unpackhi_epi16(partial, partial);
  const __m128i ws[4] = {_mm_unpacklo_epi32(wl, wl), _mm_unpackhi_epi32(wl, wl),
                         _mm_unpacklo_epi32(wh, wh), _mm_unpackhi_epi32(wh, wh)};
  const __m128i ps[4] = {_mm_unpacklo_epi32(pl, pl), _mm_unpackhi_epi32(pl, pl),
                         _mm_unpacklo_epi32(ph, ph), _mm_unpackhi_epi32(ph, ph)};
  for (int g = 0; g < 2; ++g) {
    const __m128i sv = Load(s + 4 * g), dv = Load(d + 4 * g);
    __m128i half[2];
    for (int k = 0; k < 2; ++k) {
      const __m128i s16 = k ? Hi16(sv) : Lo16(sv), d16 = k ? Hi16(dv) : Lo16(dv);
      const __m128i base = _mm_sub_epi16(_mm_slli_epi16(d16, 8), _mm_and_si128(d16, ps[2 * g + k]));
      half[k] = _mm_srli_epi16(
          _mm_add_epi16(base, _mm_mullo_epi16(_mm_sub_epi16(s16, d16), ws[2 * g + k])), 8);
    }
    Store(d + 4 * g, _mm_packus_epi16(half[0], half[1]));
  }
}

void TransMaskRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int L) {
  const __m128i L16 = _mm_set1_epi16(static_cast<int16_t>(L));
  const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi8(-1);
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    __m128i mv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(mv, zero)) == 0xFFFF) continue;
    if (L == 256 && _mm_movemask_epi8(_mm_cmpeq_epi8(mv, ones)) == 0xFFFF) {
      std::memcpy(d + i, s + i, 64);
      continue;
    }
    TransMask8(d + i, s + i, m + i, L16);
    TransMask8(d + i + 8, s + i + 8, m + i + 8, L16);
  }
  for (; i + 8 <= n; i += 8) TransMask8(d + i, s + i, m + i, L16);
  for (; i < n; ++i) d[i] = TransMask(s[i], d[i], m[i], L);
}

void AddRow(uint32_t* d, const uint32_t* s, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    Store(d + i, _mm_adds_epu8(Load(d + i), Load(s + i)));
    Store(d + i + 4, _mm_adds_epu8(Load(d + i + 4), Load(s + i + 4)));
  }
  for (; i + 4 <= n; i += 4) Store(d + i, _mm_adds_epu8(Load(d + i), Load(s + i)));
  for (; i < n; ++i) d[i] = AddSat(s[i], d[i]);
}

void CrossFadeRow(uint32_t* d, const uint32_t* a, const uint32_t* b, int n, int wa, int wb) {
  const __m128i va = _mm_set1_epi16(static_cast<int16_t>(wa));
  const __m128i vb = _mm_set1_epi16(static_cast<int16_t>(wb));
  int i = 0;
  for (; i + 4 <= n; i += 4) Store(d + i, TransGroup(Load(b + i), Load(a + i), vb, va));
  for (; i < n; ++i) d[i] = Mix(b[i], a[i], wb, wa);
}

// --- scaled blit -------------------------------------------------------------

// The destination columns [lo, hi) whose source column x0 + i * step (16.16)
// lies inside 0..pw - 1. The running position of the plain path is exactly
// x0 + i * step, so the in-range columns form this one run.
void ColumnRange(int64_t x0, int64_t step, int n, int pw, int* lo, int* hi) {
  const int64_t lim = static_cast<int64_t>(pw) << 16;
  int64_t a = 0, b = 0;
  if (step == 0) {
    if (x0 >= 0 && x0 < lim) b = n;
  } else if (step > 0) {
    a = x0 >= 0 ? 0 : (-x0 + step - 1) / step;
    b = x0 >= lim ? 0 : (lim - 1 - x0) / step + 1;
  } else {
    const int64_t st = -step;
    a = x0 < lim ? 0 : (x0 - lim) / st + 1;
    b = x0 < 0 ? 0 : x0 / st + 1;
  }
  if (a > n) a = n;
  if (b > n) b = n;
  if (b < a) b = a;
  *lo = static_cast<int>(a);
  *hi = static_cast<int>(b);
}

inline __m128i Gather(const uint32_t* src, const int32_t* idx) {
  return _mm_set_epi32(static_cast<int>(src[idx[3]]), static_cast<int>(src[idx[2]]),
                       static_cast<int>(src[idx[1]]), static_cast<int>(src[idx[0]]));
}

inline uint32_t GatherMask(const uint8_t* m, const int32_t* idx) {
  return static_cast<uint32_t>(m[idx[0]]) | static_cast<uint32_t>(m[idx[1]]) << 8 |
         static_cast<uint32_t>(m[idx[2]]) << 16 | static_cast<uint32_t>(m[idx[3]]) << 24;
}

// ((S * ws) >> 8) + ((D * (255 - ws)) >> 8) with per-pixel weights; weight
// lanes 255 copy S where copyFull is set; mask 0 keeps D.
inline __m128i StretchMaskGroup(__m128i sv, __m128i dv, uint32_t m4, uint32_t w4, bool copyFull) {
  Weights m = Spread(m4);
  Weights w = Spread(w4);
  const __m128i c255 = _mm_set1_epi16(255);
  __m128i lo = MixSplit16(Lo16(sv), Lo16(dv), w.lo, _mm_sub_epi16(c255, w.lo));
  __m128i hi = MixSplit16(Hi16(sv), Hi16(dv), w.hi, _mm_sub_epi16(c255, w.hi));
  __m128i r = _mm_packus_epi16(lo, hi);
  if (copyFull) r = Select(_mm_cmpeq_epi32(m.lanes32, _mm_set1_epi32(255)), sv, r);
  return Select(_mm_cmpeq_epi32(m.lanes32, _mm_setzero_si128()), dv, r);
}

// a = (L * m) >> 8 for four mask bytes.
inline uint32_t LevelWeights(uint32_t m4, int L) {
  uint32_t w = 0;
  for (int c = 0; c < 4; ++c)
    w |= static_cast<uint32_t>(((L * ((m4 >> (8 * c)) & 0xFF)) >> 8) & 0xFF) << (8 * c);
  return w;
}

// One destination row from the source columns idx[0..n).
void StretchRow(const StretchJob& j, uint32_t* d, const uint32_t* src, const uint8_t* msk,
                const int32_t* idx, int n) {
  int i = 0;
  if (j.mode == StretchJob::kCopy) {
    for (; i + 4 <= n; i += 4) {
      d[i] = src[idx[i]];
      d[i + 1] = src[idx[i + 1]];
      d[i + 2] = src[idx[i + 2]];
      d[i + 3] = src[idx[i + 3]];
    }
    for (; i < n; ++i) d[i] = src[idx[i]];
    return;
  }
  const __m128i k = _mm_set1_epi32(static_cast<int>(j.key));
  const __m128i L16 = _mm_set1_epi16(static_cast<int16_t>(j.L));
  const __m128i W16 = _mm_set1_epi16(static_cast<int16_t>(255 - j.L));
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = Gather(src, idx + i);
    switch (j.mode) {
      case StretchJob::kCopy:
        break;
      case StretchJob::kKey:
        Store(d + i, Select(_mm_cmpeq_epi32(sv, k), Load(d + i), sv));
        break;
      case StretchJob::kMask: {
        const uint32_t m4 = GatherMask(msk, idx + i);
        if (m4 != 0) Store(d + i, StretchMaskGroup(sv, Load(d + i), m4, m4, true));
        break;
      }
      case StretchJob::kMaskLevel: {
        const uint32_t m4 = GatherMask(msk, idx + i);
        if (m4 != 0)
          Store(d + i, StretchMaskGroup(sv, Load(d + i), m4, LevelWeights(m4, j.L), false));
        break;
      }
      case StretchJob::kKeyLevel: {
        const __m128i dv = Load(d + i);
        const __m128i r = _mm_packus_epi16(MixSplit16(Lo16(sv), Lo16(dv), L16, W16),
                                           MixSplit16(Hi16(sv), Hi16(dv), L16, W16));
        Store(d + i, Select(_mm_cmpeq_epi32(sv, k), dv, r));
        break;
      }
    }
  }
  for (; i < n; ++i) {
    const uint32_t s = src[idx[i]];
    switch (j.mode) {
      case StretchJob::kCopy:
        break;
      case StretchJob::kKey:
        if (s != j.key) d[i] = s;
        break;
      case StretchJob::kMask:
        d[i] = StretchMask(s, d[i], msk[idx[i]]);
        break;
      case StretchJob::kMaskLevel:
        d[i] = StretchMaskLevel(s, d[i], msk[idx[i]], j.L);
        break;
      case StretchJob::kKeyLevel:
        if (s != j.key) d[i] = StretchLevel(s, d[i], j.L);
        break;
    }
  }
}

// The source columns are worked out once per strip of up to kStrip
// destination columns (on the stack) and reused by every row; an opaque copy
// of a source row already drawn is a copy of that destination row.
void Stretch(const StretchJob& j, uint32_t* screen, int screenWidth) {
  if (j.offsets) {
    ScalarBlitKernels().stretch(j, screen, screenWidth);
    return;
  }
  int lo, hi;
  ColumnRange(j.x0, j.stepX, j.w, j.pw, &lo, &hi);
  constexpr int kStrip = 1024;
  int32_t idx[kStrip];
  for (int c0 = lo; c0 < hi; c0 += kStrip) {
    const int n = std::min(kStrip, hi - c0);
    int64_t x = j.x0 + c0 * j.stepX;
    for (int i = 0; i < n; ++i, x += j.stepX) idx[i] = static_cast<int32_t>(x >> 16);
    int64_t y = j.y0;
    int64_t lastSy = -1;
    const uint32_t* lastRow = nullptr;
    for (int row = 0; row < j.h; ++row, y += j.stepY) {
      const int64_t sy = y >> 16;
      if (sy < 0 || sy >= j.ph) continue;
      uint32_t* d = screen + static_cast<int64_t>(j.dy + row) * screenWidth + j.dx + c0;
      if (j.mode == StretchJob::kCopy && sy == lastSy) {
        std::memcpy(d, lastRow, static_cast<size_t>(n) * 4);
        continue;
      }
      const uint8_t* msk = j.mask ? j.mask + sy * j.pw : nullptr;
      StretchRow(j, d, j.pixels + sy * j.pw, msk, idx, n);
      lastSy = sy;
      lastRow = d;
    }
  }
}

const BlitRowKernels kSse2 = {Copy,         Key,    MaskRow,      TransRow, TransKeyRow,
                              TransMaskRow, AddRow, CrossFadeRow, Stretch};

bool g_blitSimd = true;

}  // namespace

const BlitRowKernels& Sse2BlitKernels() { return kSse2; }

const BlitRowKernels& ActiveBlitKernels() {
  if (!g_blitSimd) return ScalarBlitKernels();
  return CpuHasAvx2() ? Avx2BlitKernels() : kSse2;
}
void SetBlitSimd(bool on) { g_blitSimd = on; }
bool BlitSimd() { return g_blitSimd; }
