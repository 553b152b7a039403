// The processor's window picture: the client area letterboxed into the
// window, the frame scaled into it, and a changed rectangle of the frame
// redrawing exactly the window pixels it reaches.
#include "host/host_scaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(HostLetterbox, TheClientAreaKeepsItsShapeCentred) {
  struct Case {
    int ow, oh, cw, ch;
    HostRect want;
  } cases[] = {
      {800, 600, 800, 600, {0, 0, 800, 600}},
      {1600, 1200, 800, 600, {0, 0, 1600, 1200}},
      {1920, 1080, 800, 600, {240, 0, 1440, 1080}},  // bars left and right
      {1000, 1000, 800, 600, {0, 125, 1000, 750}},   // bars above and below
      {1001, 1000, 800, 600, {0, 125, 1001, 750}},   // 750.75 rows: the part row is bar
      {250, 150, 96, 64, {12, 0, 225, 150}},
      {0, 600, 800, 600, {0, 0, 0, 0}},
      {800, 600, 0, 600, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const HostRect r = HostLetterbox(c.ow, c.oh, c.cw, c.ch);
    const std::string what = std::to_string(c.ow) + "x" + std::to_string(c.oh);
    EXPECT_EQ(r.x, c.want.x) << what;
    EXPECT_EQ(r.y, c.want.y) << what;
    EXPECT_EQ(r.w, c.want.w) << what;
    EXPECT_EQ(r.h, c.want.h) << what;
  }
}

HostScaleGeometry Fitted(int ow, int oh, int cw, int ch, HostRect src, HostRect dst, int fw, int fh, bool linear) {
  HostScaleGeometry g;
  g.clientWidth = cw;
  g.clientHeight = ch;
  g.FitInto(ow, oh);
  g.src = src;
  g.dst = dst;
  g.frameWidth = fw;
  g.frameHeight = fh;
  g.linear = linear;
  return g;
}

TEST(HostScaler, TwiceAcrossMixesNeighboursByTheirDistance) {
  // Output centres at 0.25, 0.75, 1.25, 1.75 frame pixels: the outer two
  // are the edge pixels, the inner two a quarter and three quarters of the
  // way, in 256ths (64 and 192) of the blue 255, rounded down.
  const uint32_t frame[2] = {0xFF000000u, 0xFF0000FFu};
  CHostScaler s;
  s.Set(Fitted(4, 1, 4, 1, {0, 0, 2, 1}, {0, 0, 4, 1}, 2, 1, true));
  ASSERT_EQ(s.Picture().w, 4);
  std::vector<uint32_t> out(4, 0xDEADBEEF);
  s.Draw(frame, 2, HostRect{0, 0, 4, 1}, out.data(), 4);
  EXPECT_EQ(out, (std::vector<uint32_t>{0x000000, 0x00003F, 0x0000BF, 0x0000FF}));
  // Nearest pixels: each frame pixel twice.
  s.Set(Fitted(4, 1, 4, 1, {0, 0, 2, 1}, {0, 0, 4, 1}, 2, 1, false));
  s.Draw(frame, 2, HostRect{0, 0, 4, 1}, out.data(), 4);
  EXPECT_EQ(out, (std::vector<uint32_t>{0x000000, 0x000000, 0x0000FF, 0x0000FF}));
}

std::vector<uint32_t> Pattern(int w, int h, uint32_t seed) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < px.size(); ++i) px[i] = (static_cast<uint32_t>(i + seed) * 2654435761u) | 0xFF000000u;
  return px;
}

TEST(HostScaler, OneToOneIsTheFrameAtItsPlace) {
  const int fw = 40, fh = 30;
  const std::vector<uint32_t> frame = Pattern(fw, fh, 1);
  CHostScaler s;
  // The part (5, 3) 20 x 10 of the frame shown at (7, 2) of a 40 x 30 window.
  s.Set(Fitted(40, 30, 40, 30, {5, 3, 20, 10}, {7, 2, 20, 10}, fw, fh, true));
  EXPECT_TRUE(s.OneToOne());
  const HostRect p = s.Picture();
  EXPECT_EQ(p.x, 7);
  EXPECT_EQ(p.y, 2);
  EXPECT_EQ(p.w, 20);
  EXPECT_EQ(p.h, 10);
  std::vector<uint32_t> out(40 * 30, 0x123456);
  s.Draw(frame.data(), fw, HostRect{0, 0, 40, 30}, out.data(), 40);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool in = x >= 7 && x < 27 && y >= 2 && y < 12;
      const uint32_t want = in ? frame[(y - 2 + 3) * fw + x - 7 + 5] & 0xFFFFFF : 0x123456;
      ASSERT_EQ(out[y * 40 + x], want) << x << "," << y;
    }
  // A changed rectangle reaches its own pixels only.
  const HostRect r = s.Reach(HostRect{10, 5, 3, 2});
  EXPECT_EQ(r.x, 12);
  EXPECT_EQ(r.y, 4);
  EXPECT_EQ(r.w, 3);
  EXPECT_EQ(r.h, 2);
}

// The window drawn whole from the old frame, then only where the changed
// rectangle reaches from the new one, is the window drawn whole from the new
// frame; and the reach is a small part of the picture.
TEST(HostScaler, AChangedRectangleRedrawsWhatAWholeDrawWouldChange) {
  struct Case {
    const char* what;
    HostScaleGeometry g;
    HostRect changed;
  } cases[] = {
      {"1:1", Fitted(96, 64, 96, 64, {0, 0, 96, 64}, {0, 0, 96, 64}, 96, 64, true), {40, 50, 8, 6}},
      {"up 2.34, bars at the sides", Fitted(250, 150, 96, 64, {0, 0, 96, 64}, {0, 0, 96, 64}, 96, 64, true),
       {40, 50, 8, 6}},
      {"up 2.5, bars above and below", Fitted(240, 200, 96, 64, {0, 0, 96, 64}, {0, 0, 96, 64}, 96, 64, true),
       {0, 0, 5, 5}},
      {"down 0.7", Fitted(67, 45, 96, 64, {0, 0, 96, 64}, {0, 0, 96, 64}, 96, 64, true), {90, 59, 6, 5}},
      {"nearest, up 3", Fitted(288, 192, 96, 64, {0, 0, 96, 64}, {0, 0, 96, 64}, 96, 64, false), {31, 17, 1, 1}},
      {"a part of the frame placed and scaled", Fitted(300, 200, 96, 64, {10, 8, 50, 30}, {5, 4, 80, 50}, 96, 64, true),
       {20, 20, 4, 4}},
      {"src past the frame's edge", Fitted(200, 100, 100, 50, {-10, -5, 100, 50}, {0, 0, 100, 50}, 96, 48, true),
       {88, 40, 8, 8}},
  };
  for (const Case& c : cases) {
    const int fw = c.g.frameWidth, fh = c.g.frameHeight, ow = c.g.outWidth, oh = c.g.outHeight;
    const HostRect all{0, 0, ow, oh};
    std::vector<uint32_t> frame = Pattern(fw, fh, 7);
    CHostScaler s;
    s.Set(c.g);
    ASSERT_GT(s.Picture().w, 0) << c.what;
    std::vector<uint32_t> patched(static_cast<size_t>(ow) * oh, 0x0A0B0C);
    std::vector<uint32_t> whole = patched;
    s.Draw(frame.data(), fw, all, patched.data(), ow);
    const std::vector<uint32_t> before = patched;
    for (int y = c.changed.y; y < c.changed.y + c.changed.h; ++y)
      for (int x = c.changed.x; x < c.changed.x + c.changed.w; ++x) frame[y * fw + x] ^= 0x00FFFFFF;
    const HostRect reach = s.Reach(c.changed);
    s.Draw(frame.data(), fw, reach, patched.data(), ow);
    s.Draw(frame.data(), fw, all, whole.data(), ow);
    int changed_pixels = 0;
    for (size_t i = 0; i < whole.size(); ++i) {
      ASSERT_EQ(patched[i], whole[i]) << c.what << ": pixel " << i % ow << "," << i / ow;
      changed_pixels += before[i] != whole[i];
    }
    EXPECT_GT(changed_pixels, 0) << c.what;
    const HostRect p = s.Picture();
    EXPECT_LT(int64_t{reach.w} * reach.h * 8, int64_t{p.w} * p.h) << c.what << ": the reach is most of the picture";
    EXPECT_TRUE(reach.x >= p.x && reach.y >= p.y && reach.x + reach.w <= p.x + p.w && reach.y + reach.h <= p.y + p.h)
        << c.what;
  }
}

TEST(HostScaler, AGeometryBeyondAnyScreenDrawsNoPicture) {
  CHostScaler s;
  s.Set(Fitted(100, 100, 100, 100, {0, 0, 1 << 20, 100}, {0, 0, 100, 100}, 1 << 20, 100, true));
  EXPECT_EQ(s.Picture().w, 0);
  EXPECT_EQ(s.Reach(HostRect{0, 0, 10, 10}).w, 0);
  s.Set(Fitted(100, 100, 100, 100, {0, 0, 0, 100}, {0, 0, 100, 100}, 100, 100, true));
  EXPECT_EQ(s.Picture().w, 0);
}

}  // namespace
