// The rows copied from source positions, AVX2 against the plain form, pixel
// for pixel: column lists of zooms in and out, reversed, at random and
// running up to the end of the source, through their plan; 16.16 walks with steps below, at and
// above one pixel, backwards and standing; walks across a picture at
// angles, near the picture's last pixel, and with positions too large for
// 32-bit lanes.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "base/graphics/blit_kernels.h"
#include "effects/motion/picked_rows.h"

namespace {

std::vector<uint32_t> Source(std::mt19937& rng, size_t n) {
  std::vector<uint32_t> v(n);
  for (uint32_t& p : v) p = static_cast<uint32_t>(rng());
  return v;
}

TEST(PickedRows, ColumnListsMatchThePlainRow) {
  if (!CpuHasAvx2()) GTEST_SKIP() << "no AVX2";
  std::mt19937 rng(37);
  const int width = 100;
  const std::vector<uint32_t> src = Source(rng, width);
  // Columns i -> (start + i x num / den), reversed or at random.
  const struct {
    int start, num, den;
    bool reversed, random;
  } cases[] = {{0, 1, 1, false, false},  {3, 19, 20, false, false}, {0, 1, 2, false, false}, {10, 3, 2, false, false},
               {0, 7, 3, false, false},  {99, 0, 1, false, false},  {99, 19, 20, true, false}, {0, 0, 1, false, true}};
  for (const auto& c : cases)
    for (int n : {0, 1, 7, 8, 9, 16, 17, 45}) {
      std::vector<int32_t> column(static_cast<size_t>(n));
      for (int i = 0; i < n; ++i) {
        int v = c.random ? static_cast<int>(rng() % width) : c.start + i * c.num / c.den;
        if (c.reversed) v = c.start - i * c.num / c.den;
        column[i] = std::clamp(v, 0, width - 1);
      }
      // Whole rows and runs starting and ending off the blocks.
      std::vector<int32_t> plan(static_cast<size_t>(ColumnPlanSize(n)) + 1);
      MakeColumnPlan(column.data(), n, width, plan.data());
      for (int first : {0, 3, 8}) {
        const int count = std::max(n - first - (first == 3 ? 2 : 0), 0);
        if (first + count > n) continue;
        std::vector<uint32_t> a(static_cast<size_t>(n) + 1, 0xBEEF), b = a;
        PlannedColumnRowPlain(a.data(), src.data(), column.data(), first, count);
        PlannedColumnRowAvx2(b.data(), src.data(), column.data(), plan.data(), first, count);
        ASSERT_EQ(a, b) << "start " << c.start << " step " << c.num << "/" << c.den << " n " << n << " from "
                        << first;
        for (int i = first; i < first + count; ++i) ASSERT_EQ(a[i], src[column[i]]) << i;
      }
    }
}

TEST(PickedRows, SteppedWalksMatchThePlainRow) {
  if (!CpuHasAvx2()) GTEST_SKIP() << "no AVX2";
  std::mt19937 rng(67);
  const int width = 300;
  const std::vector<uint32_t> src = Source(rng, width);
  const int64_t one = 65536;
  const int64_t steps[] = {one, one / 2, one * 95 / 100, one * 17 / 10, 3 * one, 0, -one, -one * 6 / 10, 12345};
  for (int64_t step : steps)
    for (int n : {1, 8, 9, 31, 64}) {
      // Start where the whole walk stays inside the row.
      const int64_t span = step * (n - 1);
      const int64_t at = span >= 0 ? (int64_t{width} << 16) - 1 - span : -span;
      if (at < 0 || at >= (int64_t{width} << 16)) continue;
      std::vector<uint32_t> plain(static_cast<size_t>(n), 0xDEAD), wide = plain;
      SteppedRowPlain(plain.data(), src.data(), at, step, n);
      SteppedRowAvx2(wide.data(), src.data(), width, at, step, n);
      ASSERT_EQ(plain, wide) << "step " << step << " n " << n;
      SteppedRowPlain(plain.data(), src.data(), at / 3, step / 3, n);
      SteppedRowAvx2(wide.data(), src.data(), width, at / 3, step / 3, n);
      ASSERT_EQ(plain, wide) << "step " << step / 3 << " n " << n;
    }
}

TEST(PickedRows, PlaneWalksMatchThePlainRow) {
  if (!CpuHasAvx2()) GTEST_SKIP() << "no AVX2";
  std::mt19937 rng(64);
  const int w = 97, h = 61;
  const std::vector<uint32_t> pixels = Source(rng, static_cast<size_t>(w) * h);
  const int64_t one = 65536;
  // (u, v) start and steps; each walk stays inside the picture for n pixels.
  const struct {
    int64_t u, v, du, dv;
    int n;
  } cases[] = {
      {0, 0, one, 0, 97},                                   // a plain row copy
      {5 * one, 30 * one, one * 9 / 10, one / 10, 80},      // a small angle
      {90 * one, 2 * one, -one * 7 / 10, one * 7 / 10, 58}, // forty-five degrees, backwards
      {48 * one, 0, 0, one, 61},                            // straight down a column
      {96 * one + one - 1, 60 * one + one - 1, -one, 0, 97}, // from the last pixel
      {0, 60 * one, one * 2, -one / 3, 48},                 // shrunk, upwards
  };
  for (const auto& c : cases) {
    std::vector<uint32_t> plain(static_cast<size_t>(c.n), 0xDEAD), wide = plain;
    PlaneRowPlain(plain.data(), pixels.data(), w, {c.u, c.v, c.du, c.dv}, c.n);
    PlaneRowAvx2(wide.data(), pixels.data(), w, h, {c.u, c.v, c.du, c.dv}, c.n);
    ASSERT_EQ(plain, wide) << "u " << c.u << " v " << c.v << " steps " << c.du << ", " << c.dv;
  }
}

}  // namespace
