// The per-pixel rules of the blitters, one byte at a time. This is the
// reference arithmetic: the plain row kernels are built from it, the SIMD
// kernels finish their tails with it and are tested against it.
//
// All four bytes of a pixel are computed alike (the fourth byte takes part
// like a colour channel) unless a rule says otherwise; every result is
// limited to 0..255.
#pragma once

#include <cstdint>

namespace blit {

inline int Byte(uint32_t p, int c) { return static_cast<int>((p >> (8 * c)) & 0xFF); }

inline uint32_t Limit(int64_t v) {
  return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Applies f(s, d) to each of the four byte pairs and packs the limited results.
template <typename F>
inline uint32_t PerByte(uint32_t s, uint32_t d, F f) {
  uint32_t r = 0;
  for (int c = 0; c < 4; ++c) r |= Limit(f(Byte(s, c), Byte(d, c))) << (8 * c);
  return r;
}

// (S * ws + D * wd) >> 8: one sum, one shift.
inline uint32_t Mix(uint32_t s, uint32_t d, int ws, int wd) {
  return PerByte(s, d, [=](int a, int b) { return (a * ws + b * wd) >> 8; });
}

// ((S * ws) >> 8) + ((D * wd) >> 8): each product shifted by itself.
inline uint32_t MixSplit(uint32_t s, uint32_t d, int ws, int wd) {
  return PerByte(s, d, [=](int a, int b) { return ((a * ws) >> 8) + ((b * wd) >> 8); });
}

inline uint32_t AddSat(uint32_t s, uint32_t d) {
  return PerByte(s, d, [](int a, int b) { return a + b; });
}

inline uint32_t SubSat(uint32_t d, uint32_t s) {
  return PerByte(d, s, [](int a, int b) { return a - b; });
}

// Translucent: (S * L + D * (256 - L)) >> 8.
inline uint32_t Trans(uint32_t s, uint32_t d, int L) { return Mix(s, d, L, 256 - L); }

// Mask blit: 0 keeps D, 255 copies S, else ((S * m) >> 8) + ((D * (256 - m)) >> 8).
inline uint32_t Mask(uint32_t s, uint32_t d, int m) {
  if (m == 0) return d;
  if (m == 255) return s;
  return MixSplit(s, d, m, 256 - m);
}

// Masked translucent: 0 keeps D; 255 blends by L and 256 - L; else
// a = (m * L) >> 8 with weights a and 255 - a.
inline uint32_t TransMask(uint32_t s, uint32_t d, int m, int L) {
  if (m == 0) return d;
  if (m == 255) return Trans(s, d, L);
  int a = (m * L) >> 8;
  return Mix(s, d, a, 255 - a);
}

// The scaled blit's mask rule at level 100: ((S * m) >> 8) + ((D * (255 - m)) >> 8).
inline uint32_t StretchMask(uint32_t s, uint32_t d, int m) {
  if (m == 0) return d;
  if (m == 255) return s;
  return MixSplit(s, d, m, 255 - m);
}

// The scaled blit's rule at other levels: a = (L * m) >> 8, then
// ((S * a) >> 8) + ((D * (255 - a)) >> 8). A mask byte of 0 keeps D.
inline uint32_t StretchMaskLevel(uint32_t s, uint32_t d, int m, int L) {
  if (m == 0) return d;
  int a = (L * m) >> 8;
  return MixSplit(s, d, a, 255 - a);
}

// The scaled blit without a mask at other levels.
inline uint32_t StretchLevel(uint32_t s, uint32_t d, int L) { return MixSplit(s, d, L, 255 - L); }

// Colour offsets on the three colour bytes: positive parts added, negative
// parts subtracted, with saturation; the fourth byte unchanged.
inline uint32_t Offset(uint32_t s, int r, int g, int b) {
  const int off[3] = {b, g, r};
  uint32_t out = s & 0xFF000000u;
  for (int c = 0; c < 3; ++c) out |= Limit(static_cast<int64_t>(Byte(s, c)) + off[c]) << (8 * c);
  return out;
}

// ((29 B + 150 G) >> 8) + ((76 R) >> 8).
inline int Grey(uint32_t s) {
  return ((29 * Byte(s, 0) + 150 * Byte(s, 1)) >> 8) + ((76 * Byte(s, 2)) >> 8);
}

// (9798 R + 19234 G + 3736 B) >> 15.
inline int Luma(uint32_t p) {
  return (9798 * Byte(p, 2) + 19234 * Byte(p, 1) + 3736 * Byte(p, 0)) >> 15;
}

inline uint32_t Splat(int v) {
  uint32_t b = Limit(v);
  return b | (b << 8) | (b << 16) | (b << 24);
}

}  // namespace blit
