// The message cursor: its kinds' places and defaults, the cell stepping over
// a period and the repeating fade.
#include <vector>

#include "parts/floating_layer_back.h"
#include "parts/window/message_cursor.h"
#include "window_fixture.h"

namespace {

using CursorTest = WindowTest;

// Kind 3 adds its own offset to the point, so x is 10 + 8 = 18. With fullFixY its y ignores the
// point's 20 and stays 0, not kind 1's 30. Kind 4 lands on the same place without any keys of its
// own.
TEST_F(CursorTest, KindsInheritFromKindOneAndKindsThreeAndFourFollowThePoint) {
  WriteList("messageCursor", "printX1 40 printY1 30 sizeX1 4 sizeY1 4 printX3 8 fullFixY 1");
  CFloatingLayerBack store;
  CMessageCursor c(&store);
  c.SetPosition(10, 20);
  struct Want {
    int x, y;
  } want[] = {{40, 30}, {40, 30}, {18, 0}, {18, 0}};
  for (int i = 0; i < 4; ++i) {
    int x = 0, y = 0;
    c.Place(i, &x, &y);
    EXPECT_EQ(x, want[i].x) << "kind " << i + 1;
    EXPECT_EQ(y, want[i].y) << "kind " << i + 1;
    EXPECT_STREQ(c.PictureName(i), "mes_cur");
    EXPECT_EQ(c.kinds[i].width, 4);
  }
  // Slot 2 of the store must be as wide as the cursor picture, since the pixels under it are kept
  // there.
  EXPECT_EQ(store.UsedWidth(2), 4);
}

TEST_F(CursorTest, CellsStepForEachKindOverItsPeriod) {
  WriteList("messageCursor",
            "animePattern1 4 animeSpeed1 1 animeReverse1 1 animePattern2 3 animeSpeed2 2 animeReverse2 0 "
            "animePattern3 1 animePattern4 2 animeSpeed4 3 animeReverse4 1");
  CFloatingLayerBack store;
  CMessageCursor c(&store);
  // Kinds 1, 2 and 4 repeat after six frames, so twelve show two full runs. Kind 1 goes up and
  // back without doubling its end cells (2 x 4 - 2 = 6); kind 2 holds 3 cells for 2 frames each
  // and wraps.
  const std::vector<int> want[4] = {{0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1},
                                    {0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2},
                                    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                    {0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1}};
  std::vector<int> got[4];
  for (int t = 0; t < 12; ++t) {
    // Read before the step, so entry 0 is the state right after construction.
    for (int k = 0; k < 4; ++k) got[k].push_back(c.DisplayedCell(k));
    c.Calcu(1);
  }
  for (int k = 0; k < 4; ++k) EXPECT_EQ(got[k], want[k]) << "kind " << k + 1;
}

TEST_F(CursorTest, FadeRunsOverTheLoopAndBack) {
  // Kind 2 takes its range and loop from kind 1 but not the way back: 19 x 100 / 20 = 95, then 0
  // again. Kind 3's 150 is held to 100.
  WriteList("messageCursor",
            "percentStart1 0 percentEnd1 100 percentLoop1 20 percentReverse1 1 percentReverse2 0 "
            "percentStart3 150 percentEnd3 150");
  CFloatingLayerBack store;
  CMessageCursor c(&store);
  std::vector<int> fadeIn, once;
  for (int t = 0; t <= 41; ++t) {
    fadeIn.push_back(c.Percent(0));
    once.push_back(c.Percent(1));
    EXPECT_EQ(c.Percent(2), 100);
    c.Calcu(3);  // the fade steps once a call whatever the frames
  }
  EXPECT_EQ(fadeIn[0], 0);
  EXPECT_EQ(fadeIn[10], 50);
  EXPECT_EQ(fadeIn[20], 100);
  EXPECT_EQ(fadeIn[30], 50);
  EXPECT_EQ(fadeIn[40], 0);
  EXPECT_EQ(once[19], 95);
  EXPECT_EQ(once[20], 0);
}

TEST_F(CursorTest, DrawsTheKindsCellAtItsOpacityAndSavesUnderIt) {
  WriteStrip("cur", 2, 4, 4);
  WriteList("messageCursor",
            "filenameCursor1 cur sizeX1 4 sizeY1 4 printX1 8 printY1 8 animePattern1 2 percentStart2 50 percentEnd2 50");
  CFloatingLayerBack store;
  CMessageCursor c(&store);
  // A white ground tells restored pixels from the picture's.
  Fill(0x00FFFFFF);
  c.Calcu(1);
  c.Print(0, 1);
  EXPECT_EQ(At(9, 9), Cell(1));
  EXPECT_EQ(store.IsSaved(2), 1);
  store.RestoreAll();
  EXPECT_EQ(At(9, 9), 0x00FFFFFFu);
  // On black, half opacity must leave blue above 0 yet below the cell's full value.
  Fill(0);
  c.Print(1, 0);
  const uint32_t half = At(9, 9);
  EXPECT_GT(half & 0xFF, 0u);
  EXPECT_LT(half & 0xFF, Cell(1) & 0xFF);
}

TEST_F(CursorTest, ScriptAndPlayerChoicesPickNamesAndAreHeldToTheirCounts) {
  WriteList("messageCursor",
            "cursorNumberConfig 2 cursorNumberScript 2 filenameCursor1 base filenameCursor1_2_1 s2c1 "
            "filenameCursor3_1_2 s1c2");
  CFloatingLayerBack store;
  CMessageCursor c(&store);
  c.scriptIndex = 1;
  EXPECT_STREQ(c.PictureName(0), "s2c1");
  c.scriptIndex = 0;
  c.configIndex = 1;
  EXPECT_STREQ(c.PictureName(2), "s1c2");
  // Kind 2 has no name for this pair and falls back to kind 1's plain one.
  EXPECT_STREQ(c.PictureName(1), "base");
  c.scriptIndex = 1000;  // from a script, unchecked
  c.configIndex = -3;
  // 1000 is held to 1 and -3 to 0, which gives key 1_2_1 again.
  EXPECT_STREQ(c.PictureName(0), "s2c1");
}

}  // namespace
