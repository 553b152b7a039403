/*
 * Fills rows of 32-bit pixels by picking source pixels in three ways: through a table of columns,
 * along one source row at a fixed step, or along a slanted line through a whole picture. Positions
 * are 16.16 fixed point, so a shift by 16 gives the pixel. Each way has a plain loop that defines
 * the result and an AVX2 version that must give the same pixels, with a dispatcher choosing
 * between them. The AVX2 versions load eight or sixteen neighbouring pixels and shuffle them,
 * falling back to single reads where such a load would leave the source. Callers must keep every
 * picked position inside the source.
 */
#include "effects/motion/picked_rows.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdlib>

#include "base/graphics/avx2_target.h"
#include "base/graphics/blit_kernels.h"

// With at 98304 (1.5 pixels) and step 32768 (half a pixel), four outputs read source pixels 1, 2,
// 2 and 3.
void SteppedRowPlain(uint32_t* dst, const uint32_t* src, int64_t at, int64_t step, int n) {
  for (int i = 0; i < n; ++i, at += step) dst[i] = src[at >> 16];
}

// The walk is taken by value, so stepping it here does not move the caller's copy.
void PlaneRowPlain(uint32_t* dst, const uint32_t* pixels, int width, PlaneWalk w, int n) {
  for (int i = 0; i < n; ++i, w.u += w.uStep, w.v += w.vStep)
    dst[i] = pixels[static_cast<size_t>(w.v >> 16) * static_cast<size_t>(width) + static_cast<size_t>(w.u >> 16)];
}

// Both dst and column are indexed by the absolute column c; dst points at column 0 of the row, not
// at first.
void PlannedColumnRowPlain(uint32_t* dst, const uint32_t* src, const int32_t* column, int first, int count) {
  for (int c = first; c < first + count; ++c) dst[c] = src[column[c]];
}

// Nine words for each whole block of eight columns. 20 columns need 18 words, and the last four
// columns have no plan.
int ColumnPlanSize(int n) { return 9 * (n / 8); }

// Block b: word 9b is 4 x base + kind (kind 1: the eight sources lie in
// base..base+7, kind 2: in base..base+15, kind 0: read one by one), words
// 9b+1..9b+8 the offsets from base.
void MakeColumnPlan(const int32_t* column, int n, int srcWidth, int32_t* plan) {
  for (int b = 0; b < n / 8; ++b) {
    const int32_t* c = column + 8 * b;
    int32_t* p = plan + 9 * b;
    const int32_t base = *std::min_element(c, c + 8), top = *std::max_element(c, c + 8);
    // The limit on base keeps base * 4 + kind within 32 bits, and the srcWidth tests keep the 8 or
    // 16 pixel load inside the row. Columns 10,10,11,11,12,12,13,13 have base 10 and kind 1 in a
    // row of 18 or more pixels, stored as 41; in a row of 16 they get kind 0.
    const int kind = base < 0 || base > (1 << 28) ? 0 : top - base <= 7 && base + 8 <= srcWidth ? 1
                     : top - base <= 15 && base + 16 <= srcWidth                                 ? 2
                                                                                                 : 0;
    p[0] = kind ? base * 4 + kind : 0;
    for (int k = 0; k < 8; ++k) p[1 + k] = kind ? c[k] - base : 0;
  }
}

namespace {

// Positions of a walk in 32-bit lanes are exact when every position the
// walk reaches, and eight steps of it, stay below 2^31 in size.
bool FitsLanes(int64_t at, int64_t step, int n, int64_t limit) {
  // A position below 2^30 plus eight steps of at most 2^26 stays below 2^31. Only the start is
  // tested here; that the walk also ends inside the limit is up to the caller.
  return limit <= (int64_t{1} << 30) && std::abs(step) <= (int64_t{1} << 26) && at >= 0 && at < limit &&
         n <= (1 << 20);
}

ZAV_AVX2_BEGIN

// The eight pixels src[index lanes]: one or two loads and a shuffle when all
// lie within sixteen pixels of the least of the first and last lane (the
// walks are monotonic) and those pixels may be read, else one by one.
inline __m256i Pick8(const uint32_t* src, int64_t count, __m256i index) {
  const int32_t first = _mm256_cvtsi256_si32(index);
  const int32_t last = _mm256_extract_epi32(index, 7);
  const int32_t base = std::min(first, last);
  const __m256i rel = _mm256_sub_epi32(index, _mm256_set1_epi32(base));
  const __m256i seven = _mm256_set1_epi32(7), fifteen = _mm256_set1_epi32(15);
  // The compare is unsigned, so a lane below base wraps to a huge value and fails like one too far
  // above. Lanes out of order therefore lead to the single reads, not to wrong pixels.
  if (base >= 0 && int64_t{base} + 16 <= count &&
      _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_max_epu32(rel, fifteen), fifteen)) == -1) {
    const __m256i lo = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + base)), rel);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_max_epu32(rel, seven), seven)) == -1) return lo;
    // The shuffle uses just the low three bits of each lane, so the same rel serves both halves:
    // offset 11 takes lane 3 of the second load, and the blend picks that half for offsets above
    // 7.
    const __m256i hi =
        _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + base + 8)), rel);
    return _mm256_blendv_epi8(lo, hi, _mm256_cmpgt_epi32(rel, seven));
  }
  alignas(32) int32_t k[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(k), index);
  return _mm256_setr_epi32(static_cast<int>(src[k[0]]), static_cast<int>(src[k[1]]), static_cast<int>(src[k[2]]),
                           static_cast<int>(src[k[3]]), static_cast<int>(src[k[4]]), static_cast<int>(src[k[5]]),
                           static_cast<int>(src[k[6]]), static_cast<int>(src[k[7]]));
}

inline void Store8(uint32_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

ZAV_AVX2_END

}  // namespace

ZAV_AVX2_BEGIN

void PlannedColumnRowAvx2(uint32_t* dst, const uint32_t* src, const int32_t* column, const int32_t* plan, int first,
                          int count) {
  int c = first;
  const int end = first + count;
  // Plan blocks start at multiples of eight, so single pixels lead up to the next one: from first
  // 5, columns 5 to 7 go singly and block 1 starts at 8.
  for (; c < end && (c & 7) != 0; ++c) dst[c] = src[column[c]];
  for (; c + 8 <= end; c += 8) {
    const int32_t* p = plan + 9 * (c / 8);
    const int kind = p[0] & 3;
    const uint32_t* at = src + (p[0] >> 2);
    const __m256i rel = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 1));
    if (kind == 1) {
      Store8(dst + c, _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), rel));
    } else if (kind == 2) {
      const __m256i lo = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), rel);
      const __m256i hi = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 8)), rel);
      Store8(dst + c, _mm256_blendv_epi8(lo, hi, _mm256_cmpgt_epi32(rel, _mm256_set1_epi32(7))));
    } else {
      for (int k = 0; k < 8; ++k) dst[c + k] = src[column[c + k]];
    }
  }
  // Columns left after the last whole block are read directly, as the plan may hold no words for
  // them.
  for (; c < end; ++c) dst[c] = src[column[c]];
}

void SteppedRowAvx2(uint32_t* dst, const uint32_t* src, int srcWidth, int64_t at, int64_t step, int n) {
  if (!FitsLanes(at, step, n, int64_t{srcWidth} << 16)) return SteppedRowPlain(dst, src, at, step, n);
  const int32_t s = static_cast<int32_t>(step);
  // Lanes at + k x step; every position the row reaches lies in the
  // picture, so the 32-bit lanes hold it exactly.
  __m256i pos = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(at)),
                                 _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(s)));
  const __m256i eight = _mm256_set1_epi32(static_cast<int32_t>(uint32_t(s) * 8u));
  // A step of at most one pixel keeps a block's eight sources within eight
  // pixels of the nearer end, one of at most two within sixteen: no need to
  // look at each block.
  const int64_t size = std::abs(step);
  // 65536 is one pixel. At a step of 1.5 pixels, seven steps span 10.5, so offsets reach at most
  // 11 and kind 2 suffices.
  const int kind = size <= 65536 ? 1 : size <= 2 * 65536 ? 2 : 0;
  int i = 0;
  for (; i + 8 <= n; i += 8, pos = _mm256_add_epi32(pos, eight)) {
    const __m256i index = _mm256_srli_epi32(pos, 16);
    const int64_t p0 = at + i * step;
    // A negative step makes the block's last position the lowest, hence the smaller of both ends.
    const int64_t base = std::min(p0 >> 16, (p0 + 7 * step) >> 16);
    // Near the right end the fixed load would pass the row: with srcWidth 100, base 95 and kind 1
    // it would end at 103. Pick8 makes its own check and reads such pixels singly.
    if (kind == 0 || base + 8 * kind > srcWidth) {
      Store8(dst + i, Pick8(src, srcWidth, index));
      continue;
    }
    const __m256i rel = _mm256_sub_epi32(index, _mm256_set1_epi32(static_cast<int32_t>(base)));
    const __m256i lo = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + base)), rel);
    if (kind == 1) {
      Store8(dst + i, lo);
      continue;
    }
    const __m256i hi = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + base + 8)), rel);
    Store8(dst + i, _mm256_blendv_epi8(lo, hi, _mm256_cmpgt_epi32(rel, _mm256_set1_epi32(7))));
  }
  // The plain loop finishes the fewer than eight pixels left, restarting at the exact 64-bit
  // position.
  SteppedRowPlain(dst + i, src, at + i * step, step, n - i);
}

void PlaneRowAvx2(uint32_t* dst, const uint32_t* pixels, int width, int height, PlaneWalk w, int n) {
  // A walk along one picture row (a layer turned by 0 or 180 degrees).
  if (w.vStep == 0 && n > 0 && w.v >= 0 && (w.v >> 16) < height)
    return SteppedRowAvx2(dst, pixels + static_cast<size_t>(w.v >> 16) * static_cast<size_t>(width), width, w.u, w.uStep, n);
  // The lanes hold row * width + column in 32 bits, so the pixel count is limited as well as both
  // coordinates.
  if (!FitsLanes(w.u, w.uStep, n, int64_t{width} << 16) || !FitsLanes(w.v, w.vStep, n, int64_t{height} << 16) ||
      int64_t{width} * height > (int64_t{1} << 30))
    return PlaneRowPlain(dst, pixels, width, w, n);
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const int32_t us = static_cast<int32_t>(w.uStep), vs = static_cast<int32_t>(w.vStep);
  __m256i u = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(w.u)), _mm256_mullo_epi32(lane, _mm256_set1_epi32(us)));
  __m256i v = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(w.v)), _mm256_mullo_epi32(lane, _mm256_set1_epi32(vs)));
  const __m256i u8 = _mm256_set1_epi32(static_cast<int32_t>(uint32_t(us) * 8u));
  const __m256i v8 = _mm256_set1_epi32(static_cast<int32_t>(uint32_t(vs) * 8u));
  const __m256i pw = _mm256_set1_epi32(width);
  // The bound is the whole picture, not one row: a load may run on into the next row, since only
  // the lanes named by the index are used.
  const int64_t count = int64_t{width} * height;
  int i = 0;
  for (; i + 8 <= n; i += 8, u = _mm256_add_epi32(u, u8), v = _mm256_add_epi32(v, v8)) {
    const __m256i index = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(v, 16), pw), _mm256_srli_epi32(u, 16));
    Store8(dst + i, Pick8(pixels, count, index));
  }
  // Only the vectors moved in the loop, so the walk itself is advanced by the i pixels done before
  // the rest is drawn.
  w.u += i * w.uStep;
  w.v += i * w.vStep;
  PlaneRowPlain(dst + i, pixels, width, w, n - i);
}

ZAV_AVX2_END

void PlannedColumnRow(uint32_t* dst, const uint32_t* src, const int32_t* column, const int32_t* plan, int first,
                      int count) {
  // The plain path ignores the plan and reads column directly, so both must describe the same
  // columns.
  if (BlitSimd() && CpuHasAvx2()) return PlannedColumnRowAvx2(dst, src, column, plan, first, count);
  PlannedColumnRowPlain(dst, src, column, first, count);
}

void SteppedRow(uint32_t* dst, const uint32_t* src, int srcWidth, int64_t at, int64_t step, int n) {
  if (BlitSimd() && CpuHasAvx2()) return SteppedRowAvx2(dst, src, srcWidth, at, step, n);
  SteppedRowPlain(dst, src, at, step, n);
}

void PlaneRow(uint32_t* dst, const uint32_t* pixels, int width, int height, PlaneWalk walk, int n) {
  if (BlitSimd() && CpuHasAvx2()) return PlaneRowAvx2(dst, pixels, width, height, walk, n);
  PlaneRowPlain(dst, pixels, width, walk, n);
}
