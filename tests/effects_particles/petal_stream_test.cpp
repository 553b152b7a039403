// The petal stream: its counts, respawn, the cycle of blend steps through a
// kind's frames, the eased opacity and the cells it draws.
#include <gtest/gtest.h>

#include "effects/effect_ease.h"
#include "effects/particles/effect_hanabira.h"
#include "particle_fixture.h"

namespace {

class PetalStream : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    Make(64, 48, 32);
    SetPicture(10, 24, 12, Coded);  // 3 x 2 cells of 8 x 6
  }
  const CEffectHanabira::Petal& P(int i, int layer = 10) { return Effect<CEffectHanabira>(70)->PetalAt(layer, i); }
  int Alive(int n) {
    int alive = 0;
    for (int i = 0; i < n; ++i) alive += P(i).cell != -1;
    return alive;
  }
};

TEST_F(PetalStream, CountsRespawnAndLayersWithoutATable) {
  ASSERT_EQ(Start(10, 70, {20, 400}), 1);
  EXPECT_EQ(L(10)[30], 300);
  ASSERT_EQ(Start(10, 70, {20, 400, 8, 6, 0, 1, 32, 24, 10, 20, 0, 0, 0, 250}), 1);
  EXPECT_EQ(L(10)[30], 50);
  // Fast to the right: without respawn the layer empties, with it the
  // petals start again near the spawn point.
  for (const int respawn : {0, 1}) {
    ASSERT_EQ(Start(10, 70, {200, 20, 8, 6, 0, 1, 32, 24, 4, 20, 0, respawn}), 1);
    int restarted = 0;
    for (int frame = 0; frame < 10; ++frame) {
      std::vector<int> dead;
      for (int i = 0; i < 20; ++i)
        if (P(i).cell == -1) dead.push_back(i);
      Frame();
      for (int i : dead) {
        if (respawn == 0) {
          EXPECT_EQ(P(i).cell, -1);
          continue;
        }
        ++restarted;
        EXPECT_NE(P(i).cell, -1);
        EXPECT_LE(P(i).x / 100, 32 + 5 + 25) << "restarted at the spawn point and moved once";
      }
    }
    if (respawn == 0) {
      EXPECT_EQ(Alive(20), 0);
    } else {
      EXPECT_GT(restarted, 0);
    }
  }
  // Layer 20 has no petals of its own: nothing is drawn.
  SetPicture(20, 24, 12, Coded);
  ASSERT_EQ(Start(20, 70, {200, 20, 8, 6, 0, 1, 32, 24, 4, 0, 0, 1}), 1);
  C().ResetLayer(10);
  Frames(2);
  ExpectScreenIs(0, "layer 20");
}

TEST_F(PetalStream, BlendStepsCycleThroughTheFramesOfTheKind) {
  // Two kinds of three frames, four blend steps a frame, no reversing.
  ASSERT_EQ(Start(10, 70, {200, 30, 8, 6, 0, 2, 32, 24, 4, 0, 0, 1, 0, 0, 100, 100, 0, 50, 3, 0, 0, 0, 4}), 1);
  std::vector<int> first;
  for (int i = 0; i < 30; ++i) first.push_back(P(i).cell);
  for (int frame = 1; frame <= 13; ++frame) {
    Frame();
    for (int i = 0; i < 30; ++i) {
      if (P(i).cell == -1) continue;
      const int kind = first[i] / 12;
      ASSERT_EQ(P(i).cell, kind * 12 + (first[i] % 12 + frame) % 12) << "petal " << i;
    }
  }
}

TEST_F(PetalStream, OpacityEasesInAndTheCellsAreDrawn) {
  // One petal, standing still at (30, 20): kinds 2 of one frame, one step.
  auto start = [&](int from, int to) {
    ASSERT_EQ(Start(10, 70, {10, 1, 8, 6, 0, 2, 30, 20, 1, 0, 0, 0, 0, 0, to, from, 0, 50, 1, 0}), 1);
  };
  start(100, 100);
  FillScreen(0);
  Frame();
  const auto& p = P(0);
  const int x = p.x / 100 - 4, y = p.y / 100 - 3, cell = p.cell;
  ASSERT_GE(cell, 0);
  ASSERT_LT(cell, 2);
  ExpectScreen(
      [&](int sx, int sy) {
        const int u = sx - x, v = sy - y;
        return u >= 0 && v >= 0 && u < 8 && v < 6 ? Coded(cell * 8 + u, v) : 0u;
      },
      "the petal's cell at full opacity");
  // From 0 to 100: nothing at frame 0, then the eased percent over the
  // screen through the mask.
  start(0, 100);
  Frame();
  ExpectScreenIs(0, "opacity 0 draws nothing");
  for (int frame = 1; frame < 10; ++frame) {
    Frame();
    const int t = EffectEase(frame, 10, 0, 100, 0, 0);
    const int a = t * 256 / 100;
    const auto& q = P(0);
    const int qx = q.x / 100 - 4, qy = q.y / 100 - 3;
    const uint32_t src = Coded(q.cell * 8 + 2, 1);
    uint32_t want = 0;
    for (int b = 0; b < 32; b += 8) want |= ((((src >> b) & 255) * a) >> 8) << b;
    EXPECT_EQ(At(qx + 2, qy + 1), want) << "frame " << frame;
  }
  Frame();
  EXPECT_EQ(L(10)[2], 70) << "the effect stays; the stream is no longer drawn";
}

}  // namespace
