// Rows of the additive and the multiplying cross-fade (wipe slots 40 and
// 60), per 8-bit channel with k in 0..256:
//   add:   out = min(255, s + ((t x k) >> 8))
//   multi: out = (b x (256 - k) + ((o x b) >> 8) x k) >> 8
// Every product and the multi sum fit 16 bits ((o x b) >> 8 <= b, so the
// sum is at most 256 b), so the SSE2 and AVX2 paths give the plain paths'
// bytes.
#pragma once

#include <cstdint>

void WipeAddRowScalar(uint32_t* d, const uint32_t* s, const uint32_t* t, int n, int k);
void WipeAddRowSse2(uint32_t* d, const uint32_t* s, const uint32_t* t, int n, int k);
void WipeMultiRowScalar(uint32_t* d, const uint32_t* b, const uint32_t* o, int n, int k);
void WipeMultiRowSse2(uint32_t* d, const uint32_t* b, const uint32_t* o, int n, int k);
// Only for a processor with AVX2 (CpuHasAvx2).
void WipeAddRowAvx2(uint32_t* d, const uint32_t* s, const uint32_t* t, int n, int k);
void WipeMultiRowAvx2(uint32_t* d, const uint32_t* b, const uint32_t* o, int n, int k);
// The active paths: AVX2 or SSE2 unless the packed paths are switched off.
void WipeAddRow(uint32_t* d, const uint32_t* s, const uint32_t* t, int n, int k);
void WipeMultiRow(uint32_t* d, const uint32_t* b, const uint32_t* o, int n, int k);

// A row taken pixel by pixel from the target where pick is non-zero, else
// from the source (a pattern whose columns are the same on every row picks
// them once a frame).
void WipeSelectRowScalar(uint32_t* d, const uint32_t* s, const uint32_t* t, const int32_t* pick, int n);
void WipeSelectRowAvx2(uint32_t* d, const uint32_t* s, const uint32_t* t, const int32_t* pick, int n);
void WipeSelectRow(uint32_t* d, const uint32_t* s, const uint32_t* t, const int32_t* pick, int n);
