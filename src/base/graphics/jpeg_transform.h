// The inverse transforms and colour conversions of the JPEG decoder.
//
// Fixed point: the AAN transform in 16-bit wrap-around arithmetic, the
// constants in Q14, four or eight samples a step in the SIMD form. The plain
// form is the reference; the SSE2 form gives the same bytes.
// Floating point: the AAN transform in single precision.
#pragma once

#include <cstdint>

// sqrt(2) * cos(k * pi / 16) products of the AAN prescale, Q14, natural order:
// A(u, v) = round(16384 * a(u) * a(v)), a(0) = 1, a(k) = sqrt(2) cos(k pi / 16).
const uint16_t* JpegAanScaleQ14();
// The floating-point prescale a(u) * a(v) / 8, natural order.
void JpegAanScaleFloat(float out[64]);

// Multipliers of the fixed-point transform. Each product shifts first, as
// 16-bit SIMD arithmetic does: x is shifted left by 2 (by 3 for the last
// constant) with 16-bit wrap-around, and the high 16 bits of its signed
// product with K are kept: floor(wrap16(x << 2) * K / 65536). That equals
// floor(x * 4 * K / 65536) as long as x << 2 fits 16 bits, and differs from
// it when the shift wraps. kJpegK1082 is 0x4646 (17990); the Q14
// value of 2 (cos(pi/8) - cos(3 pi/8)) would be 17734 (0x4546), but the
// transform has always used 0x4646 and the pictures are tuned to it.
constexpr int16_t kJpegK1414 = 23170;   // sqrt(2)
constexpr int16_t kJpegK1847 = 30274;   // 2 cos(pi/8)
constexpr int16_t kJpegK1082 = 0x4646;  // in the place of 2 (cos(pi/8) - cos(3 pi/8))
constexpr int16_t kJpegKm2613 = -21407; // -2 (cos(pi/8) + cos(3 pi/8)), scaled by 8

// Natural order and prescale of one coefficient of the fixed-point path: c is
// taken by its low 16 bits, p = floor(round(16c * A(n) / 65536) / 2), then
// multiplied by the quantisation entry q (low 16 bits of the product).
inline int16_t JpegPrescaleFixed(int32_t c, uint16_t a, uint16_t q) {
  int16_t x = static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(c) << 4));
  int32_t r = (static_cast<int32_t>(x) * a + 32768) >> 16;
  int16_t p = static_cast<int16_t>(r >> 1);
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(static_cast<uint16_t>(p)) * q));
}

// The fixed-point inverse transform of one block (prescaled, dequantised,
// natural order): a column pass and a row pass, then ((v + 8) >> 4) + 128,
// not clamped.
void JpegIdctFixedScalar(const int16_t in[64], int16_t out[64]);
void JpegIdctFixedSse2(const int16_t in[64], int16_t out[64]);
// Two blocks at once, each as JpegIdctFixedSse2 gives it; only when the
// processor has AVX2 (CpuHasAvx2).
void JpegIdctFixedAvx2Pair(const int16_t in0[64], const int16_t in1[64], int16_t out0[64], int16_t out1[64]);

// The floating-point inverse transform: coefficient c at n becomes
// c * scale[n] * q[n], then rows, then columns; the output has no level shift.
void JpegIdctFloat(const int32_t in[64], const float scale[64], const uint16_t q[64], float out[64]);

// Colour conversion of one 8 x 8 luma block into pixels 0x00RRGGBB at dst
// (rows `stride` pixels apart). cb and cr point at the block's first chroma
// sample in 8 x 8 chroma blocks; each chroma sample serves h pixels across and
// v rows down (h, v in 1, 2, 4).
void JpegColourFixedScalar(const int16_t* y, const int16_t* cb, const int16_t* cr, int h, int v,
                           uint32_t* dst, int stride);
void JpegColourFixedSse2(const int16_t* y, const int16_t* cb, const int16_t* cr, int h, int v,
                         uint32_t* dst, int stride);
// Two luma blocks side by side that share chroma samples two pixels wide
// (h = 2): 16 pixels across, as JpegColourFixedSse2 gives each block; cb
// and cr point at the chroma row of the pair.
void JpegColourFixedSse2Wide(const int16_t* y0, const int16_t* y1, const int16_t* cb, const int16_t* cr, int v,
                             uint32_t* dst, int stride);
void JpegColourFloat(const float* y, const float* cb, const float* cr, int h, int v, uint32_t* dst,
                     int stride);

// A block of greyscale samples (no chroma) as grey pixels, both paths.
void JpegGreyFixedScalar(const int16_t* y, uint32_t* dst, int stride);
void JpegGreyFixedSse2(const int16_t* y, uint32_t* dst, int stride);
void JpegGreyFloat(const float* y, uint32_t* dst, int stride);
