// Wipe patterns at chosen frames against the pixels their formulas give,
// the soft edge's packed path against its plain path, and every pattern on
// hostile frames, sizes and offsets.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/picture.h"
#include "effects/wipes/blits/effect_simple_wipe_grav.h"
#include "effects/wipes/wipe_blend_kernels.h"
#include "wipe_fixture.h"

namespace {

using WipePatterns = WipeTest;

uint32_t Channelwise(uint32_t a, uint32_t b, const std::function<uint32_t(uint32_t, uint32_t)>& f) {
  uint32_t out = 0;
  for (int c = 0; c < 32; c += 8) out |= (f((a >> c) & 0xFF, (b >> c) & 0xFF) & 0xFF) << c;
  return out;
}

TEST(WipeBlend, PackedPathEqualsPlainPath) {
  std::mt19937 gen(7);
  std::vector<uint32_t> t(300), s(300), d1(300), d2(300);
  for (size_t i = 0; i < t.size(); ++i) {
    t[i] = gen();
    s[i] = gen();
  }
  const struct {
    int n, a, b, step;
  } cases[] = {{0, 256, 0, 4},    {1, 256, 0, 4},    {64, 256, 0, 4},   {255, 256, 0, 1},  {77, 100, 156, 2},
               {9, 0, 65530, 4},  {33, 3, 253, 64},  {300, 256, 0, 1},  {128, 256, 0, 2},  {71, 176, 80, 1},
               {24, 256, 65400, 16}, {40, 65535, 0, 300}, {17, 256, 0, -3}};
  for (const auto& c : cases) {
    std::fill(d1.begin(), d1.end(), 0xDEAD);
    std::fill(d2.begin(), d2.end(), 0xDEAD);
    WipeBlendRunScalar(d1.data(), t.data(), s.data(), c.n, c.a, c.b, c.step);
    WipeBlendRunSse2(d2.data(), t.data(), s.data(), c.n, c.a, c.b, c.step);
    EXPECT_EQ(d1, d2) << "n " << c.n << " a " << c.a << " b " << c.b << " step " << c.step;
    if (CpuHasAvx2()) {
      std::fill(d2.begin(), d2.end(), 0xDEAD);
      WipeBlendRunAvx2(d2.data(), t.data(), s.data(), c.n, c.a, c.b, c.step);
      EXPECT_EQ(d1, d2) << "AVX2, n " << c.n << " a " << c.a << " b " << c.b << " step " << c.step;
    }
  }
}

TEST(WipeBlend, EdgeFallsFromTheTargetInSteps) {
  // White target over a black source, edge width 64: weight 256 - 4 i.
  std::vector<uint32_t> t(64, 0x00FFFFFF), s(64, 0), d(64);
  WipeBlendRunScalar(d.data(), t.data(), s.data(), 64, 256, 0, 4);
  for (int i = 0; i < 64; ++i) {
    const uint32_t v = (255u * static_cast<uint32_t>(256 - 4 * i) & 0xFFFF) >> 8;
    EXPECT_EQ(d[i], v * 0x010101u) << i;
  }
  EXPECT_EQ(d[63], 3u * 0x010101u) << "4/256 of the target at the last pixel";
}

// The soft diagonal (slot 65, edge 64): row y's boundary x = c - y - 64,
// c = a (W + 64 + H) / b; the target left of x, the blend run of up to 64
// pixels starting at weight 256 + 4 x when x < 0, then the source.
TEST_F(WipePatterns, SoftDiagonalEdge) {
  Make(96, 16, 16);
  CPicture* from = Picture(0, 96, 16, SourceColour);
  CPicture* to = Picture(1, 96, 16, TargetColour);
  for (int a : {0, 10, 40, 100, 176}) {
    FillScreen(0xDEAD);
    RunWipe(65, from, to, a, 176);
    const int c = a * (96 + 64 + 16) / 176;
    ExpectScreen(
        [&](int x, int y) {
          const int e = c - y - 64;
          if (x < e) return TargetColour(x, y);
          if (x >= e + 64) return SourceColour(x, y);
          const int first = std::max(e, 0);
          int w = e < 0 ? 256 + 4 * e : 256;
          w = std::max(w - 4 * (x - first), 0);
          return Channelwise(TargetColour(x, y), SourceColour(x, y), [&](uint32_t tv, uint32_t sv) {
            return std::min<uint32_t>(255, ((tv * w & 0xFFFF) >> 8) + ((sv * (256 - w) & 0xFFFF) >> 8));
          });
        },
        ("soft diagonal at " + std::to_string(a)).c_str());
  }
}

TEST_F(WipePatterns, RowAndStripPatternsAtChosenFrames) {
  Make(40, 8, 16);
  CPicture* from = Picture(0, 40, 8, SourceColour);
  CPicture* to = Picture(1, 40, 8, TargetColour);
  // Curtain: 40 columns hold one group of 32; the last 8 are never written.
  FillScreen(0xDEAD);
  RunWipe(1, from, to, 10, 10);
  ExpectScreen([](int x, int y) { return x < 32 ? TargetColour(x, y) : 0xDEADu; }, "curtain at the end");
  // Curtain at k = 3 (17 x 2 / 10): one moving group with 4 target columns per half.
  FillScreen(0xDEAD);
  RunWipe(1, from, to, 2, 10);
  ExpectScreen([](int x, int y) { return x >= 32 ? 0xDEADu : (x % 16 < 4 ? TargetColour(x, y) : SourceColour(x, y)); },
               "curtain at k = 3");
  // Slide1 halfway: s = (W + H) / 2 = 24; row y keeps s - y source columns.
  RunWipe(4, from, to, 5, 10);
  ExpectScreen([](int x, int y) { return x < 24 - y ? SourceColour(x, y) : TargetColour(x, y); }, "slide halfway");
  // Slide2 halfway: the source pushed left by W - n, the target in from the right.
  RunWipe(5, from, to, 5, 10);
  ExpectScreen([](int x, int y) { const int n = 24 - y; return x < n ? SourceColour(x + 40 - n, y) : TargetColour(x - n, y); },
               "push halfway");
  // Mekuri at n = 4: target rows 0-3, the back rows 2, 1, 0 mirrored, then the source.
  RunWipe(41, from, to, 5, 10);
  const int back[8] = {0, 1, 2, 3, 2, 1, 0, -1};
  ExpectScreen([&](int x, int y) { return back[y] >= 0 ? TargetColour(x, back[y]) : SourceColour(x, y); }, "page turn");
  // Nurikae at s = W: every row one colour, the target's column 0.
  RunWipe(22, from, to, 5, 10);
  ExpectScreen([](int, int y) { return TargetColour(0, y); }, "smear at its middle");
  // Raster with black edges at the middle: the target under the largest shift.
  RunWipe(27, from, to, 5, 10);
  for (int y = 0; y < 8; ++y) {
    const double A = 0.9 * 40 * 5 / 5.0;
    const int d = std::clamp(static_cast<int>(std::trunc(std::cos(6.28318 / 8 * 4 * (50.0 + y)) * A + 0.5)), -39, 39);
    for (int x = 0; x < 40; ++x) {
      const int sx = x + d;
      const uint32_t want = (sx < 0 || sx >= 40) ? 0u : TargetColour(sx, y);
      ASSERT_EQ(At(x, y), want) << "raster row " << y << " column " << x;
    }
  }
}

// The comb across rows writes every row of a screen whose height is not a
// multiple of 32 (600: 19 groups, the last of 24 rows) on every frame;
// each row is the source's or the target's.
TEST_F(WipePatterns, RowCombWritesEveryRow) {
  Make(8, 600, 16);
  CPicture* from = Picture(0, 8, 600, SourceColour);
  CPicture* to = Picture(1, 8, 600, TargetColour);
  for (int frame = 0; frame <= 35; ++frame) {
    FillScreen(0xDEAD);
    RunWipe(2, from, to, frame, 35);
    for (int y = 0; y < 600; ++y)
      ASSERT_TRUE(At(3, y) == SourceColour(3, y) || At(3, y) == TargetColour(3, y)) << "row " << y << " frame " << frame;
  }
}

TEST_F(WipePatterns, SudareFallsInSlats) {
  Make(8, 40, 16);
  CPicture* from = Picture(0, 8, 40, SourceColour);
  CPicture* to = Picture(1, 8, 40, TargetColour);
  // kind 0 at f = 1 of 10: C = 73, e = 40 - 7 = 33; source rows 33, 34, 35,
  // 36 at rows 33, 34, 36, 39; rows above 33 keep their own.
  RunWipe(42, from, to, 1, 10);
  ExpectScreen(
      [](int x, int y) {
        if (y < 33) return SourceColour(x, y);
        const int placed[4][2] = {{33, 33}, {34, 34}, {36, 35}, {39, 36}};
        for (const auto& p : placed)
          if (p[0] == y) return SourceColour(x, p[1]);
        return TargetColour(x, y);
      },
      "blinds");
}

TEST_F(WipePatterns, BlitPatternsAtTheirMiddle) {
  Make(16, 8, 16);
  CPicture* from = Picture(0, 16, 8, SourceColour);
  CPicture* to = Picture(1, 16, 8, TargetColour);
  RunWipe(11, from, to, 5, 10);  // move from the right
  ExpectScreen([](int x, int y) { return x < 8 ? SourceColour(x, y) : TargetColour(x - 8, y); }, "move from the right");
  RunWipe(63, from, to, 5, 10);  // push upwards
  ExpectScreen([](int x, int y) { return y < 4 ? SourceColour(x, y + 4) : TargetColour(x, y - 4); }, "push upwards");
  RunWipe(19, from, to, 5, 10);  // left and right doors closing: r = 4
  ExpectScreen([](int x, int y) { return x < 4 ? TargetColour(x + 4, y) : x >= 12 ? TargetColour(x - 4, y) : SourceColour(x, y); },
               "doors");
  RunWipe(40, from, to, 5, 10);  // additive at the middle: k = 256
  ExpectScreen([](int x, int y) { return Channelwise(SourceColour(x, y), TargetColour(x, y), [](uint32_t a, uint32_t b) { return std::min<uint32_t>(255, a + b); }); },
               "additive middle");
  RunWipe(60, from, to, 5, 10);  // product at the middle
  ExpectScreen([](int x, int y) { return Channelwise(SourceColour(x, y), TargetColour(x, y), [](uint32_t s, uint32_t t) { return (((t * s) >> 8) * 256) >> 8; }); },
               "product middle");
  // Zoom by 4: from the middle on the target, at first a quarter-size
  // window round its centre, (6, 3) to (10, 5), scaled up.
  RunWipe(80, from, to, 5, 10);
  ExpectScreen([](int x, int y) { return TargetColour(6 + x * 4 / 16, 3 + y * 2 / 8); }, "zoom window");
  // A palette picture is taken by the blitting patterns.
  CPicture* indexed = Picture(2, 16, 8, TargetColour);
  ASSERT_TRUE(indexed->PixelsUsable());
  FillScreen(0xDEAD);
  RunWipe(11, from, from, 10, 10);
  ExpectScreen(SourceColour, "a move between one picture");
}

TEST(WipeFall, HeightsOfTheFallAndItsBounces) {
  const int H = 480;
  EXPECT_EQ(WipeFallHeight(0, 17, H), H);
  EXPECT_EQ(WipeFallHeight(9, 17, H), 0) << "lands at 9/17";
  EXPECT_GT(WipeFallHeight(11, 17, H), 0) << "first bounce";
  EXPECT_GT(WipeFallHeight(16, 17, H), 0) << "second bounce";
  EXPECT_EQ(WipeFallHeight(17, 17, H), 0);
}

TEST_F(WipePatterns, ShapeRowsAtChosenFrames) {
  Make(16, 9, 16);
  CPicture* from = Picture(0, 16, 9, SourceColour);
  CPicture* to = Picture(1, 16, 9, TargetColour);
  // Clock at a quarter turn: the hand lies horizontal.
  RunWipe(9, from, to, 25, 100);
  ExpectScreen([](int x, int y) { return (y < 4 && x >= 8) ? TargetColour(x, y) : SourceColour(x, y); }, "clock quarter");
  // Circle: rho = 50 x trunc(sqrt(64 + 16) + 1) / 100 = 4.
  RunWipe(6, from, to, 50, 100);
  ExpectScreen(
      [](int x, int y) {
        const int q = 16 - (y - 4) * (y - 4);
        const int h = q > 0 ? static_cast<int>(std::sqrt(static_cast<double>(q)) + 0.5) : 0;
        return (q > 0 && x >= 8 - h && x < 8 + h) ? TargetColour(x, y) : SourceColour(x, y);
      },
      "circle");
  // Double point at c = 6: rows close in from both sides.
  RunWipe(94, from, to, 50, 100);
  ExpectScreen(
      [](int x, int y) {
        const int d = y < 4 ? y : 9 - y, left = d + 6 - 4, right = 4 + 16 - d - 6;
        return (left < right && (x < left || x >= right)) || left >= right ? TargetColour(x, y) : SourceColour(x, y);
      },
      "double point");
  // The turning star with no radius yet is empty: the source alone, with no
  // line of the target along the centre row; its reversed form ends on the
  // whole target. Both turns, at the first and the last frame.
  for (int slot : {32, 78}) {
    RunWipe(slot, from, to, 0, 10000);
    ExpectScreen(SourceColour, "turning star at its start");
    RunWipe(slot + 1, from, to, 10000, 10000);
    ExpectScreen(TargetColour, "reversed turning star at its end");
  }
}

// Every pattern on an odd screen, at frames outside and inside the run,
// from pictures of the screen's size and larger ones at offsets outside
// them: nothing may be read or written out of bounds (the sanitizers watch).
TEST_F(WipePatterns, HostileFramesSizesAndOffsets) {
  Make(33, 17, 16);
  CPicture* exact = Picture(0, 33, 17, SourceColour);
  CPicture* large = Picture(1, 70, 41, TargetColour);
  CPicture* tall = Picture(2, 33, 90, SourceColour);
  const int offsets[][2] = {{0, 0}, {-50, -50}, {1000, 1000}, {37, -3}, {-2147483647 - 1, 2147483647}};
  for (bool simd : {true, false}) {
    SetBlitSimd(simd);
    for (int slot = 0; slot < 96; ++slot)
      for (int total : {0, 1, 7, 10000})
        for (int frame : {-5, 0, 1, 3, 5000, 10000, 99999})
          for (const auto& o : offsets) {
            RunWipe(slot, exact, large, frame, total, o, o);
            RunWipe(slot, tall, exact, frame, total, o, nullptr);
          }
  }
  SetBlitSimd(true);
}

}  // namespace
