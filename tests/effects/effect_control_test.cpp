// The effect manager: layer records, starting effects, the move of a layer,
// the frame steps, the print rules, snapshots and the saved records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "effects/common_effect.h"
#include "effect_fixture.h"

namespace {

constexpr uint32_t kRed = 0x00FF0000;
constexpr uint32_t kBlue = 0x000000FF;
constexpr uint32_t kGrey = 0x00808080;

using EffectControl = EffectTest;

TEST_F(EffectControl, ConstructionLeavesEveryLayerResetAndOff) {
  for (int i = 0; i < CEffectControl::kLayers; ++i) {
    const EffectLayer& r = L(i);
    EXPECT_EQ(r[0], 0) << i;
    EXPECT_EQ(r[1], -1) << i;
    EXPECT_EQ(r[2], 0) << i;
    for (int first = 3; first <= 23; first += 4) {
      EXPECT_EQ(r[first], 0);
      EXPECT_EQ(r[first + 1], 0);
      EXPECT_EQ(r[first + 2], kW);
      EXPECT_EQ(r[first + 3], kH);
    }
    EXPECT_EQ(r[27], 0);
    EXPECT_EQ(r[28], 0);
    EXPECT_EQ(r[253], (i <= 3 || i == 14) ? 1 : 0) << i;
    EXPECT_EQ(r[254], -1) << i;
    EXPECT_EQ(C().layerShown[i], 1);
  }
  EXPECT_EQ(C().voicePlaying, 1);
  EXPECT_EQ(C().LayerCount(), 16);
  ASSERT_NE(C().GetWorkScreen(), nullptr);
  EXPECT_EQ(C().GetWorkScreenPicture()->width, kW);
  EXPECT_EQ(C().GetLayerPicture(-5), C().GetLayerPicture(0));
  EXPECT_EQ(C().GetLayerPicture(99), C().GetLayerPicture(31));
}

TEST_F(EffectControl, LayerCountIsHeldToTheTables) {
  const struct {
    int given, used;
  } cases[] = {{16, 16}, {32, 32}, {40, 32}, {0, 1}, {-3, 1}, {1, 1}};
  for (const auto& c : cases) {
    Make(kW, kH, c.given);
    EXPECT_EQ(C().LayerCount(), c.used) << c.given;
    EXPECT_EQ(Start(c.used - 1, 0), 1) << c.given;
    EXPECT_EQ(Start(c.used, 0), 0) << c.given;
    EXPECT_EQ(C().SavedRecordBytes(), static_cast<size_t>(c.used) * 1024);
  }
}

TEST_F(EffectControl, TheTableHoldsOnlyBuiltEffects) {
  // The numbers no effect has stay empty whichever effect folders are built;
  // the effects beside the manager are always there.
  std::vector<int> empty = {3, 4, 5, 6, 7, 16, 21, 25, 30, 34, 35, 38, 41, 44, 45, 46, 47, 49, 53, 58, 134, 135};
  for (int n = 138; n < CEffectControl::kEffectSlots; ++n) empty.push_back(n);
  for (int n : empty) EXPECT_EQ(C().GetEffect(n), nullptr) << n;
  for (int n : {0, 1, 2, 10, 11, 17, 32, 40, 54, 66, 73, 75, 95, 105, 113}) EXPECT_NE(C().GetEffect(n), nullptr) << n;
  EXPECT_EQ(C().GetEffect(-1), nullptr);
  EXPECT_EQ(C().GetEffect(256), nullptr);
}

TEST_F(EffectControl, SetEffectRefusesWithoutChangingTheRecord) {
  SetSolidPicture(3, kRed);
  const EffectLayer before = L(3);
  for (int n : {-1, 3, 200, 255, 256, 1000}) {
    EXPECT_EQ(Start(3, n, {5}), 0) << n;
    EXPECT_EQ(std::memcmp(&L(3), &before, sizeof before), 0) << n;
  }
  EXPECT_EQ(Start(16, 0), 0);  // past the layer count
  EXPECT_EQ(Start(-1, 0), 0);
  // Effect 1 succeeds without touching anything, not even the last-started word.
  EXPECT_EQ(Start(3, 1, {5, 6}), 1);
  EXPECT_EQ(std::memcmp(&L(3), &before, sizeof before), 0);
  // A refusal by the effect itself still records the number.
  EXPECT_EQ(Start(3, 40, {20}), 0);
  EXPECT_EQ(L(3)[254], 40);
  EXPECT_EQ(L(3)[2], before[2]);
  EXPECT_EQ(Start(3, 10), 1);
  EXPECT_EQ(L(3)[254], 10);
}

TEST_F(EffectControl, SetLayerPictureTakesThePictureSize) {
  SetPicture(2, 5, 3, Coded);
  for (int first = 3; first <= 23; first += 4) {
    EXPECT_EQ(L(2)[first + 2], 5);
    EXPECT_EQ(L(2)[first + 3], 3);
  }
  EXPECT_EQ(L(2)[0], 1);
  EXPECT_EQ(L(2)[1], 2);
  // No picture loaded: on, but the rectangles stay.
  C().SetLayerPicture(6, 6);
  EXPECT_EQ(L(6)[0], 1);
  EXPECT_EQ(L(6)[9], kW);
  // -1 switches the layer off; numbers that are no picture are ignored.
  C().SetLayerPicture(2, -1);
  EXPECT_EQ(L(2)[0], 0);
  EXPECT_EQ(L(2)[1], -1);
  C().SetLayerPicture(7, 40);
  EXPECT_EQ(L(7)[0], 0);
  EXPECT_EQ(L(7)[1], -1);
  C().SetLayerPicture(16, 16);
  EXPECT_EQ(L(16)[0], 0);
}

TEST_F(EffectControl, MovingLayerRoundsHalfAwayFromZero) {
  const struct {
    int to;
    std::vector<int> xs;
  } cases[] = {{100, {0, 33, 67, 100}}, {-100, {0, -33, -67, -100}}, {3, {0, 1, 2, 3}}};
  for (const auto& c : cases) {
    SetSolidPicture(5, kRed);
    ASSERT_EQ(Start(5, 66, {3}), 1);
    L(5)[15] = L(5)[7] = 0;
    L(5)[23] = c.to;
    L(5)[24] = c.to / 2;
    for (size_t f = 0; f < c.xs.size(); ++f) {
      C().Calcu();
      EXPECT_EQ(L(5)[7], c.xs[f]) << "to " << c.to << " frame " << f;
      C().CountUp(1);
    }
    EXPECT_EQ(L(5)[8], c.to / 2);
    C().CheckEnd();  // commits the move
    EXPECT_EQ(L(5)[15], c.to);
  }
}

TEST_F(EffectControl, SkipAllEndsEveryEffectAtItsEndPosition) {
  SetSolidPicture(4, kRed);
  ASSERT_EQ(Start(4, 10, {30}), 1);
  L(4)[23] = 12;
  L(4)[24] = 7;
  C().SkipAll();
  EXPECT_EQ(L(4)[27], 30);
  EXPECT_EQ(L(4)[7], 12);
  EXPECT_EQ(L(4)[8], 7);
  C().CheckEnd();
  EXPECT_EQ(L(4)[2], 0);  // the fade ended into the still picture
  EXPECT_EQ(L(4)[15], 12);
}

TEST_F(EffectControl, CountUpEndsOnceAndCheckEndAsksAgain) {
  ASSERT_EQ(Start(6, 32, {10}), 1);  // the melt answers 1 and stays
  L(6)[27] = 8;
  RedrawRequest = FullUpdate = 0;
  C().CountUp(5);
  EXPECT_EQ(L(6)[27], 10);
  EXPECT_EQ(RedrawRequest, 1);
  RedrawRequest = FullUpdate = 0;
  C().CountUp(5);  // already at the end: not asked
  EXPECT_EQ(RedrawRequest, 0);
  C().CheckEnd();  // asked again while word 2 names it
  EXPECT_EQ(RedrawRequest, 1);
  // A fill that runs "forever" never reaches it.
  RedrawRequest = FullUpdate = 0;
  ASSERT_EQ(Start(6, 54), 1);
  C().CountUp(100);
  C().CheckEnd();
  EXPECT_EQ(RedrawRequest, 0);
  EXPECT_EQ(L(6)[27], 100);
}

TEST_F(EffectControl, CheckRedrawWhileALayerChanges) {
  SetSolidPicture(1, kRed);
  ASSERT_EQ(Start(1, 0), 1);
  RedrawRequest = 0;
  C().CheckRedraw();
  EXPECT_EQ(RedrawRequest, 0) << "a still picture needs no repaint";
  L(1)[23] = 4;
  C().CheckRedraw();
  EXPECT_EQ(RedrawRequest, 1) << "a pending move";
  L(1)[23] = 0;
  RedrawRequest = 0;
  ASSERT_EQ(Start(1, 10), 1);
  C().CheckRedraw();
  EXPECT_EQ(RedrawRequest, 1) << "a running fade";
}

TEST_F(EffectControl, BlackFillUnlessALowLayerCoversTheScreen) {
  const struct {
    int layer;
    bool picture;
    int effect;
    bool black;
  } cases[] = {
      {0, true, 66, true},    // a buffer layer does not cover
      {2, false, 54, false},  // a fill covers without a picture
      {1, true, 0, false},    // a still picture covers
      {4, true, 0, true},     // only layers 0 to 3 count
      {3, false, 0, true},    // an active layer without a picture
  };
  for (const auto& c : cases) {
    Make(kW, kH, 16);
    if (c.picture) {
      SetPicture(c.layer, 4, 4, [](int, int) { return kRed; });
    } else {
      L(c.layer)[0] = 1;
    }
    ASSERT_EQ(Start(c.layer, c.effect, {1, 9}), 1);  // a fill of 0x090909
    FillScreen(kGrey);
    C().Print(0, 1);
    EXPECT_EQ(At(kW - 1, kH - 1) == 0, c.black) << "layer " << c.layer << " effect " << c.effect;
  }
}

TEST_F(EffectControl, ShownFlagsApplyToPrintOnly) {
  SetPicture(5, 4, 4, [](int, int) { return kRed; });
  ASSERT_EQ(Start(5, 0), 1);
  C().layerShown[5] = 0;
  FillScreen(kGrey);
  C().Print(0, 1);
  EXPECT_EQ(At(0, 0), 0u);
  C().Print(0, 0);
  EXPECT_EQ(At(0, 0), kRed);
  FillScreen(kGrey);
  C().PrintLayers(0, 30);
  EXPECT_EQ(At(0, 0), kRed);
  EXPECT_EQ(At(5, 5), kGrey);  // no fill rule in PrintLayers
}

TEST_F(EffectControl, LowLayersAndLayer14ArePutWithoutTheMask) {
  std::vector<uint32_t> px(16, kRed);
  std::vector<uint8_t> mask(16, 0);
  for (int layer : {0, 3, 4, 14, 15, 31}) {
    Make(kW, kH, 32);
    ASSERT_TRUE(FillPicture(C().GetLayerPicture(layer), 4, 4, px.data(), mask.data()));
    C().SetLayerPicture(layer, layer);
    ASSERT_EQ(Start(layer, 0), 1);
    FillScreen(kBlue);
    C().PrintLayers(0, 31);
    const bool opaque = layer <= 3 || layer == 14;
    EXPECT_EQ(At(1, 1), opaque ? kRed : kBlue) << layer;
  }
}

TEST_F(EffectControl, LayersAreDrawnInOrderWithPart1Alone) {
  Make(kW, kH, 32);
  SetPicture(0, kW, kH, [](int, int) { return kRed; });
  SetPicture(30, 4, 4, [](int, int) { return kBlue; });
  SetPicture(31, 2, 2, [](int, int) { return kGrey; });
  for (int l : {0, 30, 31}) ASSERT_EQ(Start(l, 0), 1);
  C().Print(0, 1);
  EXPECT_EQ(At(0, 0), kBlue);
  EXPECT_EQ(At(5, 5), kRed);
  C().Print(1, 1);
  EXPECT_EQ(At(0, 0), kGrey);
  EXPECT_EQ(At(3, 3), kBlue);
}

TEST_F(EffectControl, AScreenAtRestSeesEveryChangeOfALayerAtOnce) {
  // A still picture on layer 5: once seen, the frames at rest count on and
  // change nothing. Every writer of a layer (a script command's word, a new
  // picture, its shown switch, a reload, a loaded save) is seen in the very
  // next frame, and only there.
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"a new place set by a command", [this] {
         for (int k : {kLayerDst, kLayerStartDst, kLayerEndDst}) L(5)[k] = 3;
       }},
      {"an effect's own word", [this] { L(5)[200] ^= 1; }},
      {"a word of a layer that is off", [this] { L(9)[kLayerOwnFirst] = 7; }},
      {"the picture taken off", [this] { C().SetLayerPicture(5, -1); }},
      {"another picture number", [this] { C().SetLayerPicture(5, 6); }},
      {"the shown switch", [this] { C().layerShown[5] = 0; }},
      {"new contents of the picture", [this] { ++C().GetLayerPicture(5)->contentsCount; }},
      {"a picture renamed", [this] { std::strcpy(C().GetLayerPicture(5)->name, "bg\\other"); }},
      {"a new size", [this] { SetPicture(5, 3, 3, [](int, int) { return kBlue; }); }},
      {"a loaded save", [this] {
         std::vector<uint8_t> body(16 * 1024, 0);
         ASSERT_EQ(C().LoadRecords(body.data(), body.size()), 1);
         C().ReSetParams();
       }},
  };
  for (const auto& c : cases) {
    Make(kW, kH, 16);
    SetSolidPicture(5, kRed);
    ASSERT_EQ(Start(5, 0), 1);
    Frame();
    EXPECT_TRUE(C().LayersChanged(1)) << "the first look";
    for (int i = 0; i < 5; ++i) {
      Frame();
      EXPECT_FALSE(C().LayersChanged(1)) << c.what << ": at rest, frame " << i;
    }
    c.change();
    Frame();
    EXPECT_TRUE(C().LayersChanged(1)) << c.what;
    Frame();
    EXPECT_FALSE(C().LayersChanged(1)) << c.what << ": seen once";
  }
  // The other print of the table is another look.
  EXPECT_TRUE(C().LayersChanged(0));
  EXPECT_FALSE(C().LayersChanged(0));
}

TEST_F(EffectControl, AnEffectStartedOnAScreenAtRestIsSeenEveryFrameItRuns) {
  SetSolidPicture(5, kRed);
  ASSERT_EQ(Start(5, 0), 1);
  Frames(3);
  C().LayersChanged(1);
  Frame();
  ASSERT_FALSE(C().LayersChanged(1));
  // A fade over 6 frames: each of its frames is a new look; once it has
  // ended and the layer stands still, the screen is at rest again.
  ASSERT_EQ(Start(5, 10, {6}), 1);
  int seen = 0;
  for (int i = 0; i < 6; ++i) {
    Frame();
    seen += C().LayersChanged(1) ? 1 : 0;
  }
  EXPECT_EQ(seen, 6);
  ASSERT_EQ(Start(5, 0), 1);
  Frame();
  EXPECT_TRUE(C().LayersChanged(1)) << "the still picture again";
  Frame();
  EXPECT_FALSE(C().LayersChanged(1));
  // A move of the layer's place counts as running until it arrives.
  L(5)[kLayerEndDst] = 8;
  L(5)[kLayerTotal] = 4;
  L(5)[kLayerFrame] = 0;
  for (int i = 0; i < 5; ++i) {
    Frame();
    EXPECT_TRUE(C().LayersChanged(1)) << "moving, frame " << i;
  }
  EXPECT_EQ(L(5)[kLayerDst], 8);
  Frame();
  EXPECT_FALSE(C().LayersChanged(1)) << "arrived";
}

TEST_F(EffectControl, SnapshotIsWhatIsSavedAndRestored) {
  SetPicture(2, 4, 4, Coded);
  std::strcpy(C().GetLayerPicture(2)->name, "bg\\room");
  ASSERT_EQ(Start(2, 10, {30, 255}), 1);
  Frames(3);
  C().TakeSnapshot();
  const EffectLayer taken = L(2);
  EXPECT_STREQ(C().SnapshotName(2), "bg\\room");
  std::memset(C().GetLayerPicture(5)->name, 'x', 255);  // longer than a saved name holds
  C().TakeSnapshot();
  std::vector<uint8_t> names(16 * 256, 0xEE);
  ASSERT_EQ(C().SaveNames(names.data(), names.size()), names.size());
  EXPECT_STREQ(reinterpret_cast<const char*>(&names[2 * 256]), "bg\\room");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&names[5 * 256])), std::string(254, 'x'));
  EXPECT_EQ(names[5 * 256 + 255], 0);
  EXPECT_EQ(names[3 * 256], 0);
  // The menus change the live layers afterwards.
  C().ResetAllLayers();
  ASSERT_EQ(Start(2, 54, {1, 2, 3, 4}), 1);
  std::vector<uint8_t> body(C().SavedRecordBytes());
  ASSERT_EQ(C().SaveRecords(body.data(), body.size()), body.size());
  EXPECT_EQ(C().SaveRecords(body.data(), body.size() - 1), 0u);
  // Little-endian words of the snapshot, layer by layer.
  const uint8_t* rec2 = body.data() + 2 * 1024;
  EXPECT_EQ(rec2[2 * 4], 10);  // effect number
  EXPECT_EQ(rec2[30 * 4], 255);
  EXPECT_EQ(rec2[1 * 4], 2);  // the picture word
  C().RestoreLayers();
  EXPECT_EQ(std::memcmp(&L(2), &taken, sizeof taken), 0);
  // And loading the saved body gives the same records.
  C().ResetAllLayers();
  ASSERT_EQ(C().LoadRecords(body.data(), body.size()), 1);
  C().ReSetParams();
  EXPECT_EQ(std::memcmp(&L(2), &taken, sizeof taken), 0);
}

TEST_F(EffectControl, LoadRecordsChecksTheBodySize) {
  ASSERT_EQ(Start(1, 54, {1, 2, 3, 4}), 1);
  std::vector<uint8_t> body(1024 * 3 + 5, 0);
  EXPECT_EQ(C().LoadRecords(body.data(), body.size()), 0);
  EXPECT_EQ(L(1)[2], 54) << "a refused body changes nothing";
  // A shorter body loads what it has and leaves the rest reset.
  std::vector<uint8_t> one(1024, 0);
  one[0] = 1;
  one[2 * 4] = 54;
  ASSERT_EQ(C().LoadRecords(one.data(), one.size()), 1);
  EXPECT_EQ(L(0)[2], 54);
  EXPECT_EQ(L(1)[2], 0);
  EXPECT_EQ(L(1)[0], 0);
  // A longer body than the layer count stops at the count.
  std::vector<uint8_t> many(1024 * 32, 0xFF);
  ASSERT_EQ(C().LoadRecords(many.data(), many.size()), 1);
  EXPECT_EQ(L(15)[0], -1);
  EXPECT_EQ(L(16)[0], 0);
}

}  // namespace
