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
