// The SSE2 and AVX2 rows of the heat haze against the plain one, byte for
// byte, for shifts on both sides and past the row, rows of every length
// around the four- and eight-pixel blocks, and fourth bytes that must not
// leak.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "base/graphics/blit_kernels.h"
#include "effects/motion/haze_row.h"

namespace {

TEST(HazeRow, PackedPathsEqualThePlainPath) {
  std::mt19937 rng(22);
  for (int width : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 24, 33, 800}) {
    for (int d : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 31, -1, -2, -3, -4, -5, -9, width - 1, 1 - width, width, -width, 100000}) {
      std::vector<uint32_t> row(static_cast<size_t>(width));
      for (uint32_t& p : row) p = static_cast<uint32_t>(rng());
      std::vector<uint32_t> plain = row, sse2 = row, wide = row;
      HazeRowPlain(plain.data(), width, d);
      HazeRowSse2(sse2.data(), width, d);
      ASSERT_EQ(plain, sse2) << "width " << width << " shift " << d;
      if (CpuHasAvx2()) {
        HazeRowAvx2(wide.data(), width, d);
        ASSERT_EQ(plain, wide) << "AVX2, width " << width << " shift " << d;
      }
    }
  }
}

TEST(HazeRow, BlendsAwayFromTheSideItReads) {
  // 0x00C8C8C8 over 0x00646464 shifted by 1: (200 x 160 >> 8) + (100 x 96 >> 8) = 125 + 37.
  std::vector<uint32_t> row = {0xFFC8C8C8, 0x00646464, 0x00646464};
  HazeRowPlain(row.data(), 3, 1);
  EXPECT_EQ(row[0], 0x00A2A2A2u);
  EXPECT_EQ(row[1], 0x00636363u) << "(100 x 160 >> 8) + (100 x 96 >> 8) = 62 + 37";
  EXPECT_EQ(row[2], 0x00646464u) << "the last pixel keeps its value";
}

}  // namespace
