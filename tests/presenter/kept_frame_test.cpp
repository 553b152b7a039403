// The headless display holds the presenter's surface instead of copying it
// at each present: what the window shows must still be the surface as it was
// at its present, however the surface is written afterwards, whether the
// picture is read after every present or only now and then.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "base/graphics/direct_draw_screen.h"
#include "host/headless/headless_backend.h"
#include "host/headless/headless_window.h"

namespace {

constexpr int kW = 16, kH = 4;

struct Rig {
  Rig() {
    HostHeadlessOptions opt;
    opt.desktopFormat = HostFormatOfDepth(32);
    HostUseHeadless(opt);
    window.reset(dynamic_cast<CHeadlessWindow*>(HostCreateWindow()));
    EXPECT_TRUE(window->Create("t", 0, 0, kW, kH));
    screen.reset(CDirectDrawScreen::Create(window.get(), kW, kH, 0x20, 0x40, 0x60));
  }
  std::vector<uint32_t> Shown() {
    std::vector<uint32_t> px;
    int w, h;
    EXPECT_TRUE(window->HeadlessDisplay()->ReadFrame(&px, &w, &h));
    return px;
  }
  // Writes the words of a rectangle of the surface (x, y, w, h) after a lock
  // that keeps (discard 0) or drops (1) what the surface held.
  void Write(int discard, int x, int y, int w, int h, uint32_t base) {
    ASSERT_EQ(screen->Lock(discard), 1);
    for (int r = y; r < y + h; ++r)
      for (int c = x; c < x + w; ++c) {
        const uint32_t word = base + static_cast<uint32_t>(r * kW + c);
        std::memcpy(screen->lockedBits + r * screen->lockedPitch + c * 4, &word, 4);
      }
    screen->Unlock();
    for (int r = y; r < y + h; ++r)
      for (int c = x; c < x + w; ++c) surface[r * kW + c] = (base + static_cast<uint32_t>(r * kW + c)) & 0xFFFFFF;
  }
  bool Present() { return screen->BltRect(0, 0, kW, kH, 0, 0, kW, kH, 0) == 1; }

  std::unique_ptr<CHeadlessWindow> window;
  std::unique_ptr<CDirectDrawScreen> screen;
  std::vector<uint32_t> surface = std::vector<uint32_t>(kW * kH, 0x204060);  // what the surface should hold
};

TEST(KeptFrame, TheShownPictureIsTheSurfaceAtItsPresent) {
  Rig rig;
  rig.Write(1, 0, 0, kW, kH, 0xFF100000);
  ASSERT_TRUE(rig.Present());
  const std::vector<uint32_t> first = rig.surface;
  // Written again before anyone looked: the window still shows the first
  // picture, and a keeping lock starts from the first picture too.
  rig.Write(0, 3, 1, 4, 2, 0xAA500000);
  EXPECT_EQ(rig.Shown(), first);
  ASSERT_TRUE(rig.Present());
  EXPECT_EQ(rig.Shown(), rig.surface);
  // A rewriting lock after an unread present, then partial writes on top of
  // it over two more unread presents.
  ASSERT_TRUE(rig.Present());
  rig.Write(1, 0, 0, kW, kH, 0x00300000);
  ASSERT_TRUE(rig.Present());
  rig.Write(0, 0, 0, 2, 1, 0x00700000);
  ASSERT_TRUE(rig.Present());
  const std::vector<uint32_t> before = rig.surface;
  rig.Write(0, 10, 3, 6, 1, 0x00900000);
  EXPECT_EQ(rig.Shown(), before);
  ASSERT_TRUE(rig.Present());
  EXPECT_EQ(rig.Shown(), rig.surface);
}

TEST(KeptFrame, ReadingEveryFrameOrNowAndThenShowsTheSame) {
  // Two runs of the same writes: one reads the picture after every present,
  // the other only at some; both see the same pictures there.
  Rig every, some;
  for (int frame = 0; frame < 12; ++frame) {
    const int discard = frame % 3 == 0 ? 1 : 0;
    const int x = frame % 5, w = discard ? kW : 3 + frame % 4, h = discard ? kH : 1 + frame % 3;
    const int left = discard ? 0 : x, top = discard ? 0 : frame % 2;
    const uint32_t base = 0x00010000u * static_cast<uint32_t>(frame + 1);
    every.Write(discard, left, top, w, h, base);
    some.Write(discard, left, top, w, h, base);
    ASSERT_TRUE(every.Present());
    ASSERT_TRUE(some.Present());
    const std::vector<uint32_t> seen = every.Shown();
    ASSERT_EQ(seen, every.surface) << "frame " << frame;
    if (frame % 4 == 3) {
      ASSERT_EQ(some.Shown(), seen) << "frame " << frame;
    }
  }
}

TEST(KeptFrame, APictureOutlivesItsPresenterAndLostContentsAreCleared) {
  Rig rig;
  rig.Write(1, 0, 0, kW, kH, 0x00123456);
  ASSERT_TRUE(rig.Present());
  const std::vector<uint32_t> shown = rig.surface;
  rig.screen->Release();
  rig.screen.reset();
  EXPECT_EQ(rig.Shown(), shown);

  Rig lost;
  lost.Write(1, 0, 0, kW, kH, 0x00654321);
  ASSERT_TRUE(lost.Present());
  lost.window->HeadlessDisplay()->SimulateLost();
  EXPECT_EQ(lost.Shown(), std::vector<uint32_t>(kW * kH, 0));
}

}  // namespace
