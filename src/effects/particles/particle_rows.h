// Rows of the particle and weather effects in AVX2 forms, each equal to the
// plain loop of its effect (only with CpuHasAvx2 and the packed paths on).
#pragma once

#include <cstdint>

// The screen noise at full strength: each word (shifted left by one) gives
// four grey bytes, lowest first, each a 2 x 2 block of (grey, grey, grey,
// 0) over the two rows; n words, eight pixels of each row a word.
void NoiseBlocksAvx2(uint32_t* row0, uint32_t* row1, const uint32_t* words, int n);
