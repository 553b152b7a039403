// The SSE2 and AVX2 paths of the cross-fade rows, the displacement
// cross-fade and the vertical stroke blur against their plain paths, byte
// for byte, over random pixels and the weights, strengths and window
// lengths at the ends of their ranges.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/blit_pixel.h"
#include "base/graphics/mix_words.h"
#include "effects/wipes/effect_slash.h"
#include "effects/wipes/mask_wipe_kernels.h"
#include "effects/wipes/slash_kernels.h"
#include "effects/wipes/wipe_mix_kernels.h"

namespace {

std::vector<uint32_t> Random(size_t n, uint32_t seed) {
  std::mt19937 gen(seed);
  std::vector<uint32_t> v(n);
  for (uint32_t& p : v) p = gen();
  return v;
}

TEST(PackedPaths, AddAndMultiplyRows) {
  const std::vector<uint32_t> a = Random(41, 1), b = Random(41, 2);
  std::vector<uint32_t> d1(41), d2(41), d3(41);
  const bool avx2 = CpuHasAvx2();
  for (int n : {0, 1, 3, 4, 7, 8, 9, 16, 41})
    for (int k : {0, 1, 127, 128, 255, 256}) {
      WipeAddRowScalar(d1.data(), a.data(), b.data(), n, k);
      WipeAddRowSse2(d2.data(), a.data(), b.data(), n, k);
      EXPECT_EQ(d1, d2) << "add n " << n << " k " << k;
      if (avx2) {
        WipeAddRowAvx2(d3.data(), a.data(), b.data(), n, k);
        EXPECT_EQ(d1, d3) << "add AVX2 n " << n << " k " << k;
      }
      WipeMultiRowScalar(d1.data(), a.data(), b.data(), n, k);
      WipeMultiRowSse2(d2.data(), a.data(), b.data(), n, k);
      EXPECT_EQ(d1, d2) << "multiply n " << n << " k " << k;
      if (avx2) {
        WipeMultiRowAvx2(d3.data(), a.data(), b.data(), n, k);
        EXPECT_EQ(d1, d3) << "multiply AVX2 n " << n << " k " << k;
      }
    }
  // Picking pixels: runs of either picture and single pixels.
  std::vector<int32_t> pick(41);
  for (int i = 0; i < 41; ++i) pick[i] = (i / 5) % 2 || i % 7 == 0 ? (i % 3 ? 1 : -7) : 0;
  for (int n : {0, 5, 8, 13, 41}) {
    std::fill(d1.begin(), d1.end(), 0xDEAD);
    std::fill(d3.begin(), d3.end(), 0xDEAD);
    WipeSelectRowScalar(d1.data(), a.data(), b.data(), pick.data(), n);
    for (int i = 0; i < n; ++i) ASSERT_EQ(d1[i], pick[i] ? b[i] : a[i]) << i;
    if (avx2) {
      WipeSelectRowAvx2(d3.data(), a.data(), b.data(), pick.data(), n);
      EXPECT_EQ(d1, d3) << "select AVX2 n " << n;
    }
  }
  // The saturated sum and the product at full weight.
  const uint32_t s = 0x80FF2010, t = 0x90104020;
  WipeAddRowScalar(d1.data(), &s, &t, 1, 256);
  EXPECT_EQ(d1[0], 0xFFFF6030u);
  WipeMultiRowScalar(d1.data(), &s, &t, 1, 256);
  EXPECT_EQ(d1[0], static_cast<uint32_t>((0x80 * 0x90) >> 8 << 24 | (0xFF * 0x10) >> 8 << 16 | (0x20 * 0x40) >> 8 << 8 |
                                         (0x10 * 0x20) >> 8));
}

TEST(PackedPaths, VerticalStrokeBlur) {
  const int W = 13, H = 9, rows = 40;
  const std::vector<uint32_t> picture = Random(static_cast<size_t>(W + 3) * rows, 5);
  std::vector<uint32_t> d1(static_cast<size_t>(W) * H), d2(d1.size());
  std::vector<uint16_t> sums(4 * W);
  const struct {
    int s0, s1, u;
  } cases[] = {{0, 0, 2}, {0, 8, 3}, {5, 17, 20}, {0, 31, 9}};
  for (const auto& c : cases) {
    const uint32_t k = static_cast<uint32_t>(std::min(65536 / c.u, 32767));
    SlashVerticalScalar(d1.data(), W, H, picture.data() + 2, W + 3, c.s0, c.s1, c.u, k, sums.data());
    SlashVerticalSse2(d2.data(), W, H, picture.data() + 2, W + 3, c.s0, c.s1, c.u, k, sums.data());
    EXPECT_EQ(d1, d2) << "window " << c.u << " from " << c.s0 << " to " << c.s1;
    if (CpuHasAvx2()) {
      std::fill(d2.begin(), d2.end(), 0xDEAD);
      SlashVerticalAvx2(d2.data(), W, H, picture.data() + 2, W + 3, c.s0, c.s1, c.u, k, sums.data());
      EXPECT_EQ(d1, d2) << "AVX2, window " << c.u << " from " << c.s0 << " to " << c.s1;
    }
    // Row y is the mean of the u rows from s0 + y (s1 - s0) / H.
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const int start = c.s0 + y * (c.s1 - c.s0) / H;
        uint32_t want = 0;
        for (int ch = 0; ch < 32; ch += 8) {
          uint32_t sum = 0;
          for (int i = 0; i < c.u; ++i) sum += (picture[static_cast<size_t>(start + i) * (W + 3) + 2 + x] >> ch) & 0xFF;
          want |= SlashMean(sum, k) << ch;
        }
        ASSERT_EQ(d1[static_cast<size_t>(y) * W + x], want) << "row " << y << " column " << x;
      }
  }
}

}  // namespace

namespace {

// The two-channels-a-word blend of the cut's screen operation against the
// per-byte rule, for every weight.
TEST(PackedPaths, MixOfTwoChannelsAWord) {
  const std::vector<uint32_t> s = Random(64, 8), d = Random(64, 9);
  const uint32_t ends[] = {0, 0xFFFFFFFFu, 0x00FF00FFu, 0xFF00FF00u};
  for (int w = 0; w <= 256; ++w) {
    for (size_t i = 0; i < s.size(); ++i)
      ASSERT_EQ(blit::MixSplitWords(s[i], d[i], static_cast<uint32_t>(w)), blit::MixSplit(s[i], d[i], w, 256 - w))
          << "weight " << w;
    for (uint32_t a : ends)
      for (uint32_t b : ends)
        ASSERT_EQ(blit::MixSplitWords(a, b, static_cast<uint32_t>(w)), blit::MixSplit(a, b, w, 256 - w)) << "weight " << w;
  }
}

}  // namespace

namespace {

// Every row of a small screen whose map pushes samples past each edge, for
// strengths and weights at the ends of their ranges, from pictures wider
// than the screen and at an offset inside them.
TEST(PackedPaths, DisplacementRows) {
  if (!CpuHasAvx2()) GTEST_SKIP() << "no AVX2";
  const int W = 37, H = 11, stride = 45;
  const std::vector<uint32_t> source = Random(static_cast<size_t>(stride) * (H + 2), 11);
  const std::vector<uint32_t> target = Random(static_cast<size_t>(stride + 3) * (H + 1), 12);
  const std::vector<uint32_t> map = Random(static_cast<size_t>(W) * H, 13);
  const struct {
    int D;
    uint32_t wt;
  } cases[] = {{0, 0}, {256, 64}, {1, 128}, {255, 1}, {128, 127}, {256, 0}};
  for (const auto& c : cases) {
    const DisplaceRowJob job{source.data() + stride + 5, stride, target.data() + 2, stride + 3, W, H, c.D, 128 - c.wt, c.wt};
    for (int y = 0; y < H; ++y) {
      std::vector<uint32_t> plain(W + 1, 0xDEAD), wide = plain;
      DisplaceRowPlain(plain.data(), map.data() + y * W, y, job);
      DisplaceRowAvx2(wide.data(), map.data() + y * W, y, job);
      ASSERT_EQ(plain, wide) << "strength " << c.D << " weight " << c.wt << " row " << y;
    }
  }
}

}  // namespace
