// Sprites kept in the layer record: hovering sprites with their timers and
// edges, fish turning at the sides of their area, and the leaf spiral's
// geometry, drawn from the cells of the layer's own picture.
#include <gtest/gtest.h>

#include <cstring>

#include "effects/particles/effect_fish.h"
#include "effects/particles/effect_hae.h"
#include "effects/particles/effect_ke.h"
#include "effects/particles/effect_konoha.h"
#include "particle_fixture.h"

namespace {

class Sprites : public ParticleTest {
 protected:
  void SetUp() override {
    ParticleTest::SetUp();
    Make(64, 48, 32);
    // A sheet of 4 x 4 cells of 8 x 6 pixels.
    SetPicture(10, 32, 24, Coded);
  }
  // The screen shows the sheet's cell (cx, cy) of w x h at (x, y) and
  // black elsewhere.
  void ExpectCellAt(int x, int y, int cx, int cy, int w, int h, const char* what) {
    ExpectScreen(
        [&](int sx, int sy) {
          const int u = sx - x, v = sy - y;
          return u >= 0 && v >= 0 && u < w && v < h ? Coded(cx + u, cy + v) : 0u;
        },
        what);
  }
  int Word(int i, int k) const { return CEffectHae::Word(i) + k; }
};

TEST_F(Sprites, HoveringSpritesTimersEdgesAndCells) {
  // 20 sprites keep 16; with no hidden time a vanished sprite is back after
  // one frame at a new place.
  ASSERT_EQ(Start(10, 108, {0, 8, 6, 20, 0, 4, 1, 1, 2, 0, 3}), 1);
  EXPECT_EQ(L(10)[32], 16);
  for (int frame = 0; frame < 12; ++frame) {
    EffectLayer before = L(10);
    Frame();
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(L(10)[Word(i, 1)] >= 1 || before[Word(i, 0)] > 0, true);
      if (before[Word(i, 0)] == 0) {
        EXPECT_GE(L(10)[Word(i, 0)], 1) << "back after one hidden frame";
      }
    }
  }
  // Mode 3: on the bottom edge, moving only sideways.
  ASSERT_EQ(Start(10, 108, {0, 8, 6, 16, 3, 1, 1, 1, 30, 0, 5}), 1);
  for (int frame = 0; frame < 10; ++frame) {
    Frame();
    for (int i = 0; i < 16; ++i) ASSERT_EQ(L(10)[Word(i, 3)], 48 - 3);
  }
  // One sprite without jitter, kind columns and animation rows: cell
  // (8 x (i mod kinds), 6 x frame) at its centre.
  ASSERT_EQ(Start(10, 108, {0, 8, 6, 1, 0, 3, 4, 2, 1000, 0, 0}), 1);
  const int cx = L(10)[Word(0, 2)], cy = L(10)[Word(0, 3)];
  for (int frame = 0; frame < 6; ++frame) {
    Frame();
    const int f = L(10)[Word(0, 4)];
    EXPECT_EQ(f, ((frame + 1) / 2) % 4);
    ExpectCellAt(cx - 4, cy - 3, 0, 6 * f, 8, 6, ("sprite frame " + std::to_string(frame)).c_str());
  }
  // After a load the sprites are laid out anew.
  L(10)[Word(0, 2)] = 1;
  L(10)[Word(0, 3)] = 1;
  C().ReSetParams();
  EXPECT_FALSE(L(10)[Word(0, 2)] == 1 && L(10)[Word(0, 3)] == 1);
}

TEST_F(Sprites, EdgeSetsPickTheirEdges) {
  const struct {
    int set, edge;
  } single[] = {{0, 0}, {1, 1}, {2, 2}, {4, 3}, {8, 4}, {16, 0}, {32, 0}};
  for (const auto& c : single) EXPECT_EQ(CEffectKe::PickEdge(c.set), c.edge) << c.set;
  for (int i = 0; i < 50; ++i) {
    const int e = CEffectKe::PickEdge(5);
    EXPECT_TRUE(e == 1 || e == 3);
  }
  // Top and bottom: each sprite sits on one of the two, and now and then
  // picks again (about once in 100 frames).
  ASSERT_EQ(Start(10, 27, {0, 8, 6, 16, 5, 1, 1, 1, 30, 0, 4, 100}), 1);
  int changes = 0;
  for (int frame = 0; frame < 200; ++frame) {
    EffectLayer before = L(10);
    Frame();
    for (int i = 0; i < 16; ++i) {
      const int edge = L(10)[Word(i, 6)];
      ASSERT_TRUE(edge == 1 || edge == 3);
      ASSERT_EQ(L(10)[Word(i, 3)], edge == 1 ? 3 : 48 - 3);
      changes += edge != before[Word(i, 6)];
    }
  }
  EXPECT_GT(changes, 3);
  EXPECT_LT(changes, 40);
  // The sprites continue after a load.
  const EffectLayer kept = L(10);
  C().ReSetParams();
  EXPECT_EQ(std::memcmp(&kept, &L(10), sizeof kept), 0);
}

TEST_F(Sprites, FishTurnAtTheSidesAndShowTheirDirection) {
  ASSERT_EQ(Start(10, 111, {0, 50}), 1);
  EXPECT_EQ(L(10)[30], 40);
  // One fish of kind 1 (of two) swimming right at 3 pixels a frame in a
  // 40-pixel area: it turns at x = 40 - 8 and shows column 2 from then on.
  ASSERT_EQ(Start(10, 111, {0, 2, 8, 6, 0, 10, 40, 6, 2, 1, 1, 3, 3, 0}), 1);
  const int w = CEffectFish::Word(1);
  L(10)[w] = 20;
  L(10)[w + 2] = 3;
  // Fish 0 swims under fish 1, which is drawn over it.
  for (int k = 0; k < 4; ++k) L(10)[CEffectFish::Word(0) + k] = L(10)[w + k];
  bool turned = false;
  for (int frame = 0; frame < 8; ++frame) {
    Frame();
    const int x = L(10)[w], speed = L(10)[w + 2];
    if (speed < 0) turned = true;
    EXPECT_LE(x, 32);
    ExpectCellAt(x, L(10)[w + 1], (speed > 0 ? 1 : 0) * 8 + 2 * 8 * 1, 0, 8, 6, "fish 1");
  }
  EXPECT_TRUE(turned);
}

TEST_F(Sprites, LeafSpiralGeometry) {
  SetPicture(10, 4, 4, Coded);
  EXPECT_EQ(Effect<CEffectKonoha>(104)->Cos(0), 256);
  EXPECT_EQ(Effect<CEffectKonoha>(104)->Sin(90), 256);
  // The table truncates toward zero after adding 0.5: -1 becomes -255.
  EXPECT_EQ(Effect<CEffectKonoha>(104)->Cos(180), -255);
  // One leaf on one arm from the centre (20, 15), 7 pixels a frame outward.
  const struct {
    int turn, frame, x, y;
  } cases[] = {{0, 0, 18, 13}, {0, 3, 18 + 21, 13}, {90, 1, 18, 13 + 7}, {90, 2, 18 - 13, 13}, {-90, 1, 18, 13 - 6}};
  for (const auto& c : cases) {
    ASSERT_EQ(Start(10, 104, {0, 4, 4, 1, 1, 1, 1, 7, c.turn, 0, 1000, 0, 20, 15}), 1);
    Frames(c.frame);
    Frame();
    ExpectCellAt(c.x, c.y, 0, 0, 4, 4, ("turn " + std::to_string(c.turn)).c_str());
  }
  // With a frame offset of 3 the first leaf shows at frame 3.
  ASSERT_EQ(Start(10, 104, {0, 4, 4, 1, 1, 1, 1, 7, 0, 0, 1000, 3, 20, 15}), 1);
  Frames(3);
  ExpectScreenIs(0, "not yet");
  Frame();
  ExpectCellAt(18, 13, 0, 0, 4, 4, "the first leaf");
  // Turning frames of 500 and no arms are held to 1..360.
  ASSERT_EQ(Start(10, 104, {0, 4, 4, 1, 500, 10, 0}), 1);
  EXPECT_EQ(L(10)[33], 360);
  EXPECT_EQ(L(10)[35], 1);
  Frames(2);
}

}  // namespace
