// The whirl's kept tables against the direct formula: every screen pixel's
// source point, over a grid of screen sizes, centres (inside, on the edges,
// far outside), twists, zooms and reaches.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "base/graphics/blit_kernels.h"
#include "effect_fixture.h"
#include "effects/common_effect.h"
#include "effects/movie_warp_map.h"

namespace {

struct Size {
  int w, h;
};

void ExpectPathIsDirect(const Size& s, int64_t cx, int64_t cy, const WarpFrame& f, CMovieWarpMap& map) {
  map.Prepare(s.w, s.h, cx, cy);
  map.BeginFrame(f);
  std::vector<int64_t> sx(static_cast<size_t>(s.w)), sy(sx.size());
  for (int y = 0; y < s.h; ++y) {
    map.MapRow(y, sx.data(), sy.data());
    for (int x = 0; x < s.w; ++x) {
      int64_t wx = 0, wy = 0;
      WarpSourceDirect(x - cx, y - cy, f, &wx, &wy);
      if (sx[static_cast<size_t>(x)] != wx || sy[static_cast<size_t>(x)] != wy) {
        ADD_FAILURE() << s.w << " x " << s.h << ", centre (" << cx << ", " << cy << "), twist " << f.twist
                      << ", 1/zoom " << f.inverse << ", reach " << f.reach << ": pixel (" << x << ", " << y
                      << ") reads (" << sx[static_cast<size_t>(x)] << ", " << sy[static_cast<size_t>(x)]
                      << "), the formula (" << wx << ", " << wy << ")";
        return;
      }
    }
  }
}

// The packed path and the plain path, each against the formula.
void ExpectMapIsDirect(const Size& s, int64_t cx, int64_t cy, const WarpFrame& f, CMovieWarpMap& map) {
  for (bool simd : {true, false}) {
    SetBlitSimd(simd);
    ExpectPathIsDirect(s, cx, cy, f, map);
  }
  SetBlitSimd(true);
}

WarpFrame Frame(int64_t twist, int zoomTenths, int64_t reach, int64_t offX = 0, int64_t offY = 0) {
  WarpFrame f;
  f.inverse = 1.0 / (zoomTenths * 0.001);
  f.twist = twist;
  f.reach = reach;
  f.offX = offX;
  f.offY = offY;
  return f;
}

TEST(MovieWarpMap, SmallScreensOverAGridOfCentresTwistsAndZooms) {
  const Size sizes[] = {{32, 32}, {33, 17}, {1, 1}, {7, 90}, {64, 3}};
  const int64_t twists[] = {0, 180, 90, -720, 1, 359, 100000, -2147483648LL, int64_t{1} << 44};
  const int zooms[] = {1000, 500, 1, 1999, 123456, 333};
  const int64_t reaches[] = {10, 160, 5000};
  CMovieWarpMap map;  // one map for all, as the effect keeps it
  for (const Size& s : sizes) {
    const int64_t centres[][2] = {{s.w / 2, s.h / 2}, {0, 0}, {s.w - 1, s.h - 1}, {-50, 20},
                                  {s.w + 1000, -3000}, {INT_MIN, INT_MAX}, {3, s.h / 3}};
    for (const auto& c : centres)
      for (int64_t t : twists)
        for (int z : zooms)
          for (int64_t r : reaches) ExpectMapIsDirect(s, c[0], c[1], Frame(t, z, r, 5, -9), map);
  }
}

TEST(MovieWarpMap, GameScreensAtTheFramesOfARun) {
  const Size sizes[] = {{800, 600}, {640, 480}};
  CMovieWarpMap map;
  for (const Size& s : sizes) {
    const int64_t centres[][2] = {{s.w / 2, s.h / 2}, {123, 457}, {s.w, -1}};
    for (const auto& c : centres) {
      // Reach 3000 (a 600-pixel picture): the twist of a default run at its
      // start, middle and end, and a zoom that changes the radii.
      for (int64_t twist : {180, 90, 0}) ExpectMapIsDirect(s, c[0], c[1], Frame(twist, 1000, 3000, 400, 300), map);
      ExpectMapIsDirect(s, c[0], c[1], Frame(-1000, 1500, 3000), map);
    }
  }
}

// The whole effect on a picture with a soft mask, at half opacity and a
// zoom, against the formula's points and the blend, pixel by pixel.
using WhirlFrames = EffectTest;

TEST_F(WhirlFrames, EveryFrameIsTheFormulasPicture) {
  constexpr int W = 61, H = 45, PW = 50, PH = 40;
  Make(W, H, 16);
  std::vector<uint32_t> px(PW * PH);
  std::vector<uint8_t> mask(px.size());
  for (int y = 0; y < PH; ++y)
    for (int x = 0; x < PW; ++x) {
      px[static_cast<size_t>(y * PW + x)] = Coded(x, y);
      mask[static_cast<size_t>(y * PW + x)] = static_cast<uint8_t>(x < 10 ? 0 : x < 20 ? x * 12 : 255);
    }
  ASSERT_TRUE(FillPicture(C().GetLayerPicture(4), PW, PH, px.data(), mask.data()));
  C().SetLayerPicture(4, 4);
  for (bool simd : {true, false}) {
    SetBlitSimd(simd);
    ASSERT_EQ(Start(4, 105, {10, 27, 19, 300, 0, 0, 0, 50, 100, 0, 0, 80, 130}), 1);
    for (int frame = 0; frame <= 10; ++frame) {
      L(4)[27] = frame;
      std::vector<uint32_t> before(static_cast<size_t>(W * H));
      for (int i = 0; i < W * H; ++i) before[static_cast<size_t>(i)] = ScreenPixels[i] = 0x00102030u * (i % 7);
      C().GetEffect(105)->Print(L(4), 4);
      // The frame's values as the effect eases them: linear here.
      const int64_t twist = (10000 - int64_t{10000} * frame / 10) * 300 / 10000;
      const int opacity = 100 + (50 - 100) * frame / 10;
      const int zoom = 1300 + (800 - 1300) * frame / 10;
      WarpFrame f;
      f.inverse = 1.0 / (zoom * 0.001);
      f.twist = twist;
      f.reach = 200;
      f.offX = 27;
      f.offY = 19;
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          int64_t sx = 0, sy = 0;
          WarpSourceDirect(x - 27, y - 19, f, &sx, &sy);
          uint32_t want = before[static_cast<size_t>(y * W + x)];
          if (sx >= 0 && sy >= 0 && sx < PW && sy < PH) {
            int a = mask[static_cast<size_t>(sy * PW + sx)];
            if (opacity != 100) a = a * opacity / 100;
            const uint32_t src = px[static_cast<size_t>(sy * PW + sx)];
            if (a == 255) {
              want = src;
            } else if (a != 0) {
              uint32_t out = 0;
              for (int k = 0; k <= 16; k += 8)
                out |= ((((src >> k) & 0xFF) * a + ((want >> k) & 0xFF) * (256 - a)) >> 8 & 0xFF) << k;
              want = out;
            }
          }
          ASSERT_EQ(At(x, y), want) << "frame " << frame << ", pixel (" << x << ", " << y << ")";
        }
    }
  }
  SetBlitSimd(true);
}

}  // namespace
