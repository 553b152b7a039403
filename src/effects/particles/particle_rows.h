// Rows of the particle and weather effects in AVX2 forms, each equal to the
// plain loop of its effect (only with CpuHasAvx2 and the packed paths on).
#pragma once

#include <cstdint>

// The screen noise at full strength: each word (shifted left by one) gives
// four grey bytes, lowest first, each a 2 x 2 block of (grey, grey, grey,
// 0) over the two rows; n words, eight pixels of each row a word.
void NoiseBlocksAvx2(uint32_t* row0, uint32_t* row1, const uint32_t* words, int n);

// Dappled light: each pixel's four bytes get (add x s) >> 8 added and then
// (sub x s) >> 8 taken, saturating, with the scale s 256 where both masks
// are 255, the other mask where one of them is, else (a b) >> 8; add and sub
// are per byte (blue, green, red, fourth) 0..255, at most one of the two
// not 0 for a byte. Returns the pixels done
// (whole groups of eight).
int DappleRowAvx2(uint32_t* px, const uint8_t* ma, const uint8_t* mb, int n, const int* add, const int* sub);
