// Row kernels of the hot blitters, as a table with two fillings: the plain
// path (the reference, one pixel at a time by the rules of blit_pixel.h) and
// the SSE2 path, which gives the same bytes. The loops of blitters.cpp walk
// the rows and call the active table.
//
// Weights L are 0..256. n may be 0. Destination and source rows never
// overlap, except that the cross-fade may write its first source row.
#pragma once

#include <cstdint>

// One scaled blit after clipping and setup (stretch_blt.cpp): destination
// rectangle, source stepping in 16.16, and the rule to apply.
struct StretchJob {
  enum Mode { kCopy, kKey, kMask, kMaskLevel, kKeyLevel };
  Mode mode;
  const uint32_t* pixels;
  const uint8_t* mask;  // kMask, kMaskLevel
  int pw, ph;           // picture size (also the source stride)
  uint32_t key;         // kKey, kKeyLevel
  int L;                // kMaskLevel, kKeyLevel
  bool offsets;         // add r, g, b to each source pixel first
  int r, g, b;
  int dx, dy, w, h;     // destination, already on the screen
  int64_t x0, stepX;    // source column of the first destination column, step
  int64_t y0, stepY;    // source row of the first destination row, step
};

struct BlitRowKernels {
  void (*copy)(uint32_t* d, const uint32_t* s, int n);
  void (*key)(uint32_t* d, const uint32_t* s, int n, uint32_t key);
  void (*mask)(uint32_t* d, const uint32_t* s, const uint8_t* m, int n);
  void (*trans)(uint32_t* d, const uint32_t* s, int n, int L);
  void (*transKey)(uint32_t* d, const uint32_t* s, int n, uint32_t key, int L);
  void (*transMask)(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int L);
  void (*add)(uint32_t* d, const uint32_t* s, int n);
  // d = (a * wa + b * wb) >> 8, wa + wb <= 256; d may be a.
  void (*crossFade)(uint32_t* d, const uint32_t* a, const uint32_t* b, int n, int wa, int wb);
  // A whole scaled blit into the back buffer (rows step by ScreenWidth).
  void (*stretch)(const StretchJob& job, uint32_t* screen, int screenWidth);
};

const BlitRowKernels& ScalarBlitKernels();
const BlitRowKernels& Sse2BlitKernels();
// The SSE2 table with its hottest kernels in AVX2 forms (eight pixels a
// step); only for a processor that has AVX2.
const BlitRowKernels& Avx2BlitKernels();
bool CpuHasAvx2();
// The grey looks of a picture row in AVX2 (grey and tinted-grey blits): the
// tone is the grey in all four bytes (tone null) or, with tone = {blue,
// green, red} each 0..255, (grey x tone) >> 8 per colour byte with the
// fourth 0; k is 0..256. Does the pixels up to the last whole group of
// eight and returns how many; the caller finishes the rest.
int GreyLookRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int k, const int* tone);
// The masked add or subtract of a picture row scaled by L, and the colour
// offset row (through the mask, or skipping the key, or opaque) blended by
// L, in AVX2 by the rules of blitters.cpp; the same contract as above.
int AddSubRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int L, bool subtract);
int ColorAddRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, uint32_t key, int r, int g, int b,
                    int L, int transparent);

// The two-picture blend's row (masks ma, mb both given or both null; weights
// f1, f2 0..256) by the rule of blitters.cpp; the same contract as above.
int ChangeTransRowAvx2(uint32_t* d, const uint32_t* a, const uint32_t* b, const uint8_t* ma, const uint8_t* mb, int n,
                       int f1, int f2);

// The screen operation's row (the cut's two halves) through the mask at
// weight L, by the rule of picture_draw.cpp; the same contract as above.
int ScreenOpRowAvx2(uint32_t* d, const uint32_t* s, const uint8_t* m, int n, int L);

// The table the loops use: AVX2 where the processor has it, else SSE2, unless switched off (the setting that turns
// the processor's packed paths off selects the plain path).
const BlitRowKernels& ActiveBlitKernels();
void SetBlitSimd(bool on);
bool BlitSimd();
