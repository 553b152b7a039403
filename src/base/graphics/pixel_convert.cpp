#include "base/graphics/pixel_convert.h"

#include <emmintrin.h>

#include <cstring>

namespace {

inline uint32_t Load32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

inline void Store16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

// --- the plain rules, one pixel at a time ------------------------------------

void Row565Scalar(const uint8_t* src, uint8_t* dst, int n) {
  for (int i = 0; i < n; ++i) {
    const uint32_t p = Load32(src + 4 * i);
    const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    Store16(dst + 2 * i, ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
  }
}

void Row555Scalar(const uint8_t* src, uint8_t* dst, int n) {
  for (int i = 0; i < n; ++i) {
    const uint32_t p = Load32(src + 4 * i);
    const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    Store16(dst + 2 * i, ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
  }
}

void RowBgr24Scalar(const uint8_t* src, uint8_t* dst, int n) {
  for (int i = 0; i < n; ++i) {
    dst[3 * i + 0] = src[4 * i + 0];
    dst[3 * i + 1] = src[4 * i + 1];
    dst[3 * i + 2] = src[4 * i + 2];
  }
}

void RowRgb24Scalar(const uint8_t* src, uint8_t* dst, int n) {
  for (int i = 0; i < n; ++i) {
    dst[3 * i + 0] = src[4 * i + 2];
    dst[3 * i + 1] = src[4 * i + 1];
    dst[3 * i + 2] = src[4 * i + 0];
  }
}

void RowCopy32Scalar(const uint8_t* src, uint8_t* dst, int n) {
  for (int i = 0; i < n; ++i) std::memcpy(dst + 4 * i, src + 4 * i, 4);
}

void RowSwap32Scalar(const uint8_t* src, uint8_t* dst, int n) {
  for (int i = 0; i < n; ++i) {
    const uint32_t p = Load32(src + 4 * i);
    const uint32_t q = ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
    std::memcpy(dst + 4 * i, &q, 4);
  }
}

// --- SSE2, 8 pixels a step ---------------------------------------------------

inline __m128i Load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Four 16-bit results in the low halves of the 32-bit lanes, packed to words.
// packs saturates signed values, so the words are sign-extended first: the
// low 16 bits then pass unchanged.
inline __m128i PackWords(__m128i lo4, __m128i hi4) {
  lo4 = _mm_srai_epi32(_mm_slli_epi32(lo4, 16), 16);
  hi4 = _mm_srai_epi32(_mm_slli_epi32(hi4, 16), 16);
  return _mm_packs_epi32(lo4, hi4);
}

inline __m128i To565(__m128i p) {
  const __m128i r = _mm_and_si128(_mm_srli_epi32(p, 8), _mm_set1_epi32(0xF800));
  const __m128i g = _mm_and_si128(_mm_srli_epi32(p, 5), _mm_set1_epi32(0x07E0));
  const __m128i b = _mm_and_si128(_mm_srli_epi32(p, 3), _mm_set1_epi32(0x001F));
  return _mm_or_si128(_mm_or_si128(r, g), b);
}

inline __m128i To555(__m128i p) {
  const __m128i r = _mm_and_si128(_mm_srli_epi32(p, 9), _mm_set1_epi32(0x7C00));
  const __m128i g = _mm_and_si128(_mm_srli_epi32(p, 6), _mm_set1_epi32(0x03E0));
  const __m128i b = _mm_and_si128(_mm_srli_epi32(p, 3), _mm_set1_epi32(0x001F));
  return _mm_or_si128(_mm_or_si128(r, g), b);
}

void Row565Simd(const uint8_t* src, uint8_t* dst, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) Store(dst + 2 * i, PackWords(To565(Load(src + 4 * i)), To565(Load(src + 4 * i + 16))));
  Row565Scalar(src + 4 * i, dst + 2 * i, n - i);
}

void Row555Simd(const uint8_t* src, uint8_t* dst, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) Store(dst + 2 * i, PackWords(To555(Load(src + 4 * i)), To555(Load(src + 4 * i + 16))));
  Row555Scalar(src + 4 * i, dst + 2 * i, n - i);
}

// Red and blue exchanged, fourth byte 0.
inline __m128i SwapRedBlue(__m128i p) {
  const __m128i g = _mm_and_si128(p, _mm_set1_epi32(0x0000FF00));
  const __m128i r = _mm_and_si128(_mm_srli_epi32(p, 16), _mm_set1_epi32(0x000000FF));
  const __m128i b = _mm_slli_epi32(_mm_and_si128(p, _mm_set1_epi32(0x000000FF)), 16);
  return _mm_or_si128(_mm_or_si128(r, g), b);
}

// Four pixels to 12 bytes (the low 12 of the result) by dropping every fourth
// byte: within each 64-bit half the upper pixel moves down one byte, then the
// upper half moves down two bytes next to the lower one.
inline __m128i Pack3(__m128i p) {
  const __m128i lo = _mm_and_si128(p, _mm_set_epi32(0, 0x00FFFFFF, 0, 0x00FFFFFF));
  const __m128i hi = _mm_and_si128(_mm_srli_epi64(p, 8), _mm_set_epi32(0x0000FFFF, static_cast<int>(0xFF000000),
                                                                       0x0000FFFF, static_cast<int>(0xFF000000)));
  const __m128i six = _mm_or_si128(lo, hi);  // bytes 0..5 and 8..13 hold pixels
  const __m128i keep = _mm_and_si128(six, _mm_set_epi32(0, 0, 0x0000FFFF, -1));
  const __m128i moved = _mm_and_si128(_mm_srli_si128(six, 2), _mm_set_epi32(0, -1, static_cast<int>(0xFFFF0000), 0));
  return _mm_or_si128(keep, moved);
}

// Eight pixels as 24 bytes: 16 + 8 stores that never pass the group's end.
inline void Store24(uint8_t* dst, __m128i a, __m128i b) {
  Store(dst, _mm_or_si128(a, _mm_slli_si128(b, 12)));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + 16), _mm_srli_si128(b, 4));
}

void RowBgr24Simd(const uint8_t* src, uint8_t* dst, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) Store24(dst + 3 * i, Pack3(Load(src + 4 * i)), Pack3(Load(src + 4 * i + 16)));
  RowBgr24Scalar(src + 4 * i, dst + 3 * i, n - i);
}

void RowRgb24Simd(const uint8_t* src, uint8_t* dst, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8)
    Store24(dst + 3 * i, Pack3(SwapRedBlue(Load(src + 4 * i))), Pack3(SwapRedBlue(Load(src + 4 * i + 16))));
  RowRgb24Scalar(src + 4 * i, dst + 3 * i, n - i);
}

// A plain vector loop: the library's copy of a row can take a string move
// that is slow when source and destination lie at the same offset within
// their pages, as two page-aligned frame buffers do.
void RowCopy32Simd(const uint8_t* src, uint8_t* dst, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i a = Load(src + 4 * i), b = Load(src + 4 * i + 16);
    Store(dst + 4 * i, a);
    Store(dst + 4 * i + 16, b);
  }
  RowCopy32Scalar(src + 4 * i, dst + 4 * i, n - i);
}

void RowSwap32Simd(const uint8_t* src, uint8_t* dst, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    Store(dst + 4 * i, SwapRedBlue(Load(src + 4 * i)));
    Store(dst + 4 * i + 16, SwapRedBlue(Load(src + 4 * i + 16)));
  }
  RowSwap32Scalar(src + 4 * i, dst + 4 * i, n - i);
}

constexpr PixelRowFn kScalar[kPixelRowKindCount] = {Row565Scalar,   Row555Scalar,    RowBgr24Scalar,
                                                     RowRgb24Scalar, RowCopy32Scalar, RowSwap32Scalar};
constexpr PixelRowFn kSimd[kPixelRowKindCount] = {Row565Simd,   Row555Simd,    RowBgr24Simd,
                                                  RowRgb24Simd, RowCopy32Simd, RowSwap32Simd};
constexpr int kBytes[kPixelRowKindCount] = {2, 2, 3, 3, 4, 4};

}  // namespace

PixelRowFn PixelRowScalar(EPixelRowKind kind) { return kScalar[kind]; }
PixelRowFn PixelRowSimd(EPixelRowKind kind) { return kSimd[kind]; }
int PixelRowBytes(EPixelRowKind kind) { return kBytes[kind]; }
