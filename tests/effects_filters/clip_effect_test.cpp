// The line and box clip of a layer: which columns of each row stay visible,
// the opacity and tint of the visible part and the edges along the cut.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/effect_fixture.h"

namespace {

constexpr uint32_t kBack = 0x00204060;

int B(uint32_t p, int c) { return static_cast<int>((p >> (8 * c)) & 0xFF); }

// The visible part at full opacity: a = ((255 + 1) x 255) >> 8 = 255.
uint32_t Shown(uint32_t colour, uint32_t screen, int a = 255) {
  uint32_t out = 0;
  // The weights add up to 256, so even at a = 255 the screen keeps 1/256: a byte of 100 over 96
  // gives (25500 + 96) >> 8 = 99.
  for (int c = 0; c < 4; ++c) out |= static_cast<uint32_t>((a * B(colour, c) + (256 - a) * B(screen, c)) >> 8) << (8 * c);
  return out;
}

class Clip : public EffectTest {
 protected:
  void Scene(int w, int h) {
    Make(w, h, 16);
    SetPicture(0, w, h, [](int, int) { return kBack; }, false);
    SetPicture(5, w, h, Coded);
  }
  // Parameters 2 to 6 and the rest at their defaults.
  int Geometry(int x0, int y0, int dx, int dy, int box, std::vector<int32_t> more = {}) {
    // The first value makes the run one frame long; whatever is in more follows straight after the
    // box flag.
    std::vector<int32_t> p = {1, x0, y0, dx, dy, box};
    p.insert(p.end(), more.begin(), more.end());
    return Start(5, 136, p);
  }
  void ExpectKept(const std::function<bool(int, int)>& kept, const char* what) {
    ExpectScreen([&](int x, int y) { return kept(x, y) ? Shown(Coded(x, y), kBack) : kBack; }, what);
  }
};

TEST_F(Clip, ALineKeepsOneSideOfIt) {
  Scene(64, 48);
  ASSERT_EQ(Geometry(32, 24, -6, -4, 0), 1);
  Frames(2);
  const float k = -6.0f / -4.0f;
  ExpectKept([&](int x, int y) {
    // The cast cuts towards zero, so it is not plain rounding left of X0: row 22 gives -3.0 + 0.5
    // = -2.5, cut to -2, and the line is at column 30, not 29.
    const int c = 32 + static_cast<int>(static_cast<float>(y - 24) * k + 0.0f + 0.5f);
    // A cut past the right edge hides the whole row, one left of column 0 shows all of it.
    return c < 64 && x >= std::max(c, 0);
  }, "right of the line");
  ASSERT_EQ(Geometry(32, 24, 6, 4, 0), 1);  // the other side
  Frames(2);
  ExpectKept([&](int x, int y) {
    // The extra -1 ends this side just before the other begins: row 26 keeps columns up to 34 here
    // and from 35 there. In row 24, -0.5 is cut to 0, so column 32 belongs to both.
    const int c = 32 + static_cast<int>(static_cast<float>(y - 24) * k - 1.0f + 0.5f);
    return c >= 0 && x <= std::min(c, 63);
  }, "left of the line");
}

TEST_F(Clip, StraightLinesAndTheirEdgeCases) {
  // The sign picks the side: dx above 0 keeps the rows from Y0 down, below 0 those up to it; dy
  // below 0 keeps the columns from X0 on, above 0 those up to it. So Y0 = -5 with dx = 4 keeps
  // every row.
  const struct {
    int x0, y0, dx, dy;
    std::function<bool(int, int)> kept;
    const char* what;
  } cases[] = {
      {10, 20, 0, 0, [](int, int y) { return y >= 20; }, "no direction: a horizontal line, its row included"},
      {10, 20, -3, 0, [](int, int y) { return y <= 20; }, "rows above"},
      {10, 20, 0, -10, [](int x, int) { return x >= 10; }, "vertical, columns from X0"},
      {10, 20, 0, 10, [](int x, int) { return x <= 10; }, "vertical, columns up to X0"},
      {10, -5, 4, 0, [](int, int) { return true; }, "above the screen"},
      {10, 53, -4, 0, [](int, int) { return true; }, "below the screen"},
  };
  for (const auto& c : cases) {
    Scene(64, 48);
    ASSERT_EQ(Geometry(c.x0, c.y0, c.dx, c.dy, 0), 1);
    Frames(2);
    ExpectKept(c.kept, c.what);
  }
}

TEST_F(Clip, ABoxKeepsItsInsideAndGetsAFrame) {
  Scene(160, 130);
  ASSERT_EQ(Geometry(100, 100, 50, 0, 1, {100, 100, 0, 0, 0, 0, 0, 255, 255, 255, 4}), 1);
  Frames(2);
  ExpectScreenIs(kBack, "a box of no height draws nothing, not even its frame");
  // Edge width 4 in black at 100%.
  ASSERT_EQ(Geometry(100, 100, 50, 20, 1, {100, 100, 0, 0, 0, 0, 0, 255, 255, 255, 4, 100, 0, 0, 0}), 1);
  Frames(2);
  ExpectScreen([](int x, int y) {
    // The edge straddles the box's border, two pixels outside and two inside: the top at 100
    // covers rows 98 to 101. It is tested before the inside because it hides that part of the
    // picture.
    const bool top = y >= 98 && y < 102, bottom = y >= 118 && y < 122;
    const bool left = x >= 98 && x < 102, right = x >= 148 && x < 152;
    if (x >= 98 && x < 152 && (top || bottom)) return 0u;
    if (y >= 102 && y < 118 && (left || right)) return 0u;
    if (x >= 100 && x < 150 && y >= 100 && y < 120) return Shown(Coded(x, y), kBack);
    return kBack;
  }, "box 100..149 x 100..119 with its frame");
}

TEST_F(Clip, OpacityAndTintOfTheVisiblePart) {
  Scene(32, 16);
  // Whole screen kept (a line above it), opacity 50%, tint from (200, 0, 100).
  ASSERT_EQ(Geometry(0, -1, 1, 0, 0, {50, 50, 0, 0, 1, 0, 0, 200, 0, 100}), 1);
  ASSERT_EQ(L(5)[27], 0);
  Frame();  // frame 0 of 1: e = 0, the tint colour alone
  // 127.5 is cut to 127, so the screen keeps 129 / 256.
  const int o = 50 * 100 * 255 / 10000, a = (256 * o) >> 8;
  ExpectScreen([&](int, int) { return Shown(0x00C80064u, kBack, a); }, "tint colour");
  Frame();  // the end: e = 255
  ExpectScreen([&](int x, int y) {
    uint32_t c = 0;
    // Even at the end the tint step scales by 255 / 256, so a byte of 100 goes into the blend as
    // 99.
    for (int k = 0; k < 3; ++k) c |= static_cast<uint32_t>((B(Coded(x, y), k) * 255) >> 8) << (8 * k);
    return Shown(c, kBack, a);
  }, "own colours");
}

}  // namespace
