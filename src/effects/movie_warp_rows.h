// The whirl's source points along a run of one screen row, from the kept
// distances: the plain rule and its AVX2 form (four pixels a step). Both
// give the direct formula's points exactly: a point whose rounding lies
// too close to a whole number for the sums to decide goes through
// WarpSourceDirect.
#pragma once

#include <cstdint>

#include "effects/movie_warp_map.h"

struct WarpRun {
  // Distance and its inverse per |dx|, the cosine and sine of the frame's
  // turn per tenth of a radius.
  const double* dist;
  const double* inv;
  const double* cosine;
  const double* sine;
  int64_t dyi;
  int64_t cx;
  const WarpFrame* frame;
};

// Columns x0 .. x1 - 1, the column x reading the distances at
// at0 + step x (x - x0), step 1 or -1.
void WarpRunPlain(const WarpRun& r, int x0, int x1, int64_t at0, int step, int64_t* sx, int64_t* sy);
void WarpRunAvx2(const WarpRun& r, int x0, int x1, int64_t at0, int step, int64_t* sx, int64_t* sy);

// The picture's pixels at the points of a row drawn into it: a point inside
// the picture with mask value a, times opacity / 100 when that is not 100,
// leaves the screen pixel at a = 0, copies the picture's at a = 255 and
// else blends red, green and blue as (picture a + screen (256 - a)) >> 8
// with the fourth byte 0. The AVX2 form does the pixels up to its last
// whole group of four and returns how many.
struct WarpPicture {
  const uint32_t* pixels;
  const uint8_t* mask;
  int64_t width, height;
  int opacity;
};
void WarpDrawRowPlain(uint32_t* row, const int64_t* sx, const int64_t* sy, int n, const WarpPicture& p);
int WarpDrawRowAvx2(uint32_t* row, const int64_t* sx, const int64_t* sy, int n, const WarpPicture& p);
