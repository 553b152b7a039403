// Row kernels of the credit roll and the rainbow, a plain path (one pixel at
// a time) and an SSE2 path that gives the same bytes. Weights are 0..256;
// "mix(s, d, a)" is (s x a >> 8) + (d x (256 - a) >> 8) per colour byte with
// the fourth byte 0.
#pragma once

#include <cstdint>

// Pixels equal to key are left; a = 256 copies the others, any other a
// writes mix(s, d, a).
void KeyedFadeRowPlain(uint32_t* d, const uint32_t* s, int n, uint32_t key, uint32_t a);
void KeyedFadeRowSse2(uint32_t* d, const uint32_t* s, int n, uint32_t key, uint32_t a);
// Pixels with mask 0 are left; the others get mix(s, d, (a x m) >> 8).
void MaskedFadeRowPlain(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t a);
void MaskedFadeRowSse2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t a);
// A colour added to n pixels, each channel saturating at 0 and 255
// (negative components subtract); the fourth byte is kept.
void AddColourRowPlain(uint32_t* d, int n, int red, int green, int blue);
void AddColourRowSse2(uint32_t* d, int n, int red, int green, int blue);
// The zoom blur of a row in place: step i writes dst[i x dir] (dir +1 or
// -1) = (src[column[i]] x a + dst[i x dir] x b) >> 8 per colour byte, a + b
// at most 256, walking from i = 0; every source it reads lies at or past
// the pixel it writes, as the blur's quadrants guarantee.
void ZoomBlurRowPlain(uint32_t* dst, const uint32_t* src, const int32_t* column, int n, int dir, uint32_t a, uint32_t b);
void ZoomBlurRowSse2(uint32_t* dst, const uint32_t* src, const int32_t* column, int n, int dir, uint32_t a, uint32_t b);
// t = tint + (s x (256 - level) >> 8) per colour byte (tint already scaled
// by level); mask 0 leaves the pixel, 255 writes t, others mix(t, d, m).
void TintRowPlain(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t tint, uint32_t level);
void TintRowSse2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t tint, uint32_t level);

// The same rows in AVX2, eight pixels a step (only for a processor with
// AVX2, CpuHasAvx2), with the same bytes as the plain rows.
void KeyedFadeRowAvx2(uint32_t* d, const uint32_t* s, int n, uint32_t key, uint32_t a);
void MaskedFadeRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t a);
void TintRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t tint, uint32_t level);

// The zoom blur of rows that share one column list, through its plan
// (MakeColumnPlan, picked_rows.h, made for the source rows' width).
void PlannedZoomBlurRowAvx2(uint32_t* dst, const uint32_t* src, const int32_t* column, const int32_t* plan, int n,
                            int dir, uint32_t a, uint32_t b);
void PlannedZoomBlurRow(uint32_t* dst, const uint32_t* src, const int32_t* column, const int32_t* plan, int n, int dir,
                        uint32_t a, uint32_t b);

// The rows the effects call: the plain rule when the packed paths are
// switched off (BlitSimd), else AVX2 where the processor has it, else SSE2.
void KeyedFadeRow(uint32_t* d, const uint32_t* s, int n, uint32_t key, uint32_t a);
void MaskedFadeRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t a);
void TintRow(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t tint, uint32_t level);
