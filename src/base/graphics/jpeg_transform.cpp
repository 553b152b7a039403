/*
 * Turns 8 x 8 coefficient blocks into samples and samples into 0x00RRGGBB pixels, along a
 * fixed-point path (plain and SSE2) and a floating-point path. Both take their prescale factors
 * from one table built on first use; a block then goes through an inverse transform and on to a
 * colour or grey conversion. Fixed-point samples leave the transform with 128 added and unclamped,
 * floating-point ones centred on zero, so the conversions treat the level differently. The plain
 * and SSE2 forms need the same shifts, products and roundings at the same places, or their bytes
 * differ.
 */
#include "base/graphics/jpeg_transform.h"

#include <emmintrin.h>

#include <cmath>

namespace {

// Holds a(k) in double precision and the Q14 products for the fixed-point path. The largest
// product, at u = v = 1, is about 1.924 * 16384 = 31521, so the entries fit in 16 bits.
struct AanTables {
  uint16_t q14[64];
  double a[8];
  AanTables() {
    const double pi = 3.14159265358979323846;
    a[0] = 1.0;
    for (int k = 1; k < 8; ++k) a[k] = std::sqrt(2.0) * std::cos(k * pi / 16.0);
    for (int v = 0; v < 8; ++v)
      for (int u = 0; u < 8; ++u) q14[v * 8 + u] = static_cast<uint16_t>(std::lround(16384.0 * a[u] * a[v]));
  }
};

// The tables are built on the first call, once even if several threads arrive together, and last
// until the program ends, so the pointer from JpegAanScaleQ14 stays valid.
const AanTables& Aan() {
  static const AanTables tables;
  return tables;
}

// 16-bit wrap-around helpers of the plain fixed-point path.
inline int16_t Add(int16_t a, int16_t b) {
  // The sum is formed unsigned and cut to 16 bits, so 32767 + 1 gives -32768, just as an SSE2 lane
  // wraps.
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint16_t>(a) + static_cast<uint16_t>(b)));
}
inline int16_t Sub(int16_t a, int16_t b) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint16_t>(a) - static_cast<uint16_t>(b)));
}
inline int16_t Shl(int16_t a, int s) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint16_t>(a) << s));
}
// The high 16 bits of a signed 16 x 16 product (floor of the product / 65536).
inline int16_t MulHi(int16_t a, int16_t k) {
  // The shift rounds down, not toward zero: -1 * 23170 gives -1, the same as _mm_mulhi_epi16.
  return static_cast<int16_t>((static_cast<int32_t>(a) * k) >> 16);
}
// The shift comes first and wraps at 16 bits; the product is not x * 4 * k.
inline int16_t Mul4(int16_t x, int16_t k) { return MulHi(Shl(x, 2), k); }
// At the scale of Mul4 the constant -2.613 would be about -42813, too large for int16_t. It is
// stored halved as -21407, and the extra shift of x makes up for it.
inline int16_t Mul8(int16_t x, int16_t k) { return MulHi(Shl(x, 3), k); }

// One-dimensional AAN inverse transform on eight values a stride apart.
inline void Idct1dFixed(int16_t* d, int s) {
  // The even inputs 0, 2, 4 and 6. All of d is read before any of it is written back, so the pass
  // works in place; stride 8 takes a column, stride 1 a row.
  int16_t tmp10 = Add(d[0], d[4 * s]);
  int16_t tmp11 = Sub(d[0], d[4 * s]);
  int16_t tmp13 = Add(d[2 * s], d[6 * s]);
  int16_t tmp12 = Sub(Mul4(Sub(d[2 * s], d[6 * s]), kJpegK1414), tmp13);
  int16_t tmp0 = Add(tmp10, tmp13);
  int16_t tmp3 = Sub(tmp10, tmp13);
  int16_t tmp1 = Add(tmp11, tmp12);
  int16_t tmp2 = Sub(tmp11, tmp12);

  // The odd inputs. tmp6, tmp5 and tmp4 each build on the one before, so their order is fixed.
  // IdctPass runs the same sequence, which keeps the rounding and wrap-around equal.
  int16_t z13 = Add(d[5 * s], d[3 * s]);
  int16_t z10 = Sub(d[5 * s], d[3 * s]);
  int16_t z11 = Add(d[1 * s], d[7 * s]);
  int16_t z12 = Sub(d[1 * s], d[7 * s]);
  int16_t tmp7 = Add(z11, z13);
  int16_t t11 = Mul4(Sub(z11, z13), kJpegK1414);
  int16_t z5 = Mul4(Add(z10, z12), kJpegK1847);
  int16_t t10 = Sub(Mul4(z12, kJpegK1082), z5);
  int16_t t12 = Add(Mul8(z10, kJpegKm2613), z5);
  int16_t tmp6 = Sub(t12, tmp7);
  int16_t tmp5 = Sub(t11, tmp6);
  int16_t tmp4 = Add(t10, tmp5);

  // Each even term and its odd partner give two mirrored outputs, k and 7 - k. With d[0] = 16 and
  // the rest 0, all eight outputs are 16.
  d[0] = Add(tmp0, tmp7);
  d[7 * s] = Sub(tmp0, tmp7);
  d[1 * s] = Add(tmp1, tmp6);
  d[6 * s] = Sub(tmp1, tmp6);
  d[2 * s] = Add(tmp2, tmp5);
  d[5 * s] = Sub(tmp2, tmp5);
  d[4 * s] = Add(tmp3, tmp4);
  d[3 * s] = Sub(tmp3, tmp4);
}

// Divides by 16, rounding to nearest, and puts the level back: 16 gives 24 >> 4 = 1, then 129.
// Results outside 0..255 are kept here and clamped when pixels are made.
inline int16_t Descale(int16_t v) { return Add(static_cast<int16_t>(Add(v, 8) >> 4), 128); }

inline uint32_t Clamp255(int v) { return v < 0 ? 0u : (v > 255 ? 255u : static_cast<uint32_t>(v)); }

// ---- SSE2 forms: the same operations, eight lanes at a time ----

// The vector operations of the shared transform body, eight lanes.
inline __m128i Add16(__m128i a, __m128i b) { return _mm_add_epi16(a, b); }
inline __m128i Sub16(__m128i a, __m128i b) { return _mm_sub_epi16(a, b); }
inline __m128i MulHi16(__m128i a, __m128i b) { return _mm_mulhi_epi16(a, b); }
inline __m128i Shl2(__m128i a) { return _mm_slli_epi16(a, 2); }
inline __m128i Shl3(__m128i a) { return _mm_slli_epi16(a, 3); }
// An arithmetic shift, so negative lanes round down as >> does in Descale. IdctBlockRows needs it
// along with the other helpers.
inline __m128i Sar4(__m128i a) { return _mm_srai_epi16(a, 4); }
// The vector type cannot be deduced from an int16_t argument, so the shared body names it as
// Splat16<V> and each vector type supplies a specialisation. These helpers have to be declared
// before the body is included.
template <class V>
inline V Splat16(int16_t v);
template <>
inline __m128i Splat16<__m128i>(int16_t v) { return _mm_set1_epi16(v); }
inline __m128i UnpackLo16(__m128i a, __m128i b) { return _mm_unpacklo_epi16(a, b); }
inline __m128i UnpackHi16(__m128i a, __m128i b) { return _mm_unpackhi_epi16(a, b); }
inline __m128i UnpackLo32(__m128i a, __m128i b) { return _mm_unpacklo_epi32(a, b); }
inline __m128i UnpackHi32(__m128i a, __m128i b) { return _mm_unpackhi_epi32(a, b); }
inline __m128i UnpackLo64(__m128i a, __m128i b) { return _mm_unpacklo_epi64(a, b); }
inline __m128i UnpackHi64(__m128i a, __m128i b) { return _mm_unpackhi_epi64(a, b); }

#include "base/graphics/jpeg_idct_body.h"

// Eight chroma values for one row of eight pixels, each sample repeated h
// times (h = 1, 2 or 4).
inline __m128i LoadChroma(const int16_t* c, int h) {
  // Each case loads just the 8, 4 or 2 samples it needs; a full load for h of 2 or 4 could run
  // past the chroma row, and past the block on its last row.
  if (h == 1) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
  if (h == 2) {
    __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(c));
    return _mm_unpacklo_epi16(v, v);
  }
  int32_t two;
  __builtin_memcpy(&two, c, 4);
  __m128i v = _mm_cvtsi32_si128(two);
  // Samples c0 c1 become c0 c0 c1 c1 here, and doubling the 32-bit pairs then gives four of each.
  v = _mm_unpacklo_epi16(v, v);
  return _mm_unpacklo_epi32(v, v);
}

// Packs eight 16-bit R, G, B values (saturated to 0..255) into eight pixels.
inline void StorePixels(__m128i r, __m128i g, __m128i b, uint32_t* dst) {
  const __m128i zero = _mm_setzero_si128();
  // The pack saturates signed values to 0..255, the same result as Clamp255. Interleaving as B, G,
  // R, 0 in memory makes 0x00RRGGBB in a little-endian word.
  __m128i b8 = _mm_packus_epi16(b, b);
  __m128i g8 = _mm_packus_epi16(g, g);
  __m128i r8 = _mm_packus_epi16(r, r);
  __m128i bg = _mm_unpacklo_epi8(b8, g8);
  __m128i rx = _mm_unpacklo_epi8(r8, zero);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi16(bg, rx));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4), _mm_unpackhi_epi16(bg, rx));
}

// ---- floating point ----

inline void Idct1dFloat(float* d, int s) {
  // The same flow as Idct1dFixed, without its wrap-around and flooring. tmp10, tmp11 and tmp12 are
  // used again for the odd half, so the even sums have to be finished first.
  float tmp0 = d[0], tmp1 = d[2 * s], tmp2 = d[4 * s], tmp3 = d[6 * s];
  float tmp10 = tmp0 + tmp2;
  float tmp11 = tmp0 - tmp2;
  float tmp13 = tmp1 + tmp3;
  float tmp12 = (tmp1 - tmp3) * 1.414213562f - tmp13;
  tmp0 = tmp10 + tmp13;
  tmp3 = tmp10 - tmp13;
  tmp1 = tmp11 + tmp12;
  tmp2 = tmp11 - tmp12;

  float tmp4 = d[1 * s], tmp5 = d[3 * s], tmp6 = d[5 * s], tmp7 = d[7 * s];
  float z13 = tmp6 + tmp5;
  float z10 = tmp6 - tmp5;
  float z11 = tmp4 + tmp7;
  float z12 = tmp4 - tmp7;
  tmp7 = z11 + z13;
  tmp11 = (z11 - z13) * 1.414213562f;
  float z5 = (z10 + z12) * 1.847759065f;
  tmp10 = 1.082392200f * z12 - z5;
  tmp12 = -2.613125930f * z10 + z5;
  tmp6 = tmp12 - tmp7;
  tmp5 = tmp11 - tmp6;
  tmp4 = tmp10 + tmp5;

  d[0] = tmp0 + tmp7;
  d[7 * s] = tmp0 - tmp7;
  d[1 * s] = tmp1 + tmp6;
  d[6 * s] = tmp1 - tmp6;
  d[2 * s] = tmp2 + tmp5;
  d[5 * s] = tmp2 - tmp5;
  d[4 * s] = tmp3 + tmp4;
  d[3 * s] = tmp3 - tmp4;
}

// trunc toward zero, then 0..255.
inline uint32_t FloatChannel(float v) {
  // Written as a negated test so that a NaN also gives 0. Together with the next line it keeps the
  // cast within range, since converting an out-of-range float is undefined.
  if (!(v > 0.0f)) return 0;
  if (v >= 255.0f) return 255;
  return static_cast<uint32_t>(v);
}

}  // namespace

const uint16_t* JpegAanScaleQ14() { return Aan().q14; }

// The division by 8 is the whole normalisation of the floating-point path, which has no descale
// step: a lone dequantised DC value of 8 becomes 1.0 in all 64 samples.
void JpegAanScaleFloat(float out[64]) {
  const AanTables& t = Aan();
  for (int v = 0; v < 8; ++v)
    for (int u = 0; u < 8; ++u) out[v * 8 + u] = static_cast<float>(t.a[u] * t.a[v] / 8.0);
}

void JpegIdctFixedScalar(const int16_t in[64], int16_t out[64]) {
  int16_t ws[64];
  for (int i = 0; i < 64; ++i) ws[i] = in[i];
  // Columns go before rows, as in IdctBlockRows. Each pass rounds its products, so swapping them
  // could change the output.
  for (int c = 0; c < 8; ++c) Idct1dFixed(ws + c, 8);
  for (int r = 0; r < 8; ++r) Idct1dFixed(ws + r * 8, 1);
  for (int i = 0; i < 64; ++i) out[i] = Descale(ws[i]);
}

void JpegIdctFixedSse2(const int16_t in[64], int16_t out[64]) {
  __m128i r[8];
  // Unaligned loads and stores, so the arrays need no special alignment. All rows are loaded
  // before the first store, so out may be the same array as in.
  for (int i = 0; i < 8; ++i) r[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8 * i));
  IdctBlockRows(r);
  for (int i = 0; i < 8; ++i) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8 * i), r[i]);
}

void JpegIdctFloat(const int32_t in[64], const float scale[64], const uint16_t q[64], float out[64]) {
  // Prescale and dequantisation happen here in one step, so the input is the raw coefficients,
  // unlike the fixed-point transforms, which expect them already scaled.
  for (int i = 0; i < 64; ++i) out[i] = static_cast<float>(in[i]) * scale[i] * static_cast<float>(q[i]);
  for (int r = 0; r < 8; ++r) Idct1dFloat(out + r * 8, 1);
  for (int c = 0; c < 8; ++c) Idct1dFloat(out + c, 8);
}

void JpegColourFixedScalar(const int16_t* y, const int16_t* cb, const int16_t* cr, int h, int v,
                           uint32_t* dst, int stride) {
  for (int row = 0; row < 8; ++row) {
    // Integer division repeats a chroma row for v luma rows: with v = 2, rows 0 to 7 use chroma
    // rows 0, 0, 1, 1, 2, 2, 3, 3 counted from cb and cr.
    const int16_t* yr = y + row * 8;
    const int16_t* cbr = cb + (row / v) * 8;
    const int16_t* crr = cr + (row / v) * 8;
    uint32_t* d = dst + row * stride;
    for (int x = 0; x < 8; ++x) {
      // The shift by 2 and the >> 16 in MulHi make each constant a factor of K / 16384, so 22970
      // stands for about 1.402. With y = 100, cb = 128 and cr = 228, dcr is 400; the red term is
      // 140 and the green one -72, giving the pixel 0xF01C64.
      int16_t dcb = Shl(Sub(cbr[x / h], 128), 2);
      int16_t dcr = Shl(Sub(crr[x / h], 128), 2);
      int16_t r = Add(yr[x], MulHi(dcr, 22970));
      int16_t g = Add(Add(yr[x], MulHi(dcr, -11699)), MulHi(dcb, -5637));
      int16_t b = Add(yr[x], MulHi(dcb, 29032));
      d[x] = (Clamp255(r) << 16) | (Clamp255(g) << 8) | Clamp255(b);
    }
  }
}

namespace {

// The chroma terms of eight chroma samples: the red, green and blue offsets.
struct ChromaTerms {
  // Kept apart from luma so that one set can be added to several luma rows.
  __m128i r, g, b;
};

inline ChromaTerms ChromaTermsOf(__m128i cb, __m128i cr) {
  const __m128i level = _mm_set1_epi16(128);
  // The same level removal, shift and constants as JpegColourFixedScalar, with each product
  // floored on its own before the two green parts are added.
  const __m128i dcb = _mm_slli_epi16(_mm_sub_epi16(cb, level), 2);
  const __m128i dcr = _mm_slli_epi16(_mm_sub_epi16(cr, level), 2);
  return ChromaTerms{_mm_mulhi_epi16(dcr, _mm_set1_epi16(22970)),
                     _mm_add_epi16(_mm_mulhi_epi16(dcr, _mm_set1_epi16(-11699)),
                                   _mm_mulhi_epi16(dcb, _mm_set1_epi16(-5637))),
                     _mm_mulhi_epi16(dcb, _mm_set1_epi16(29032))};
}

// Two rows of eight pixels, each row from its luma samples and its chroma
// terms; the two rows share the packing steps.
inline void StoreRowPair(const int16_t* ya, const ChromaTerms& ta, const int16_t* yb, const ChromaTerms& tb,
                         uint32_t* da, uint32_t* db) {
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ya));
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(yb));
  // Row a fills the low eight bytes and row b the high eight, so one pack per channel serves both
  // rows. The low unpacks below then rebuild row a and the high ones row b.
  const __m128i r8 = _mm_packus_epi16(_mm_add_epi16(a, ta.r), _mm_add_epi16(b, tb.r));
  const __m128i g8 = _mm_packus_epi16(_mm_add_epi16(a, ta.g), _mm_add_epi16(b, tb.g));
  const __m128i b8 = _mm_packus_epi16(_mm_add_epi16(a, ta.b), _mm_add_epi16(b, tb.b));
  const __m128i zero = _mm_setzero_si128();
  const __m128i bga = _mm_unpacklo_epi8(b8, g8), rxa = _mm_unpacklo_epi8(r8, zero);
  const __m128i bgb = _mm_unpackhi_epi8(b8, g8), rxb = _mm_unpackhi_epi8(r8, zero);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(da), _mm_unpacklo_epi16(bga, rxa));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(da + 4), _mm_unpackhi_epi16(bga, rxa));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(db), _mm_unpacklo_epi16(bgb, rxb));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(db + 4), _mm_unpackhi_epi16(bgb, rxb));
}

inline ChromaTerms RowTerms(const int16_t* cb, const int16_t* cr, int h) {
  return ChromaTermsOf(LoadChroma(cb, h), LoadChroma(cr, h));
}

// The terms of eight chroma samples, each doubled across into the terms of
// the left and the right block: lanes that repeat a sample give the same
// terms as the sample.
inline void WideTerms(const int16_t* cb, const int16_t* cr, ChromaTerms* left, ChromaTerms* right) {
  // Reads eight samples from cb and from cr, so both have to point at the start of a full chroma
  // row. Samples 0 to 3 go to the left block and 4 to 7 to the right.
  const ChromaTerms t = ChromaTermsOf(_mm_loadu_si128(reinterpret_cast<const __m128i*>(cb)),
                                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(cr)));
  *left = ChromaTerms{_mm_unpacklo_epi16(t.r, t.r), _mm_unpacklo_epi16(t.g, t.g), _mm_unpacklo_epi16(t.b, t.b)};
  *right = ChromaTerms{_mm_unpackhi_epi16(t.r, t.r), _mm_unpackhi_epi16(t.g, t.g), _mm_unpackhi_epi16(t.b, t.b)};
}

}  // namespace

void JpegColourFixedSse2(const int16_t* y, const int16_t* cb, const int16_t* cr, int h, int v,
                         uint32_t* dst, int stride) {
  // Rows in twos; the chroma terms of one chroma row serve v luma rows (the
  // 16-bit sums wrap the same whichever way they are grouped). For v of 1,
  // 2 or 4, row / v is row >> (v >> 1), without a division.
  const int vs = v >> 1;
  for (int row = 0; row < 8; row += 2) {
    const ChromaTerms ta = RowTerms(cb + (row >> vs) * 8, cr + (row >> vs) * 8, h);
    // row is even, so for v of 2 or 4 both rows of the pair fall on the same chroma row and share
    // its terms. With v = 1 the second row has its own.
    const ChromaTerms tb = v == 1 ? RowTerms(cb + (row + 1) * 8, cr + (row + 1) * 8, h) : ta;
    StoreRowPair(y + row * 8, ta, y + (row + 1) * 8, tb, dst + row * stride, dst + (row + 1) * stride);
  }
}

void JpegColourFixedSse2Wide(const int16_t* y0, const int16_t* y1, const int16_t* cb, const int16_t* cr, int v,
                             uint32_t* dst, int stride) {
  const int vs = v >> 1;  // row / v as a shift
  for (int row = 0; row < 8; row += 2) {
    ChromaTerms la, ra, lb, rb;
    WideTerms(cb + (row >> vs) * 8, cr + (row >> vs) * 8, &la, &ra);
    // With v = 1 the pair spans two chroma rows; otherwise the second row takes over the terms
    // already computed.
    if (v == 1) {
      WideTerms(cb + (row + 1) * 8, cr + (row + 1) * 8, &lb, &rb);
    } else {
      lb = la;
      rb = ra;
    }
    uint32_t* da = dst + row * stride;
    uint32_t* db = da + stride;
    StoreRowPair(y0 + row * 8, la, y0 + (row + 1) * 8, lb, da, db);
    // The right block starts eight pixels further on in the same two rows, so dst needs room for
    // 16 pixels across.
    StoreRowPair(y1 + row * 8, ra, y1 + (row + 1) * 8, rb, da + 8, db + 8);
  }
}

void JpegColourFloat(const float* y, const float* cb, const float* cr, int h, int v, uint32_t* dst,
                     int stride) {
  for (int row = 0; row < 8; ++row) {
    const float* yr = y + row * 8;
    const float* cbr = cb + (row / v) * 8;
    const float* crr = cr + (row / v) * 8;
    uint32_t* d = dst + row * stride;
    for (int x = 0; x < 8; ++x) {
      // Only luma gets the level shift, as chroma is already centred on zero here.
      float yy = yr[x] + 128.0f;
      float b = cbr[x / h];
      float r = crr[x / h];
      // Adding 0.5 before FloatChannel truncates rounds positive values to the nearest integer.
      uint32_t rr = FloatChannel(yy + 1.402f * r + 0.5f);
      uint32_t gg = FloatChannel(yy - 0.344f * b - 0.714f * r + 0.5f);
      uint32_t bb = FloatChannel(yy + 1.772f * b + 0.5f);
      d[x] = (rr << 16) | (gg << 8) | bb;
    }
  }
}

void JpegGreyFixedScalar(const int16_t* y, uint32_t* dst, int stride) {
  // Multiplying by 0x010101 copies the clamped byte into all three channels without a carry: 0x80
  // becomes 0x808080.
  for (int row = 0; row < 8; ++row)
    for (int x = 0; x < 8; ++x) dst[row * stride + x] = Clamp255(y[row * 8 + x]) * 0x010101u;
}

void JpegGreyFixedSse2(const int16_t* y, uint32_t* dst, int stride) {
  for (int row = 0; row < 8; ++row) {
    __m128i yv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + row * 8));
    // The same luma vector serves as red, green and blue, and the saturating pack does the
    // clamping.
    StorePixels(yv, yv, yv, dst + row * stride);
  }
}

void JpegGreyFloat(const float* y, uint32_t* dst, int stride) {
  // The additions match JpegColourFloat with zero chroma, level first and then the rounding half.
  for (int row = 0; row < 8; ++row)
    for (int x = 0; x < 8; ++x) dst[row * stride + x] = FloatChannel(y[row * 8 + x] + 128.0f + 0.5f) * 0x010101u;
}
