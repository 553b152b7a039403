// One row of the heat haze blended in place with itself shifted by d
// pixels: pixel x becomes (x x 160 >> 8) + (x + d x 96 >> 8) per colour
// byte, walking away from the side it reads, so that every read sees the
// row as it was; the |d| pixels at the far end keep their values, and a
// shift of a whole row or more leaves it unchanged. The fourth byte of a
// blended pixel becomes 0. The SSE2 path gives the plain path's bytes.
#pragma once

#include <cstdint>

void HazeRowPlain(uint32_t* row, int width, int d);
void HazeRowSse2(uint32_t* row, int width, int d);
// Eight pixels a step, only for a processor with AVX2 (CpuHasAvx2).
void HazeRowAvx2(uint32_t* row, int width, int d);
// The plain row when the packed paths are off (BlitSimd), else AVX2 where
// the processor has it, else SSE2.
void HazeRow(uint32_t* row, int width, int d);
