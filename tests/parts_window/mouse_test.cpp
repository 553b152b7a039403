// The game mouse cursor: its hot point, the table of pointer pictures, and
// the two trails.
#include <vector>

#include "base/graphics/all_geo.h"
#include "parts/floating_layer_back.h"
#include "parts/window/game_mouse.h"
#include "window_fixture.h"

namespace {

using MouseTest = WindowTest;

TEST_F(MouseTest, HotPointPlacesTheCellAndTheSavedArea) {
  WriteStrip("ta_mouse", 2, 4, 4);
  WriteList("gameMouse", "sizeX 4 sizeY 4 hotPointX 2 hotPointY 3 animePattern 2 animeSpeed 1");
  CFloatingLayerBack store;
  CGameMouse m(&store);
  Fill(0x00FFFFFF);
  m.Calcu(1);
  EXPECT_EQ(m.Print(20, 20, 0, 1), 1);
  EXPECT_EQ(At(18, 17), Cell(1));
  EXPECT_EQ(At(17, 17), 0x00FFFFFFu);
  EXPECT_EQ(store.IsSaved(0), 1);
  store.RestoreAll();
  EXPECT_EQ(At(18, 17), 0x00FFFFFFu);
}

TEST_F(MouseTest, NoPointerPictureIsReported) {
  WriteList("gameMouse", "fileNameMouse none");
  CFloatingLayerBack store;
  CGameMouse m(&store);
  EXPECT_EQ(m.HasPicture(), 0);
  EXPECT_EQ(m.Print(10, 10, 0, 1), 0);
}

TEST_F(MouseTest, NamesByChoiceAndTheTrailLengthCap) {
  WriteList("gameMouse", "mouseNumberScript 3 filenameMouse2 two zanzouNumber 20");
  CFloatingLayerBack store;
  CGameMouse m(&store);
  EXPECT_EQ(m.trailLength, 10);
  EXPECT_STREQ(m.PictureName(), "ta_mouse");
  m.scriptIndex = 1;
  EXPECT_STREQ(m.PictureName(), "two");
  m.scriptIndex = 7;  // unchecked from a script
  EXPECT_STREQ(m.PictureName(), "ta_mouse");
}

// Mode 1, z = 5: five copies stand where the pointer was 5, 8, 11, 14 and 17
// calls before, fading from alpha 70 to 22; a copy is drawn only where the
// pointer has been, never from entries not yet written or overwritten.
TEST_F(MouseTest, FadingCopiesFollowWrittenPlacesOnly) {
  WriteStrip("ta_mouse", 1, 1, 1);
  WriteList("gameMouse", "sizeX 1 sizeY 1 specialMode 1 zanzouNumber 5");
  CFloatingLayerBack store;
  CGameMouse m(&store);
  auto copies = [&] {
    std::vector<int> xs;
    for (int x = 0; x < kW; ++x)
      if (At(x, 0) != 0) xs.push_back(x);
    return xs;
  };
  for (int call = 0; call < 40; ++call) {
    Fill(0);
    m.Print(call, 0, 0, 0);
    std::vector<int> want;
    for (int k : {17, 14, 11, 8, 5})
      if (k <= call) want.push_back(call - k);
    want.push_back(call);
    EXPECT_EQ(copies(), want) << "call " << call;
    if (call == 39) {
      EXPECT_EQ(At(call - 5, 0) & 0xFF, (0x10u * (70 * 256 / 100)) >> 8);
      EXPECT_EQ(At(call - 17, 0) & 0xFF, (0x10u * (22 * 256 / 100)) >> 8);
    }
  }
}

// Mode 2: a spark of age 4 with velocity (3, -10) started at (40, 30) is
// drawn at (40 + 12, 30 - 40 + 40); the trail holds at most 3 x z - 1 groups
// behind the current one.
TEST_F(MouseTest, SparksFallFromWhereThePointerWas) {
  WriteStrip("ta_mouse", 1, 1, 1);
  WriteList("gameMouse", "sizeX 1 sizeY 1 specialMode 2 zanzouNumber 2");
  CAllGeo geo;
  CFloatingLayerBack store;
  CGameMouse m(&store);
  for (int call = 0; call < 10; ++call) m.Print(-50, -50, 0, 0);
  EXPECT_EQ(m.trailCount, 5);
  for (CGameMouse::Spark& s : m.sparks) s = {-100, -100, 0, 0};
  m.write = 5;
  m.trailCount = 4;
  m.sparks[1 * CGameMouse::kSparks] = {40, 30, 3, -10};
  Fill(0);
  m.Print(-50, -50, 0, 0);
  // n = 5 - 3: red 2 x 96 / 5 + 32, green 2 x 160 / 5 + 64, blue 2 x 128 / 5 + 48.
  EXPECT_EQ(At(52, 30), 0x00468063u);
  int lit = 0;
  for (int i = 0; i < kW * kH; ++i) lit += ScreenPixels[i] != 0;
  EXPECT_EQ(lit, 1);
}

// The trail mode is a plain field: one changed after construction (the
// zav-parts list does so) stays inside the rings whichever way it goes.
TEST_F(MouseTest, AModeChangedLaterStaysInsideTheRings) {
  WriteStrip("ta_mouse", 1, 1, 1);
  WriteList("gameMouse", "sizeX 1 sizeY 1 zanzouNumber 3");
  CAllGeo geo;
  CFloatingLayerBack store;
  CGameMouse m(&store);
  for (int mode : {1, 2, 1, 0, 2}) {
    m.specialMode = mode;
    for (int call = 0; call < 25; ++call) m.Print(call, call, 0, 0);
    EXPECT_LT(m.write, 3 * 3 + 3) << "mode " << mode;
  }
}

}  // namespace
