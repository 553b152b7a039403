// Sliding doors, bars, the iris and the converging target frame against
// the geometry of their formulas, their ends and their held parameters.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/effect_ease.h"
#include "wipe_fixture.h"

namespace {

using DoorsBars = WipeTest;

constexpr uint32_t kBack = 0x00203040;

TEST_F(DoorsBars, SlidingDoorsOpenOntoTheTarget) {
  Make(640, 4, 16);
  SetPicture(0, 640, 4, SourceColour);
  Picture(13, 640, 4, TargetColour);
  ASSERT_EQ(Start(0, 84, {10}), 1);
  EXPECT_EQ(L(0)[30], 160);
  for (int frame : {0, 5, 10}) {
    Frames(frame + 1 - L(0)[27]);
    const int e = EffectEase(frame, 10, 0, 160, 0, 0);
    // Strips of 160 at both sides; the left panel slides left by e under
    // its strip, the right one right by e; the target in the gap.
    ExpectScreen(
        [&](int x, int y) {
          if (x < 160 || x >= 480) return SourceColour(x, y);
          const int k = 160 - e;
          if (x < 160 + k) return SourceColour(x + e, y);
          if (x < 160 + k + 2 * e) return TargetColour(x, y);
          return SourceColour(x - (480 - k) + 320, y);
        },
        ("doors at frame " + std::to_string(frame)).c_str());
  }
  Frames(3);
  EXPECT_EQ(L(0)[2], 84) << "the doors stay open";
  ASSERT_EQ(Start(0, 84, {10, 500}), 1);
  EXPECT_EQ(L(0)[30], 320);
  ASSERT_EQ(Start(0, 84, {10, -50}), 1);
  EXPECT_EQ(L(0)[30], 0);
}

TEST_F(DoorsBars, BarsCloseInFromTopAndBottom) {
  Make(4, 480, 16);
  SetPicture(0, 4, 480, SourceColour);
  ASSERT_EQ(Start(0, 68, {10, 100, 100, 200}), 1);
  Frames(11);
  ExpectScreen([](int x, int y) { return (y < 100 || y >= 200) ? 0x00C8C8C8u : SourceColour(x, y); }, "bars at the end");
  // A top bar taller than the screen and an opening below zero are held.
  ASSERT_EQ(Start(0, 68, {10, 5000, -3000, 0, 0, 255}), 1);
  Frames(11);
  ExpectScreenIs(0x000000FF, "the top bar covers the screen");
  // The colour runs from its start to its end value.
  ASSERT_EQ(Start(0, 68, {10, 100, 100, 200, 0, 0, 0, 0, 0, 0, 100}), 1);
  Frames(6);
  const int red = EffectEase(5, 10, 0, 200, 0, 0), blue = EffectEase(5, 10, 100, 0, 0, 0);
  EXPECT_EQ(At(0, 0), static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(blue));
}

TEST_F(DoorsBars, IrisClosesRoundItsCentre) {
  Make(32, 16, 16);
  SetPicture(0, 32, 16, SourceColour);
  ASSERT_EQ(Start(0, 28, {10, 16, 8, 4, 20, 255, 0, 0}), 1);
  for (int frame : {0, 5, 10}) {
    Frames(frame + 1 - L(0)[27]);
    const int r = std::max(20 + (frame * (4 - 20) + 5) / 10, 1);
    ExpectScreen(
        [&](int x, int y) {
          if (y <= 8 - r || y >= 8 + r) return 0x00FF0000u;
          const int h = static_cast<int>(std::sqrt(static_cast<double>(r * r - (y - 8) * (y - 8))) + 0.5);
          return (x <= 16 - h || x >= 16 + h) ? 0x00FF0000u : SourceColour(x, y);
        },
        ("iris at frame " + std::to_string(frame)).c_str());
  }
  Frame();
  EXPECT_EQ(L(0)[2], 28) << "partly closed: the iris stays";
}

TEST_F(DoorsBars, IrisEndsAsAFillOrAsTheStillPicture) {
  Make(32, 16, 16);
  SetPicture(0, 32, 16, SourceColour);
  ASSERT_EQ(Start(0, 28, {4, 16, 8, 0, 30, 255, 0, 0}), 1);
  Frames(6);
  EXPECT_EQ(L(0)[2], 54);
  ExpectScreenIs(0x00FF0000, "closed in red: the fill stays");
  ASSERT_EQ(Start(0, 28, {4, 16, 8, 2000, 0}), 1);
  Frames(6);
  EXPECT_EQ(L(0)[2], 0);
  ExpectScreen(SourceColour, "opened: the still picture");
  // A centre far outside the screen fills everything it may.
  for (const std::vector<int32_t>& p : {std::vector<int32_t>{4, 5000, -5000, 3, 9}, {4, -2147483647, 2147483647, -5, 2147483647}}) {
    ASSERT_EQ(Start(0, 28, p), 1);
    Frames(3);
  }
}

TEST_F(DoorsBars, TargetFrameBarsConverge) {
  Make(32, 16, 16);
  SetPicture(0, 32, 16, [](int, int) { return kBack; });
  ASSERT_EQ(Start(0, 103, {10, 8, 4, 16, 8, 1, 255, 255, 255, 0, 0, 0, 50}), 1);
  Frame();  // starts half-way: g = 5000
  ExpectScreen([](int x, int y) { return (x == 4 || x == 27 || y == 2 || y == 13) ? 0x00FFFFFFu : kBack; }, "bars half-way");
  Frames(10);
  ExpectScreen([](int x, int y) { return (x == 8 || x == 23 || y == 4 || y == 11) ? 0x00FFFFFFu : kBack; }, "bars on the target");
  Make(800, 600, 16);
  ASSERT_EQ(Start(0, 103, {10, -5, 900, 5000, 5000, 10000}), 1);
  EXPECT_EQ(L(0)[30], 0);
  EXPECT_EQ(L(0)[31], 599);
  EXPECT_EQ(L(0)[32], 800);
  EXPECT_EQ(L(0)[33], 1);
  EXPECT_EQ(L(0)[34], 600);
}

}  // namespace
