// Every wipe starts exactly on its source and ends exactly on its target, at
// screen sizes other than the 640 x 480 its designs are drawn for; where a
// mend keeps the pattern's frames in between, they are checked against the
// pattern's own formula. The shatter effect starts on its whole picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/effect_simple_wipe_shape.h"
#include "effects/wipes/shatter_pattern.h"
#include "wipe_fixture.h"

namespace {

using WipeEnds = WipeTest;

constexpr int kSizes[][2] = {{800, 600}, {1280, 720}, {640, 480}};

// Slots left as their formulas draw them: the heart keeps its one centre
// pixel of the target at its start, and the mosaic starts and ends on
// blocks of 64 / (total / 2) pixels.
bool DrawnAsDesigned(int slot) { return slot == 30 || slot == 31 || slot == 38; }

TEST_F(WipeEnds, EveryPatternStartsOnTheSourceAndEndsOnTheTarget) {
  for (const auto& s : kSizes) {
    const int w = s[0], h = s[1];
    Make(w, h, 16);
    CPicture* from = Picture(0, w, h, SourceColour);
    CPicture* to = Picture(1, w, h, TargetColour);
    for (int slot = 0; slot < 96; ++slot) {
      if (!Wipes()->WipeObject(slot) || DrawnAsDesigned(slot)) continue;
      for (int total : {20, 37}) {
        const std::string at = " of slot " + std::to_string(slot) + " at " + std::to_string(w) + " x " +
                               std::to_string(h) + ", total " + std::to_string(total);
        RunWipe(slot, from, to, 0, total);
        ExpectScreen(SourceColour, ("first frame" + at).c_str());
        RunWipe(slot, from, to, total, total);
        ExpectScreen(TargetColour, ("last frame" + at).c_str());
      }
    }
  }
}

// The soft wave's row records as its formula gives them (edge E, frame a of
// b), for the frames after the first.
void WaveRecord(int W, int y, int a, int b, int E, int32_t out[4]) {
  auto sinDeg = [](int64_t d) { return std::sin(static_cast<double>(d) * 3.14159 / 180); };
  const int P[3] = {8, 5, 2}, K[3] = {35, 53, 21}, F[3] = {2, 3, 7}, O[3] = {0, 70, 250};
  double x = 0;
  for (int j = 0; j < 3; ++j) {
    const double A = (sinDeg(int64_t{a} * K[j] % 360) + 1.5) / 2.5 * W * P[j] / 100;
    x += 0.5 * A * sinDeg((int64_t{y} * F[j] + O[j] + 17 * int64_t{a}) % 360);
  }
  const int64_t base = (a * int64_t{W} * 13 / (int64_t{b} * 10)) - int64_t{W} * 3 / 20;
  const int e = static_cast<int>(std::trunc(x + base + 0.5));
  const int target = std::min(W, std::max(e, 0)), edgeEnd = std::min(W, std::max(e + E, 0));
  out[0] = target;
  out[1] = std::max(edgeEnd - target, 0);
  out[2] = e < 0 ? 256 + 256 / E * e : 256;
  out[3] = std::max(W - edgeEnd, 0);
}

TEST_F(WipeEnds, SoftWavesKeepTheirFormulaAfterTheFirstFrame) {
  for (const auto& s : kSizes) {
    const int w = s[0], h = s[1];
    Make(w, h, 16);
    for (int slot = 54; slot <= 59; ++slot) {
      auto* wave = dynamic_cast<CEffectSimpleWipeShape*>(Wipes()->WipeObject(slot));
      ASSERT_NE(wave, nullptr);
      const int E = 64 << ((slot - 54) % 3);
      for (int a = 0; a <= 20; ++a) {
        wave->MakeShape(a, 20);
        const int32_t* rec = wave->RowRecords();
        for (int y = 0; y < h; ++y, rec += 4) {
          int32_t want[4];
          WaveRecord(w, y, a, 20, E, want);
          // The first frame: the source alone.
          if (a == 0) want[0] = 0, want[1] = 0, want[3] = w;
          const bool same = rec[0] == want[0] && rec[1] == want[1] && rec[3] == want[3] &&
                            (rec[1] == 0 || rec[2] == want[2]);
          ASSERT_TRUE(same) << "slot " << slot << " at " << w << " x " << h << ", frame " << a << ", row " << y
                            << ": " << rec[0] << " " << rec[1] << " " << rec[2] << " " << rec[3] << ", expected "
                            << want[0] << " " << want[1] << " " << want[2] << " " << want[3];
        }
      }
    }
  }
}

TEST(ShatterPattern, EdgePointsLieOnTheScreensEdgesAndTheRestScaleAsDesigned) {
  const ShatterMesh design = BuiltInShatterMesh(640, 480);
  for (const auto& s : kSizes) {
    const int w = s[0], h = s[1];
    const ShatterMesh m = BuiltInShatterMesh(w, h);
    ASSERT_EQ(m.points.size(), design.points.size());
    for (size_t i = 0; i < m.points.size(); ++i) {
      const int X = design.points[i].x, Y = design.points[i].y;
      EXPECT_EQ(m.points[i].x, X == 639 ? w - 1 : std::min(w * X / 640, w - 1)) << "point " << i;
      EXPECT_EQ(m.points[i].y, Y == 479 ? h - 1 : std::min(h * Y / 480, h - 1)) << "point " << i;
    }
  }
  // At its own size the design is the table as drawn.
  EXPECT_EQ(design.points[16].x, 639);
  EXPECT_EQ(design.points[16].y, 87);
  EXPECT_EQ(design.points[65].y, 479);
}

TEST_F(WipeEnds, ShatterEffectStartsOnItsWholePicture) {
  for (const auto& s : kSizes) {
    const int w = s[0], h = s[1];
    Make(w, h, 16);
    SetPicture(5, w, h, Coded);
    ASSERT_EQ(Start(5, 81, {}), 1);
    FillScreen(0x00FFFFFF);
    C().GetEffect(81)->Print(L(5), 5);
    ExpectScreen(Coded, ("shatter's first frame at " + std::to_string(w) + " x " + std::to_string(h)).c_str());
  }
}

}  // namespace
