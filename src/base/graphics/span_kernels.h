// The per-pixel loops shared by the whole-screen filters and the shape
// painters. Each works on a run of n 32-bit pixels (bytes blue, green, red,
// fourth) and comes twice: a plain loop, which is the reference, and an SSE2
// loop that gives the same bytes. The plain form of the SSE2 loop finishes
// the last pixels of a run that do not fill a whole group, so nothing is left
// unchanged at the end of a run.
//
// Byte positions in the argument arrays follow memory order: [0] blue,
// [1] green, [2] red, [3] the fourth byte.
#pragma once

#include <cstddef>
#include <cstdint>

// The packed loops are used while BlitSimd() is on (blit_kernels.h): the one
// switch that selects the plain paths of the blitters, filters and painters.

// c' = (add + c * mul) >> 8 per byte. Callers keep add + 255 * mul <= 65535,
// so that the sum fits 16 bits as in the packed loop.
struct ScaleAddArgs {
  uint16_t add[4];
  uint16_t mul[4];
};

// c' = ((c sat+ add) sat- sub) & keep, the saturations at 0 and 255 per byte.
struct AddSubArgs {
  uint8_t add[4];
  uint8_t sub[4];
  uint32_t keep;  // mask applied to the whole pixel at the end
};

// g = ((29 b + 150 g) >> 8) + ((76 r) >> 8); t = (g * tone) >> 8 per byte;
// c' = (t * level + c * (256 - level)) >> 8. tone and level are 0..256.
struct GreyTintArgs {
  uint16_t tone[4];
  uint16_t level;
};

// c' = min(255, max(0, ((2c * screen) >> 16) + colour)) per byte, with
// screen 0..32767 and colour -255..255.
struct FadeArgs {
  uint16_t screen;
  int16_t colour[4];
};

// The grey value of a pixel as the filters define it.
inline uint32_t PixelGrey(uint32_t p) {
  const uint32_t b = p & 0xFF, g = (p >> 8) & 0xFF, r = (p >> 16) & 0xFF;
  return ((29 * b + 150 * g) >> 8) + ((76 * r) >> 8);
}

void ScaleAddSpan(uint32_t* p, size_t n, const ScaleAddArgs& a);
void AddSubSpan(uint32_t* p, size_t n, const AddSubArgs& a);
// Signed amounts per colour channel for AddSubSpan: c' = clamp(c + v), then
// the pixel is masked by keep.
AddSubArgs SignedAmounts(int red, int green, int blue, uint32_t keep);
void GreyTintSpan(uint32_t* p, size_t n, const GreyTintArgs& a);
void FadeSpan(uint32_t* p, size_t n, const FadeArgs& a);
void XorSpan(uint32_t* p, size_t n, uint32_t bits);
void FillSpan(uint32_t* p, size_t n, uint32_t colour);

// The two forms, for the tests and benchmarks that compare them.
void ScaleAddSpanScalar(uint32_t* p, size_t n, const ScaleAddArgs& a);
void ScaleAddSpanSse2(uint32_t* p, size_t n, const ScaleAddArgs& a);
void AddSubSpanScalar(uint32_t* p, size_t n, const AddSubArgs& a);
void AddSubSpanSse2(uint32_t* p, size_t n, const AddSubArgs& a);
void GreyTintSpanScalar(uint32_t* p, size_t n, const GreyTintArgs& a);
void GreyTintSpanSse2(uint32_t* p, size_t n, const GreyTintArgs& a);
// Only for a processor with AVX2 (CpuHasAvx2, blit_kernels.h).
void GreyTintSpanAvx2(uint32_t* p, size_t n, const GreyTintArgs& a);
void FadeSpanAvx2(uint32_t* p, size_t n, const FadeArgs& a);
void FadeSpanScalar(uint32_t* p, size_t n, const FadeArgs& a);
void FadeSpanSse2(uint32_t* p, size_t n, const FadeArgs& a);
void XorSpanScalar(uint32_t* p, size_t n, uint32_t bits);
void XorSpanSse2(uint32_t* p, size_t n, uint32_t bits);
