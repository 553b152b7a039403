// The still picture, the one-shot puts, the buffer layer, the grab and
// paste of the work screen and the whirl, frame by frame.
#include <gtest/gtest.h>

#include <cstring>

#include "effect_fixture.h"

namespace {

constexpr uint32_t kRed = 0x00FF0000;

using Display = EffectTest;

TEST_F(Display, StillPictureIsPutOnEveryPrintAndNeverEnds) {
  SetPicture(4, 4, 4, [](int, int) { return kRed; });
  ASSERT_EQ(Start(4, 0, {5, 6, 7}), 1);
  EXPECT_EQ(L(4)[28], 99999);
  for (int i = 0; i < 5; ++i) {
    FillScreen(0x123456);
    Frame();
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(5, 5), 0u) << "the black fill below";
  }
}

TEST_F(Display, BufferLayerKeepsItsPictureUnseen) {
  SetPicture(0, kW, kH, Coded);
  ASSERT_EQ(Start(0, 66, {7}), 1);
  EXPECT_EQ(L(0)[28], 7);
  Frames(10);
  ExpectScreenIs(0, "a buffer layer is never put and does not cover");
  EXPECT_EQ(L(0)[2], 66);
}

TEST_F(Display, PutFillsOnceThenPastesTheWorkScreen) {
  const struct {
    std::vector<int32_t> params;
    bool pasteAtOnce;
    uint32_t fill;
  } cases[] = {
      {{}, false, 0},
      {{20, 255}, false, 0x00FFFFFF},  // green and blue follow red
      {{20, 1, 2, 3}, false, 0x00010203},
      {{20, 9, 9, 9, 1}, true, 0},
  };
  for (const auto& c : cases) {
    Make(kW, kH, 16);
    SetPicture(0, kW, kH, Coded);
    ASSERT_EQ(Start(0, 0), 1);
    uint32_t* work = C().GetWorkScreen();
    ASSERT_NE(work, nullptr);
    for (int i = 0; i < kW * kH; ++i) work[i] = 0x00400000u + static_cast<uint32_t>(i);
    auto pasted = [](int x, int y) { return 0x00400000u + static_cast<uint32_t>(y * kW + x); };
    ASSERT_EQ(Start(7, 2, c.params), 1);
    Frame();
    if (c.pasteAtOnce) {
      ExpectScreen(pasted, "paste from frame 0");
    } else {
      ExpectScreenIs(c.fill, "frame 0 fills");
    }
    Frames(24);  // past its total: it goes on pasting
    ExpectScreen(pasted, "later frames paste");
    EXPECT_EQ(L(7)[2], 2);
  }
}

TEST_F(Display, PutWithAPicturePutsItOpaqueAtItsPosition) {
  std::vector<uint32_t> px(4, kRed);
  std::vector<uint8_t> mask(4, 0);  // a fully transparent mask is ignored
  ASSERT_TRUE(FillPicture(C().GetLayerPicture(6), 2, 2, px.data(), mask.data()));
  C().SetLayerPicture(6, 6);
  L(6)[15] = L(6)[23] = 3;  // the layer's position
  L(6)[16] = L(6)[24] = 2;
  ASSERT_EQ(Start(6, 2), 1);
  Frame();
  ExpectScreen([](int x, int y) { return x >= 3 && x < 5 && y >= 2 && y < 4 ? kRed : 0u; }, "put at (3, 2)");
}

TEST_F(Display, GetGrabsTheScreenAsComposedSoFar) {
  SetPicture(0, kW, kH, Coded);
  ASSERT_EQ(Start(0, 0), 1);
  SetPicture(9, 2, 2, [](int, int) { return 0x00ABCDEF; });
  ASSERT_EQ(Start(9, 73, {3}), 1);
  SetPicture(10, 1, 1, [](int, int) { return kRed; });
  ASSERT_EQ(Start(10, 0), 1);
  for (int i = 0; i < 5; ++i) {
    Frame();
    const uint32_t* work = C().GetWorkScreen();
    EXPECT_EQ(work[0], 0x00ABCDEFu) << "its own picture is in, the layer above is not";
    EXPECT_EQ(work[kW + 1], 0x00ABCDEFu);
    EXPECT_EQ(work[2], Coded(2, 0));
    EXPECT_EQ(At(0, 0), kRed);
  }
}

TEST_F(Display, OncePutsOnTheFirstPrintAndDuringItsWindow) {
  SetPicture(5, 4, 4, [](int, int) { return kRed; });
  ASSERT_EQ(Start(5, 75, {30, 10, 5}), 1);
  for (int frame = 0; frame < 30; ++frame) {
    Frame();
    const bool put = frame == 0 || (frame >= 10 && frame < 15);
    EXPECT_EQ(At(0, 0), put ? kRed : 0u) << "frame " << frame;
  }
  // A load starts it again from its stored words: one more put.
  C().ReSetParams();
  EXPECT_EQ(L(5)[27], 0);
  Frame();
  EXPECT_EQ(At(0, 0), kRed);
  Frame();
  EXPECT_EQ(At(0, 0), 0u);
}

TEST_F(Display, OnceKeepsAFlagForEveryLayer) {
  Make(kW, kH, 32);
  for (int layer : {14, 20, 31}) {
    SetPicture(layer, 1, 1, [](int, int) { return kRed; });
    ASSERT_EQ(Start(layer, 75), 1);
  }
  Frame();
  Frame();
  for (int layer : {14, 20, 31}) EXPECT_EQ(L(layer)[2], 75);
  EXPECT_EQ(At(0, 0), 0u) << "each layer put once only";
}

// The whirl: a 32 x 32 screen and picture with the centre at (16, 16), so
// that L = 160 and a pixel at distance 8 turns by 90 degrees at the start.
class Whirl : public EffectTest {
 protected:
  void SetUp() override {
    Make(32, 32, 16);
    SetPicture(4, 32, 32, Coded);
  }
  uint32_t Pic(int x, int y) { return Coded(x, y); }
};

TEST_F(Whirl, TwistUnwindsFromStartToEnd) {
  ASSERT_EQ(Start(4, 105), 1);
  Frame();  // frame 0: twist 180 at distance 16
  EXPECT_EQ(At(24, 16), Pic(16, 24)) << "90 degrees at distance 8";
  EXPECT_EQ(At(16, 8), Pic(24, 16));
  EXPECT_EQ(At(16, 16), Pic(17, 16)) << "the centre reads radius 1";
  Frames(10);  // frame 10: twist 90
  EXPECT_EQ(At(24, 16), Pic(22, 22)) << "45 degrees at distance 8";
  Frames(10);  // the end: the counter stays at the total, no twist
  EXPECT_EQ(L(4)[2], 105);
  EXPECT_EQ(At(24, 16), Pic(24, 16));
  EXPECT_EQ(At(16, 20), Pic(16, 20));
  EXPECT_EQ(At(10, 16), Pic(11, 16)) << "cos pi x 6 + 0.5 truncates to -5";
}

TEST_F(Whirl, OpacityScalesTheMask) {
  ASSERT_EQ(Start(4, 105, {20, 16, 16, 0, 0, 0, 0, 50}), 1);
  Frame();
  // No twist: (24, 16) reads itself; mask 255 at 50 % is 127 over black.
  const uint32_t s = Pic(24, 16);
  uint32_t want = 0;
  for (int shift = 0; shift <= 16; shift += 8) want |= ((((s >> shift) & 0xFF) * 127) >> 8) << shift;
  EXPECT_EQ(At(24, 16), want);
}

TEST_F(Whirl, DrawsNothingWithoutAMask) {
  SetPicture(4, 32, 32, Coded, false);
  ASSERT_EQ(Start(4, 105), 1);
  Frame();
  ExpectScreenIs(0, "no mask, no whirl");
}

}  // namespace
