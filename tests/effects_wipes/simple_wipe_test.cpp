// The simple wipe: its parameters, the table of patterns, the offsets of
// the pictures, the mode wipes and the refusals.
#include <gtest/gtest.h>

#include "base/graphics/picture.h"
#include "effects/effect_ease.h"
#include "wipe_fixture.h"

namespace {

using SimpleWipe = WipeTest;

TEST_F(SimpleWipe, ParametersAndDefaults) {
  SetSolidPicture(0, 0x111111);
  EXPECT_EQ(Start(0, 59, {20}), 0) << "fewer than two parameters";
  EXPECT_EQ(L(0)[2], 0);
  ASSERT_EQ(Start(0, 59, {20, 3}), 1);
  const int want[] = {20, 20, 3, 13, 0, 0, 100, 0, 0, 0};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(L(0)[28 + k], want[k]) << "word " << 28 + k;
  EXPECT_EQ(L(0)[2], 59);
  ASSERT_EQ(Start(0, 59, {20, -5, 4, 1, 2, 30, 70, 1, 1, 99}), 1);
  EXPECT_EQ(L(0)[30], 0) << "a negative type is the cross-fade";
  EXPECT_EQ(L(0)[31], 4);
  EXPECT_EQ(L(0)[34], 30);
  EXPECT_EQ(L(0)[35], 70);
  EXPECT_EQ(L(0)[37], 1);
}

// Slots 0-95 hold patterns, the others nothing; every pattern shows the
// whole source at frame 0 and the whole target at the end, from pictures
// larger than the screen at offsets inside them. The patterns' own
// exceptions are left out: the heart and the turning star start with a
// pixel or half a row of the target, the soft waves with their edge on the
// screen, the mosaic has blocks at frame 0 unless the half total exceeds
// 64, and with a total of 1 the raster, the product fade and the reels
// are past their middle at frame 0.
bool SkipStart(int slot, int total) {
  if (slot == 30 || slot == 32 || slot == 78 || (slot >= 54 && slot <= 56)) return true;
  if (slot == 38 && total < 130) return true;
  return total == 1 && (slot == 26 || slot == 27 || (slot >= 69 && slot <= 77));
}
bool SkipEnd(int slot, int total) {
  if (slot == 31 || slot == 33 || slot == 79 || (slot >= 57 && slot <= 59)) return true;
  if (slot == 38 && total < 130) return true;
  return total == 1 && slot == 60;
}

void RunTable(WipeTest& t, int first, int last, int W, int H) {
  const int fo[2] = {5, 3}, too[2] = {2, 7};
  CPicture* from = t.Picture(0, W + 16, H + 8, SourceColour);
  CPicture* to = t.Picture(13, W + 6, H + 14, TargetColour);
  auto source = [&](int x, int y) { return SourceColour(x + 5, y + 3); };
  auto target = [&](int x, int y) { return TargetColour(x + 2, y + 7); };
  for (int slot = first; slot <= last; ++slot) {
    for (int total : {1, 20, 10000}) {
      if (!SkipStart(slot, total)) {
        t.FillScreen(0xDEAD);
        t.RunWipe(slot, from, to, 0, total, fo, too);
        t.ExpectScreen(source, ("slot " + std::to_string(slot) + " at 0 of " + std::to_string(total)).c_str());
      }
      if (!SkipEnd(slot, total)) {
        t.FillScreen(0xDEAD);
        t.RunWipe(slot, from, to, total, total, fo, too);
        t.ExpectScreen(target, ("slot " + std::to_string(slot) + " at the end of " + std::to_string(total)).c_str());
      }
    }
  }
}

TEST_F(SimpleWipe, EveryPatternRunsFromTheSourceToTheTarget) {
  Make(64, 16, 16);
  for (int slot = 0; slot < 256; ++slot) EXPECT_EQ(Wipes()->WipeObject(slot) != nullptr, slot < 96) << slot;
  RunTable(*this, 0, 33, 64, 16);
  RunTable(*this, 36, 95, 64, 16);
  // The shatter's pieces overlap a little at the size they were drawn for;
  // on a tiny screen their rounded corners leave gaps.
  Make(640, 480, 16);
  RunTable(*this, 34, 35, 640, 480);
  // The blinds opening from both edges: on a screen this tall each half's
  // slats would reach into the other half.
  RunTable(*this, 46, 47, 640, 480);
}

TEST_F(SimpleWipe, EffectEasesTheProgressAndTakesTheLayerPositions) {
  // Zebra (slot 3) shows the progress: r = (H / 2) x p / 10000 row pairs.
  Make(16, 8, 16);
  Picture(0, 20, 10, SourceColour);
  C().SetLayerPicture(0, 0);
  Picture(13, 16, 8, TargetColour);
  C().SetLayerPicture(13, 13);
  // The source layer sits at (-2, -1): its pixel (2, 1) is at the screen's
  // top-left. The target layer is only a picture holder.
  for (int w : {7, 15, 23}) L(0)[w] = -2;
  for (int w : {8, 16, 24}) L(0)[w] = -1;
  C().ResetLayer(13);
  ASSERT_EQ(Start(0, 59, {8, 3, 13, 0, 0, 100, 0}), 1);
  for (int frame = 0; frame <= 8; ++frame) {
    Frame();
    const int p = EffectEase(frame, 8, 0, 10000, 0, 0);
    const int r = 4 * p / 10000;
    ExpectScreen(
        [&](int x, int y) {
          const int k = y / 2;
          const bool t = (y % 2 == 0) ? k >= 4 - r : k < r;
          return t ? TargetColour(x, y) : SourceColour(x + 2, y + 1);
        },
        ("zebra frame " + std::to_string(frame)).c_str());
  }
  Frames(3);
  EXPECT_EQ(L(0)[2], 59) << "the layer stays on the wipe";
  ExpectScreen(TargetColour, "the end state stays");
}

TEST_F(SimpleWipe, ProgressRunsBackwardsBetweenItsPercents) {
  Make(16, 8, 16);
  Picture(0, 16, 8, SourceColour);
  C().SetLayerPicture(0, 0);
  Picture(13, 16, 8, TargetColour);
  ASSERT_EQ(Start(0, 59, {10, 3, 13, 0, 0, 30, 70}), 1);
  Frame();  // frame 0: 70 %, r = 2
  ExpectScreen([](int x, int y) { return ((y % 2 == 0) ? y / 2 >= 2 : y / 2 < 2) ? TargetColour(x, y) : SourceColour(x, y); },
               "70 percent");
}

TEST_F(SimpleWipe, NothingIsDrawnForMissingOrSmallPicturesOrEmptySlots) {
  Make(16, 8, 16);
  CPicture* from = Picture(0, 16, 8, SourceColour);
  CPicture* small = Picture(13, 15, 8, TargetColour);
  CPicture* palette = Picture(12, 16, 8, TargetColour);
  palette->is8Bit = 1;  // a palette picture: only the blitting patterns take one
  for (int slot : {0, 1, 6, 24, 38, 40, 60, 80, 84}) {
    FillScreen(0xDEAD);
    RunWipe(slot, from, small, 5, 10);
    RunWipe(slot, from, nullptr, 5, 10);
    RunWipe(slot, from, palette, 5, 10);
    ExpectScreenIs(0xDEAD, ("slot " + std::to_string(slot)).c_str());
  }
  // The effect with a small target, an empty slot or an absent target.
  C().SetLayerPicture(0, 0);
  for (const std::vector<int32_t>& params :
       {std::vector<int32_t>{4, 1, 13}, {4, 200, 14}, {4, 1, -1}}) {
    Picture(14, 16, 8, TargetColour);
    ASSERT_EQ(Start(0, 59, params), 1);
    C().Calcu();
    FillScreen(0xDEAD);
    C().GetEffect(59)->Print(L(0), 0);
    ExpectScreenIs(0xDEAD, "the effect draws nothing");
  }
}

TEST_F(SimpleWipe, ModeWipesRunThroughTheManager) {
  Make(16, 8, 16);
  CPicture* from = Picture(0, 16, 8, SourceColour);
  CPicture* to = Picture(1, 16, 8, TargetColour);
  FillScreen(0xDEAD);
  C().SimpleWipe(4, from, to, 99, 0);  // the total is raised to 1 and the frame clamped to it
  ExpectScreen(TargetColour, "the end of the slide");
  FillScreen(0xDEAD);
  C().SimpleWipe(4, from, to, -3, 10);
  ExpectScreen(SourceColour, "the start of the slide");
  CPicture* small = Picture(2, 8, 8, TargetColour);
  FillScreen(0xDEAD);
  C().SimpleWipe(4, from, small, 5, 10);
  C().SimpleWipe(96, from, to, 5, 10);
  C().SimpleWipe(-1, from, to, 5, 10);
  C().SimpleWipe(4, nullptr, to, 5, 10);
  ExpectScreenIs(0xDEAD, "refused mode wipes");
}

}  // namespace
