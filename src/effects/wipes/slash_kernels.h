// The vertical stroke blur of effect 76: every screen row y is the mean of
// the u picture rows from s(y) = s0 + y (s1 - s0) / H on, per column and
// channel, min(255, 2 x ((sum / 2 x k) >> 16)); the column sums move down a
// row whenever s(y) grows. The sums of at most 256 values fit 16 bits, so
// the SSE2 and AVX2 paths, which keep them in 16-bit lanes, give the plain
// path's bytes.
#pragma once

#include <cstdint>

// origin: the picture pixel at the screen's top-left; stride in pixels.
// sums: room for 4 W 16-bit sums. s0, s1 >= 0 and s0 + u, s1 + u <= H.
void SlashVerticalScalar(uint32_t* screen, int W, int H, const uint32_t* origin, int64_t stride, int s0, int s1,
                         int u, uint32_t k, uint16_t* sums);
void SlashVerticalSse2(uint32_t* screen, int W, int H, const uint32_t* origin, int64_t stride, int s0, int s1, int u,
                       uint32_t k, uint16_t* sums);
// Only for a processor with AVX2 (CpuHasAvx2).
void SlashVerticalAvx2(uint32_t* screen, int W, int H, const uint32_t* origin, int64_t stride, int s0, int s1, int u,
                       uint32_t k, uint16_t* sums);
void SlashVertical(uint32_t* screen, int W, int H, const uint32_t* origin, int64_t stride, int s0, int s1, int u,
                   uint32_t k, uint16_t* sums);
