// Rows copied pixel by pixel from source positions, as the zooms, stretches,
// the perspective and the turned layer draw them: by a list of source
// columns, by a 16.16 position stepped along the row, or by a 16.16 position
// stepped across a picture. A plain form and an AVX2 form (eight pixels a
// step, only with CpuHasAvx2) that writes the same pixels; where the eight
// sources lie within sixteen pixels of the first, they are read with one or
// two loads and a shuffle, else one by one.
#pragma once

#include <cstdint>

// dst[c] = src[column[c]] for rows that share one column list (a zoom's or
// a stretch's rows; every column lies in 0..srcWidth-1): each block of eight columns from column 0 is looked at once, in
// a plan of ColumnPlanSize(n) words, and each row is then copied by blocks
// of one or two loads and a shuffle where the plan allows it. The plan is
// made for rows of srcWidth readable pixels; PlannedColumnRow copies
// dst[c] = src[column[c]] for c in first..first+count-1 (within 0..n-1).
int ColumnPlanSize(int n);
void MakeColumnPlan(const int32_t* column, int n, int srcWidth, int32_t* plan);
void PlannedColumnRowPlain(uint32_t* dst, const uint32_t* src, const int32_t* column, int first, int count);
void PlannedColumnRowAvx2(uint32_t* dst, const uint32_t* src, const int32_t* column, const int32_t* plan, int first,
                          int count);
void PlannedColumnRow(uint32_t* dst, const uint32_t* src, const int32_t* column, const int32_t* plan, int first,
                      int count);

// dst[i] = src[(at + i x step) >> 16] for i < n; every position lies in
// [0, srcWidth << 16).
void SteppedRowPlain(uint32_t* dst, const uint32_t* src, int64_t at, int64_t step, int n);
void SteppedRowAvx2(uint32_t* dst, const uint32_t* src, int srcWidth, int64_t at, int64_t step, int n);
void SteppedRow(uint32_t* dst, const uint32_t* src, int srcWidth, int64_t at, int64_t step, int n);

// dst[i] = pixels[(v >> 16) x width + (u >> 16)] with u = u0 + i x uStep and
// v = v0 + i x vStep, for i < n; every (u, v) lies inside the picture of
// width x height pixels.
struct PlaneWalk {
  int64_t u, v, uStep, vStep;
};
void PlaneRowPlain(uint32_t* dst, const uint32_t* pixels, int width, PlaneWalk walk, int n);
void PlaneRowAvx2(uint32_t* dst, const uint32_t* pixels, int width, int height, PlaneWalk walk, int n);
void PlaneRow(uint32_t* dst, const uint32_t* pixels, int width, int height, PlaneWalk walk, int n);
