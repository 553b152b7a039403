// The presenter on the headless display: the surface format it picks, the
// outer fill, lost contents, clipping of the blit, and a whole frame from the
// back buffer to what the window shows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/graphics/direct_draw_screen.h"
#include "base/graphics/pixel_converter.h"
#include "base/graphics/screen_buffer.h"
#include "host/headless/headless_backend.h"
#include "host/headless/headless_window.h"
#include "support/scratch.h"

namespace {

struct Rig {
  std::unique_ptr<CHeadlessWindow> window;
  std::unique_ptr<CDirectDrawScreen> screen;
};

Rig MakeRig(const HostPixelFormat& format, int w, int h, int r = 0, int g = 0, int b = 0, int winX = 0,
            HostRect desktop = HostRect{0, 0, 1920, 1080}) {
  HostHeadlessOptions opt;
  opt.desktopFormat = format;
  opt.desktop = desktop;
  HostUseHeadless(opt);
  Rig rig;
  rig.window.reset(dynamic_cast<CHeadlessWindow*>(HostCreateWindow()));
  EXPECT_TRUE(rig.window->Create("t", winX, 0, w, h));
  rig.screen.reset(CDirectDrawScreen::Create(rig.window.get(), w, h, r, g, b));
  return rig;
}

// The back buffer of w x h at src converted through conv (its destination
// set) into the locked surface, which is then unlocked.
void ConvertInto(CDirectDrawScreen* s, CPixelConverter& conv, const uint32_t* src, int w, int h) {
  ASSERT_EQ(s->Lock(), 1);
  conv.srcPixels = src;
  conv.srcStride = w * 4;
  conv.srcWidth = w;
  conv.srcHeight = h;
  conv.dstBits = s->lockedBits;
  conv.dstPitch = s->lockedPitch;
  conv.Convert(s->bitCount, 0, 0, w, h);
  s->Unlock();
}

std::vector<uint32_t> Shown(Rig& rig) {
  std::vector<uint32_t> px;
  int w, h;
  EXPECT_TRUE(rig.window->HeadlessDisplay()->ReadFrame(&px, &w, &h));
  return px;
}

TEST(DirectDrawScreen, FormatFlagsFromTheDesktop) {
  HostPixelFormat odd16 = HostFormatOfDepth(16);
  odd16.greenMask = 0x3F0;
  const struct {
    HostPixelFormat f;
    int bits, is565, is555, order24, order32;
  } cases[] = {
      {HostFormatOfDepth(16), 16, 1, 0, 1, 1},        {HostFormatOfDepth(16, true), 16, 0, 1, 1, 1},
      {odd16, 16, 0, 0, 1, 1},                        {HostFormatOfDepth(24), 24, 0, 0, 1, 1},
      {HostFormatOfDepth(24, false, true), 24, 0, 0, 0, 1}, {HostFormatOfDepth(32), 32, 0, 0, 1, 1},
      {HostFormatOfDepth(32, false, true), 32, 0, 0, 1, 0},
  };
  for (const auto& c : cases) {
    Rig rig = MakeRig(c.f, 8, 2);
    EXPECT_EQ(rig.screen->bitCount, c.bits);
    EXPECT_EQ(rig.screen->is565, c.is565);
    EXPECT_EQ(rig.screen->is555, c.is555);
    EXPECT_EQ(rig.screen->order24, c.order24);
    EXPECT_EQ(rig.screen->order32, c.order32);
    EXPECT_EQ(rig.screen->Lock(), 1);
    EXPECT_EQ(rig.screen->lockedPitch, 8 * c.bits / 8);
    EXPECT_EQ(rig.screen->Unlock(), 1);
  }
}

TEST(DirectDrawScreen, OuterFillInEveryFormat) {
  HostPixelFormat odd16 = HostFormatOfDepth(16);
  odd16.greenMask = 0x3F0;
  const struct {
    HostPixelFormat f;
    std::vector<uint8_t> px;
  } cases[] = {
      {HostFormatOfDepth(16), {0xAA, 0x11}},           // (0x12, 0x34, 0x56) as 5-6-5
      {HostFormatOfDepth(16, true), {0xCA, 0x08}},     // as 5-5-5
      {odd16, {0, 0}},                                 // a 16-bit format of neither kind: black
      {HostFormatOfDepth(24), {0x56, 0x34, 0x12}},
      {HostFormatOfDepth(24, false, true), {0x12, 0x34, 0x56}},
      {HostFormatOfDepth(32), {0x56, 0x34, 0x12, 0}},
      {HostFormatOfDepth(32, false, true), {0x12, 0x34, 0x56, 0}},
  };
  for (const auto& c : cases) {
    Rig rig = MakeRig(c.f, 5, 3, 0x12, 0x34, 0x56);
    ASSERT_EQ(rig.screen->Lock(), 1);
    for (int i = 0; i < 15; ++i)
      for (size_t b = 0; b < c.px.size(); ++b)
        ASSERT_EQ(rig.screen->lockedBits[i * c.px.size() + b], c.px[b]) << c.f.bits << " pixel " << i;
    rig.screen->Unlock();
    EXPECT_EQ(rig.window->HeadlessDisplay()->FillColor(), 0x123456u);
  }
}

TEST(DirectDrawScreen, LostContentsAreRefilledAndReportedOnce) {
  Rig rig = MakeRig(HostFormatOfDepth(32), 4, 4, 9, 9, 9);
  ASSERT_EQ(rig.screen->Lock(), 1);
  std::fill(rig.screen->lockedBits, rig.screen->lockedBits + 64, 0x77);
  rig.screen->Unlock();
  EXPECT_EQ(rig.screen->CheckLost(), 0);
  rig.window->HeadlessDisplay()->SimulateLost();
  EXPECT_EQ(rig.screen->CheckLostIf(0), 0);
  EXPECT_EQ(rig.screen->CheckLostIf(1), 1);
  EXPECT_EQ(rig.screen->CheckLost(), 0);
  ASSERT_EQ(rig.screen->Lock(), 1);
  EXPECT_EQ(rig.screen->lockedBits[0], 9);
  EXPECT_EQ(rig.screen->lockedBits[3], 0);
  rig.screen->Unlock();
}

TEST(DirectDrawScreen, WithoutADisplayNothingHappens) {
  std::unique_ptr<CDirectDrawScreen> s(CDirectDrawScreen::Create(nullptr, 8, 8));
  EXPECT_EQ(s->CheckLost(), 1);
  EXPECT_EQ(s->CheckLostIf(1), 0);
  EXPECT_EQ(s->Lock(), 0);
  EXPECT_EQ(s->BltRect(0, 0, 8, 8, 0, 0, 8, 8, 0), 0);
  EXPECT_EQ(s->ChangeScreenMode(), 0);
  EXPECT_EQ(s->GetWindowArea(), 1);
  Rig rig = MakeRig(HostFormatOfDepth(32), 8, 8);
  rig.screen->Release();
  EXPECT_EQ(rig.screen->Lock(), 0);
  EXPECT_EQ(rig.screen->BltRect(0, 0, 8, 8, 0, 0, 8, 8, 0), 0);
}

// The surface holds column numbers; what the window shows tells which
// surface columns went where.
void FillColumns(CDirectDrawScreen* s) {
  ASSERT_EQ(s->Lock(), 1);
  for (int y = 0; y < s->height; ++y)
    for (int x = 0; x < s->width; ++x) {
      uint8_t* p = s->lockedBits + y * s->lockedPitch + x * 4;
      p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(y), p[2] = 0x40, p[3] = 0;
    }
  s->Unlock();
}

TEST(DirectDrawScreen, BlitIsClippedToTheDesktopInProportion) {
  // A 40 x 4 window whose client area starts at x = 100 on a desktop that
  // ends at x = 120: the blit stops there and the source is cut likewise.
  Rig rig = MakeRig(HostFormatOfDepth(32), 40, 4, 0, 0, 0, 100, HostRect{0, 0, 120, 1080});
  FillColumns(rig.screen.get());
  EXPECT_EQ(rig.screen->windowLeft, 100);
  ASSERT_EQ(rig.screen->BltRect(0, 0, 40, 4, 0, 0, 40, 4, 0), 1);
  std::vector<uint32_t> px = Shown(rig);
  for (int x = 0; x < 40; ++x) EXPECT_EQ(px[x], x < 20 ? 0x400000u + x : 0u) << x;

  // Stretched 2:1 from 20 surface columns: 20 client columns are cut, that is
  // 20 x 20 / 40 = 10 surface columns.
  ASSERT_EQ(rig.screen->BltRect(0, 0, 40, 4, 0, 0, 20, 4, 0), 1);
  px = Shown(rig);
  for (int x = 0; x < 40; ++x) EXPECT_EQ(px[x], x < 20 ? 0x400000u + x / 2 : 0u) << x;

  // Full screen is not moved by the window's position.
  rig.screen->fullScreen = 1;
  ASSERT_EQ(rig.screen->BltRect(0, 0, 40, 4, 0, 0, 40, 4, 0), 1);
  px = Shown(rig);
  for (int x = 0; x < 40; ++x) EXPECT_EQ(px[x], 0x400000u + x) << x;

  // A blit left entirely outside the clip shows nothing.
  rig.screen->fullScreen = 0;
  rig.screen->clipRight = 100;
  EXPECT_EQ(rig.screen->BltRect(0, 0, 40, 4, 0, 0, 40, 4, 0), 0);
}

TEST(DirectDrawScreen, TheWindowShowsTheBackBuffer) {
  // Back buffer 13 x 5 (an odd width), surface 16 x 7 with the picture at
  // (1, 1) in an outer fill colour; every depth.
  constexpr int kW = 13, kH = 5;
  std::vector<uint32_t> back(kW * kH);
  for (int i = 0; i < kW * kH; ++i) back[i] = 0xAA000000u | (i * 0x030507u & 0xFFFFFF);
  const HostPixelFormat formats[] = {HostFormatOfDepth(16), HostFormatOfDepth(16, true), HostFormatOfDepth(24),
                                     HostFormatOfDepth(24, false, true), HostFormatOfDepth(32),
                                     HostFormatOfDepth(32, false, true)};
  for (const HostPixelFormat& f : formats) {
    Rig rig = MakeRig(f, 16, 7, 0x20, 0x40, 0x80);
    CDirectDrawScreen* s = rig.screen.get();
    CPixelConverter conv;
    conv.format565 = s->is565 || !s->is555;
    conv.order24 = s->order24;
    conv.order32 = s->order32;
    conv.dstWidth = 16;
    conv.dstHeight = 7;
    conv.dstOffsetX = 1;
    conv.dstOffsetY = 1;
    ASSERT_NO_FATAL_FAILURE(ConvertInto(s, conv, back.data(), kW, kH));
    ASSERT_EQ(s->BltRect(0, 0, 16, 7, 0, 0, 16, 7, 1), 1);
    const std::vector<uint32_t> px = Shown(rig);
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 16; ++x) {
        const bool inside = x >= 1 && x <= kW && y >= 1 && y <= kH;
        uint32_t want = inside ? back[(y - 1) * kW + (x - 1)] & 0xFFFFFF : 0x204080;
        if (f.bits == 16) {
          // Five or six bits a channel, widened again for the picture.
          const bool g6 = f.greenMask == 0x7E0;
          uint32_t r = (want >> 19) & 31, g = (want >> (g6 ? 10 : 11)) & (g6 ? 63 : 31), b = (want >> 3) & 31;
          r = (r << 3) | (r >> 2);
          g = g6 ? (g << 2) | (g >> 4) : (g << 3) | (g >> 2);
          b = (b << 3) | (b >> 2);
          want = (r << 16) | (g << 8) | b;
        }
        ASSERT_EQ(px[y * 16 + x], want) << f.bits << "/" << std::hex << f.redMask << " at " << std::dec << x << ","
                                        << y;
      }
    }
  }
}

TEST(DirectDrawScreen, TheGameScreenCentredInALargerWindow) {
  // The game's back buffer, 40 x 30, in a 48 x 36 window: the picture sits
  // at the centring offset (4, 3) in the outer fill colour.
  ScratchDir dir;
  CScreenBuffer screen;
  screen.Create(40, 30, 0);
  ASSERT_TRUE(ScreenPixels);
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) ScreenPixels[y * ScreenWidth + x] = 0x010000u * (x * 6) + 0x0100u * (y * 8) + 0x7F;
  Rig rig = MakeRig(HostFormatOfDepth(32), 48, 36, 0x11, 0x22, 0x33);
  CDirectDrawScreen* s = rig.screen.get();
  CPixelConverter conv;
  conv.dstWidth = 48;
  conv.dstHeight = 36;
  conv.dstOffsetX = 4;
  conv.dstOffsetY = 3;
  ASSERT_NO_FATAL_FAILURE(ConvertInto(s, conv, ScreenPixels, ScreenWidth, ScreenHeight));
  ASSERT_EQ(s->BltRect(0, 0, 48, 36, 0, 0, 48, 36, 0), 1);
  const std::vector<uint32_t> px = Shown(rig);
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 48; ++x) {
      const bool inside = x >= 4 && x < 44 && y >= 3 && y < 33;
      ASSERT_EQ(px[y * 48 + x], inside ? ScreenPixels[(y - 3) * ScreenWidth + (x - 4)] : 0x112233u) << x << "," << y;
    }
  screen.Destroy();
}

}  // namespace
