// The SSE2 and AVX2 row kernels of the credit roll, the rainbow and the
// zoom blur against their plain paths, byte for byte, over a table of
// weights, masks with 0, 255 and values between (also whole blocks of
// eight of each), colour keys, fourth bytes and row lengths around the
// four- and eight-pixel blocks.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "base/graphics/blit_kernels.h"
#include "effects/motion/blend_rows.h"
#include "effects/motion/picked_rows.h"

namespace {

struct Rows {
  std::vector<uint32_t> src, dst;
  std::vector<uint8_t> mask;
};

Rows MakeRows(std::mt19937& rng, int n, uint32_t key) {
  Rows r;
  const uint8_t masks[] = {0, 255, 1, 128, 254, 77};
  // Blocks of eight mask bytes that are all 0, all 255 or mixed.
  int block = 0;
  for (int i = 0; i < n; ++i) {
    if (i % 8 == 0) block = static_cast<int>(rng() % 3);
    r.src.push_back(rng() % 4 == 0 ? key : static_cast<uint32_t>(rng()));
    r.dst.push_back(static_cast<uint32_t>(rng()));
    r.mask.push_back(block == 1 ? 0 : block == 2 ? 255 : rng() % 2 ? masks[rng() % 6] : static_cast<uint8_t>(rng()));
  }
  return r;
}

TEST(BlendRows, PackedPathsEqualThePlainPath) {
  std::mt19937 rng(80);
  const uint32_t weights[] = {0, 1, 64, 128, 255, 256};
  const uint32_t key = 0xFF123456;
  const bool avx2 = CpuHasAvx2();
  for (int n : {0, 1, 3, 4, 5, 7, 8, 9, 13, 16, 23, 64, 203}) {
    for (uint32_t a : weights) {
      const Rows r = MakeRows(rng, n, key);
      std::vector<uint32_t> plain = r.dst, sse2 = r.dst, wide = r.dst;
      KeyedFadeRowPlain(plain.data(), r.src.data(), n, key, a);
      KeyedFadeRowSse2(sse2.data(), r.src.data(), n, key, a);
      ASSERT_EQ(plain, sse2) << "keyed, n " << n << " a " << a;
      if (avx2) {
        KeyedFadeRowAvx2(wide.data(), r.src.data(), n, key, a);
        ASSERT_EQ(plain, wide) << "keyed AVX2, n " << n << " a " << a;
      }
      plain = sse2 = wide = r.dst;
      MaskedFadeRowPlain(plain.data(), r.src.data(), r.mask.data(), n, a);
      MaskedFadeRowSse2(sse2.data(), r.src.data(), r.mask.data(), n, a);
      ASSERT_EQ(plain, sse2) << "masked, n " << n << " a " << a;
      if (avx2) {
        MaskedFadeRowAvx2(wide.data(), r.src.data(), r.mask.data(), n, a);
        ASSERT_EQ(plain, wide) << "masked AVX2, n " << n << " a " << a;
      }
      for (uint32_t tintKey : {0x00FF0000u, 0x0000FFFFu, 0x00808080u}) {
        // The tint is the key colour scaled by the level, as the rainbow makes it.
        uint32_t tint = 0;
        for (int c = 0; c < 3; ++c) tint |= ((((tintKey >> (8 * c)) & 0xFF) * a) >> 8) << (8 * c);
        plain = sse2 = wide = r.dst;
        TintRowPlain(plain.data(), r.src.data(), r.mask.data(), n, tint, a);
        TintRowSse2(sse2.data(), r.src.data(), r.mask.data(), n, tint, a);
        ASSERT_EQ(plain, sse2) << "tint, n " << n << " level " << a;
        if (avx2) {
          TintRowAvx2(wide.data(), r.src.data(), r.mask.data(), n, tint, a);
          ASSERT_EQ(plain, wide) << "tint AVX2, n " << n << " level " << a;
        }
      }
    }
  }
}

TEST(BlendRows, ZoomBlurPackedPathsEqualThePlainPathInPlace) {
  std::mt19937 rng(74);
  const uint32_t weights[][2] = {{0, 256}, {256, 0}, {51, 204}, {128, 128}, {255, 1}, {100, 100}};
  const bool avx2 = CpuHasAvx2();
  for (int n : {1, 3, 4, 5, 7, 8, 9, 16, 17, 31, 64}) {
    for (const auto& w : weights) {
      for (int dir : {1, -1}) for (bool zoom : {false, true}) {
        // One row read and written in place; step i writes pixel p(i) and
        // reads a column at or past it toward the centre: a few columns
        // ahead at random, or as a zoom reads them, n columns ahead and
        // three for every four steps (the sources of eight steps lie
        // within eight pixels).
        const int width = 2 * n + 8;
        std::vector<uint32_t> row(static_cast<size_t>(width));
        for (uint32_t& p : row) p = static_cast<uint32_t>(rng());
        const int corner = dir > 0 ? 0 : width - 1;
        std::vector<int32_t> column(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
          const int at = corner + i * dir;
          column[i] = zoom ? corner + dir * (n + i * 3 / 4) : at + dir * static_cast<int>(rng() % 3);
        }
        std::vector<uint32_t> plain = row, sse2 = row, wide = row;
        ZoomBlurRowPlain(plain.data() + corner, plain.data(), column.data(), n, dir, w[0], w[1]);
        ZoomBlurRowSse2(sse2.data() + corner, sse2.data(), column.data(), n, dir, w[0], w[1]);
        ASSERT_EQ(plain, sse2) << "n " << n << " a " << w[0] << " dir " << dir;
        if (avx2) {
          std::vector<int32_t> plan(static_cast<size_t>(ColumnPlanSize(n)) + 1);
          MakeColumnPlan(column.data(), n, width, plan.data());
          PlannedZoomBlurRowAvx2(wide.data() + corner, wide.data(), column.data(), plan.data(), n, dir, w[0], w[1]);
          ASSERT_EQ(plain, wide) << "AVX2, n " << n << " a " << w[0] << " dir " << dir << " zoom " << zoom;
        }
      }
    }
  }
}

TEST(BlendRows, AddedColourSse2EqualsThePlainPath) {
  std::mt19937 rng(51);
  const int colours[][3] = {{24, 87, 60}, {-40, 0, 300}, {255, 255, 255}, {-255, -1, 1}, {-1000, 1000, 0}};
  for (int n : {0, 1, 3, 4, 7, 16, 33})
    for (const auto& c : colours) {
      std::vector<uint32_t> row(static_cast<size_t>(n));
      for (uint32_t& p : row) p = static_cast<uint32_t>(rng());
      std::vector<uint32_t> plain = row, sse2 = row;
      AddColourRowPlain(plain.data(), n, c[0], c[1], c[2]);
      AddColourRowSse2(sse2.data(), n, c[0], c[1], c[2]);
      ASSERT_EQ(plain, sse2) << "n " << n << " colour " << c[0] << ", " << c[1] << ", " << c[2];
    }
}

}  // namespace
