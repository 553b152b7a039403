// Fades, flash, fills, melt and crossfade at their first, middle and last
// frames against the pixels their formulas give.
#include <gtest/gtest.h>

#include <algorithm>

#include "effect_fixture.h"
#include "effects/effect_ease.h"

namespace {

// The screen fade: byte c -> ((2c x A) >> 16) + ((2k x E) >> 16), saturated,
// A and E the two percents x 32767 / 100, k the colour's byte (0 for the
// fourth).
uint32_t FadeRef(uint32_t px, int a, int e, int red, int green, int blue) {
  // The integer division drops the fraction, so 50 percent gives 16383 and 100 percent 32767. As
  // 32767 falls just short of half of 65536, a byte at 100 percent comes out one lower unless it
  // is 0: 255 gives 254.
  const int64_t A = a * 32767 / 100, E = e * 32767 / 100;
  // Lowest byte first, to match the shift in the loop. The 0 for the fourth byte means the colour
  // adds nothing there.
  const int k[4] = {blue, green, red, 0};
  uint32_t out = 0;
  for (int i = 0; i < 4; ++i) {
    const int64_t c = (px >> (8 * i)) & 0xFF;
    // Each product is shifted by itself before the sum, so both lose their fraction. One shift
    // over the whole sum could come out one higher.
    const int64_t v = ((2 * c * A) >> 16) + ((2 * k[i] * E) >> 16);
    out |= static_cast<uint32_t>(std::min<int64_t>(v, 255)) << (8 * i);
  }
  return out;
}

// The two-picture blend with both masks 255: weights f = min(256, (l x 256 +
// 50) / 100), W = 64 f in 1/16384; the screen keeps the rest.
uint32_t ChangeRef(uint32_t p1, uint32_t p2, uint32_t d, int l1, int l2) {
  // 50 percent gives f = 128 and 8192, 5 percent gives 13 and 832, 95 percent gives 243 and 15552.
  // The last two add up to exactly 16384, so such a pair leaves nothing for the screen.
  const int64_t w1 = 64 * std::min(256, (l1 * 256 + 50) / 100);
  const int64_t w2 = 64 * std::min(256, (l2 * 256 + 50) / 100);
  if (w1 + w2 == 0) return d;
  uint32_t out = 0;
  for (int i = 0; i < 4; ++i) {
    const int64_t a = (p1 >> (8 * i)) & 0xFF, b = (p2 >> (8 * i)) & 0xFF, c = (d >> (8 * i)) & 0xFF;
    // Both quotients are truncated separately: two bytes of 1 at half weight each give 0 + 0, not
    // 1.
    int64_t v = a * w1 / 16384 + b * w2 / 16384;
    if (w1 + w2 != 16384) v += c * (16384 - w1 - w2) / 16384;
    out |= static_cast<uint32_t>(std::clamp<int64_t>(v, 0, 255)) << (8 * i);
  }
  return out;
}

// Within the 8 x 4 pictures used here red runs from 200 down to 137 and green from 0 to 120, so no
// byte spills into its neighbour.
uint32_t Other(int x, int y) { return (static_cast<uint32_t>(200 - x * 9) << 16) | (static_cast<uint32_t>(y * 40) << 8) | 0x5A; }

using Fades = EffectTest;

TEST_F(Fades, FadeInFromAColourToThePicture) {
  const struct {
    std::vector<int32_t> params;
    int red, green, blue;
  } cases[] = {{{}, 0, 0, 0}, {{20, 255}, 255, 255, 255}, {{20, 40, 80, 120}, 40, 80, 120}};
  for (const auto& c : cases) {
    Make(kW, kH, 16);
    SetPicture(0, kW, kH, Coded);
    ASSERT_EQ(Start(0, 10, c.params), 1);
    for (int frame : {0, 10, 19}) {
      // Slot 27 is the frame to be drawn next, so this runs until the wanted frame has just been
      // drawn: for frame 10 after frame 0 that is 10 + 1 - 1 = 10 more.
      Frames(frame + 1 - L(0)[27]);
      // Over 20 frames each one is worth 5 percent, so the last running frame stands at 95, not
      // 100.
      const int p = frame * 5;
      ExpectScreen([&](int x, int y) { return FadeRef(Coded(x, y), p, 100 - p, c.red, c.green, c.blue); },
                   ("fade-in frame " + std::to_string(frame)).c_str());
    }
    Frame();  // the end turns the layer into its still picture
    EXPECT_EQ(L(0)[2], 0);
    Frame();
    // Coded itself is wanted here, not FadeRef at 100 percent, which would leave each non-zero
    // byte one lower.
    ExpectScreen(Coded, "after the fade-in");
  }
}

TEST_F(Fades, FadeInWithThirtyFramesAndAnEase) {
  SetPicture(0, kW, kH, Coded);
  ASSERT_EQ(Start(0, 10, {30, 255, 255, 255, 30}), 1);  // square easing
  Frames(16);
  // The reference uses the project's own easing function, so the check against 25 below pins its
  // result: half the time squared is a quarter of the way.
  const int p = EffectEase(15, 30, 0, 100, 0, 30);
  ExpectScreen([&](int x, int y) { return FadeRef(Coded(x, y), p, 100 - p, 255, 255, 255); }, "frame 15 of 30");
  EXPECT_EQ(p, 25);
}

TEST_F(Fades, FadeOutEndsAsAFillOfItsColour) {
  SetPicture(0, kW, kH, Coded);
  ASSERT_EQ(Start(0, 11, {20, 10, 20, 30}), 1);
  for (int frame : {0, 10, 19}) {
    Frames(frame + 1 - L(0)[27]);
    const int p = frame * 5;
    // The shares are swapped against the fade-in: the picture loses what the colour gains.
    ExpectScreen([&](int x, int y) { return FadeRef(Coded(x, y), 100 - p, p, 10, 20, 30); },
                 ("fade-out frame " + std::to_string(frame)).c_str());
  }
  Frame();
  EXPECT_EQ(L(0)[2], 54);
  Frames(3);
  // The fill gives 10, 20, 30 unscaled, where the fade formula at 100 percent would stop at 9, 19,
  // 29.
  ExpectScreenIs(0x000A141E, "after the fade-out");
}

TEST_F(Fades, FillsCoverTheScreenWithTheLowBytes) {
  // A colour byte left out takes the value of the one before it, as {5, 7} shows; with no
  // parameters at all the fill is black.
  const struct {
    int effect;
    std::vector<int32_t> params;
    uint32_t want;
  } cases[] = {
      {54, {}, 0},
      {54, {5, 300, 20}, 0x002C1414},  // 300 keeps its low byte; blue takes green's value
      {54, {5, 7}, 0x00070707},
      {113, {9, 1, 2, 3}, 0x00010203},
      {113, {9, 7}, 0x00070707},
      {95, {1, 2, 3}, 0x00010203},  // one word lower: no frames parameter
      {95, {200}, 0x00C8C8C8},
  };
  for (const auto& c : cases) {
    Make(kW, kH, 16);
    SetPicture(0, kW, kH, Coded);
    // Coded lies below the fill, so a pixel the fill missed would show.
    ASSERT_EQ(Start(0, 0), 1);
    ASSERT_EQ(Start(5, c.effect, c.params), 1);
    // Slot 28 is the run's length; it is 9999 whatever the first parameter says.
    EXPECT_EQ(L(5)[28], 9999);
    Frames(2);
    ExpectScreenIs(c.want, ("effect " + std::to_string(c.effect)).c_str());
  }
}

TEST_F(Fades, FlashBlinksAndEndsAsAFill) {
  const struct {
    std::vector<int32_t> params;
    int cycle, on;
    uint32_t colour;
  } cases[] = {
      {{}, 2, 1, 0x00FFFFFF},
      {{12, 2, 1, 10, 20, 30}, 3, 2, 0x000A141E},
      {{20, 0}, 1, 0, 0x00FFFFFF},  // never fills while it runs
  };
  for (const auto& c : cases) {
    Make(kW, kH, 16);
    SetPicture(0, kW, kH, Coded);
    ASSERT_EQ(Start(0, 0), 1);
    ASSERT_EQ(Start(1, 17, c.params), 1);
    const int total = L(1)[28];
    for (int frame = 0; frame < total; ++frame) {
      Frame();
      // With a cycle of 3 and 2 lit, frames 0 and 1 show the colour and frame 2 the picture. With
      // 0 lit the test is never true.
      const bool lit = frame % c.cycle < c.on;
      if (lit) {
        ExpectScreenIs(c.colour, ("lit frame " + std::to_string(frame)).c_str());
      } else {
        ExpectScreen(Coded, ("dark frame " + std::to_string(frame)).c_str());
      }
    }
    // The layer becomes a fill even if its last frame was dark, as frame 11 of the 12-frame case
    // is (11 % 3 = 2).
    EXPECT_EQ(L(1)[2], 54);
    Frame();
    ExpectScreenIs(c.colour, "after the flash");
  }
}

TEST_F(Fades, MeltDownRepeatsTheMeltLineBelowIt) {
  SetPicture(0, kW, kH, Coded);
  ASSERT_EQ(Start(0, 32, {20}), 1);
  Frame();
  ExpectScreen(Coded, "frame 0");
  Frames(10);  // frame 10: c = 4 of 7, the line is row 3
  // The line is row 7 - c. Rows down to it keep their own pixels and the rows below repeat it.
  ExpectScreen([](int x, int y) { return Coded(x, std::min(y, 3)); }, "frame 10");
  Frames(9);  // frame 19: c = 7, the top row everywhere
  ExpectScreen([](int x, int) { return Coded(x, 0); }, "frame 19");
  EXPECT_EQ(L(0)[2], 32) << "the melt stays on its layer";
  // Cleared first, so that the 1 found below must come from the next frame.
  RedrawRequest = 0;
  Frame();
  ExpectScreen([](int x, int) { return Coded(x, 0); }, "after the end");
  EXPECT_EQ(RedrawRequest, 1) << "and asks for a redraw at every end check";
}

constexpr uint32_t kBack = 0x00808080;

TEST_F(Fades, CrossfadeIntoAnotherLayersPicture) {
  SetSolidPicture(0, kBack);
  ASSERT_EQ(Start(0, 0), 1);
  SetPicture(1, 8, 4, Coded);
  SetPicture(2, 8, 4, Other);
  // Under effect 66 the layer puts nothing on the screen by itself; its picture appears only
  // through the crossfade.
  ASSERT_EQ(Start(2, 66), 1);
  ASSERT_EQ(Start(1, 40, {20, 2}), 1);
  const struct {
    int frame, mine, other;
  } steps[] = {{0, 100, 0}, {10, 50, 50}, {19, 5, 95}};
  for (const auto& s : steps) {
    Frames(s.frame + 1 - L(1)[27]);
    ExpectScreen(
        [&](int x, int y) { return x < 8 && y < 4 ? ChangeRef(Coded(x, y), Other(x, y), kBack, s.mine, s.other) : kBack; },
        ("crossfade frame " + std::to_string(s.frame)).c_str());
  }
  Frame();
  EXPECT_EQ(L(1)[2], 40) << "the crossfade stays on its layer";
  EXPECT_EQ(L(1)[30], 2) << "and keeps the other layer's number";
  // At full weight b x 16384 / 16384 is b, so the other picture must come through unchanged.
  Frames(2);
  ExpectScreen([](int x, int y) { return x < 8 && y < 4 ? Other(x, y) : kBack; }, "the final blend");
}

TEST_F(Fades, CrossfadeUnderAnOverallOpacityAtItsEnd) {
  SetSolidPicture(0, kBack);
  ASSERT_EQ(Start(0, 0), 1);
  SetPicture(1, 8, 4, Coded);
  SetPicture(2, 8, 4, Other);
  ASSERT_EQ(Start(2, 66), 1);
  ASSERT_EQ(Start(1, 40, {4, 2, 60, 60}), 1);
  // Four running frames, then the one at the end. Sixty percent is f = 154, so blue is 90 x 9856 /
  // 16384 = 54 plus the screen's 128 x 6528 / 16384 = 51, together 105.
  Frames(5);
  // At the end b is 0 and a 60: only the other picture, at 60 percent.
  ExpectScreen([](int x, int y) { return x < 8 && y < 4 ? ChangeRef(Coded(x, y), Other(x, y), kBack, 0, 60) : kBack; },
               "60 percent");
}

TEST_F(Fades, CrossfadeRefusesAndDrawsNothingWhenItCannot) {
  SetSolidPicture(0, kBack);
  ASSERT_EQ(Start(0, 0), 1);
  SetPicture(1, 8, 4, Coded);
  EXPECT_EQ(Start(1, 40, {20}), 0) << "the other layer is required";
  EXPECT_EQ(Start(1, 40, {20, 32}), 0) << "not a layer";
  EXPECT_EQ(Start(1, 40, {20, -1}), 0);
  // Start checks only the layer number; size and presence of the other picture matter at drawing
  // time, so both cases below start with 1 and leave the screen alone.
  SetPicture(2, 4, 4, Other);  // a different size
  ASSERT_EQ(Start(2, 66), 1);
  ASSERT_EQ(Start(1, 40, {20, 2}), 1);
  Frames(3);
  ExpectScreenIs(kBack, "different sizes draw nothing, not even this layer's picture");
  ASSERT_EQ(Start(1, 40, {20, 9}), 1);  // a layer without a picture
  Frames(3);
  ExpectScreenIs(kBack, "no other picture");
}

}  // namespace
