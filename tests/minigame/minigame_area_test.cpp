// The mini-game screen's data: its areas as the "miniGame" list gives them,
// an area's result, the puzzle-picture choice and folders, and the bouncing
// congratulation.
#include <gtest/gtest.h>

#include <string>

#include "base/lists/setup_list.h"
#include "effects/game_random.h"
#include "modes/minigame/mini_game_area.h"
#include "support/scratch.h"
#include "writers/list_writer.h"

namespace {

// The areas of a list, with the list kept: page names point into it.
struct AreaList {
  explicit AreaList(const std::string& text, int defaultCount = 0) {
    EXPECT_TRUE(WriteListFile(dir.Path() + "/init/miniGame.xtx", text, false));
    EXPECT_EQ(list.Load("miniGame"), 1);
    auto var = [](const char* name) {
      return std::string(name) == "seen" ? 210 : std::string(name) == "won" ? 250 : -1;
    };
    areas = ReadMiniGameAreas(list, defaultCount, 700, 20, var);
  }
  ScratchDir dir;
  CSetupList list;
  std::vector<MiniGameArea> areas;
};

TEST(MiniGameAreas, DefaultsCarryFromOneAreaToTheNext) {
  AreaList list("miniGameCheckX1 100 miniGameCheckSizeX1 50", 3);
  const auto& a = list.areas;
  ASSERT_EQ(a.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(a[i].checkX, 100 + 50 * i) << i;
    EXPECT_EQ(a[i].checkY, 0);
    EXPECT_EQ(a[i].checkWidth, 50);
    EXPECT_EQ(a[i].checkHeight, 16);
    EXPECT_EQ(a[i].ownerMode, 15);
    EXPECT_EQ(a[i].exitX, 700);
    EXPECT_EQ(a[i].checkVar, -1);
    EXPECT_EQ(a[i].resultType, 0);
  }
  // A mode by name, one that names none keeps the previous area's.
  AreaList second("miniGameCheckNumber 3 miniGameCheckMode1 TITLE miniGameCheckMode2 nowhere "
                   "miniGameCheckMode3 15 miniGameCheckY2 40 exitPrintX3 5");
  const auto& b = second.areas;
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0].ownerMode, 4);
  EXPECT_EQ(b[1].ownerMode, 4);
  EXPECT_EQ(b[2].ownerMode, 15);
  EXPECT_EQ(b[2].checkY, 40);
  EXPECT_EQ(b[0].checkX, 0);
  EXPECT_EQ(b[1].checkX, 16);
  EXPECT_EQ(b[2].exitX, 5);
}

TEST(MiniGameAreas, VariablesPagesAndPairs) {
  AreaList list(
      "miniGameCheckNumber 2 checkVarName1 seen setVarName1 won setVarType1 3 setVarType2 2 "
      "setVarName2 nothing miniGameDescNumber1 2 miniGameDescFileName1_2 page2 "
      "setCGNumber1 300 setCGPlayer1 4 setCGParam1 5 setCGParam1_1 6 setCGPlayer1_3 2 "
      "setSceneNumber2 1 setScenePlayer2_1 7 setSceneParam2_1 8");
  const auto& a = list.areas;
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].checkVar, 210);
  EXPECT_EQ(a[0].resultVar, 250);
  EXPECT_EQ(a[0].resultType, 3);
  // A name the variable list lacks gives -1; the type is still read.
  EXPECT_EQ(a[1].resultVar, -1);
  EXPECT_EQ(a[1].resultType, 2);
  ASSERT_EQ(a[0].pages.size(), 2u);
  EXPECT_STREQ(a[0].pages[0], "bg_desc");
  EXPECT_STREQ(a[0].pages[1], "page2");
  ASSERT_EQ(a[0].pictures.size(), 127u);
  EXPECT_EQ(a[0].pictures[0], (std::pair<int32_t, int32_t>{4, 6}));
  EXPECT_EQ(a[0].pictures[1], (std::pair<int32_t, int32_t>{0, 0}));
  EXPECT_EQ(a[0].pictures[2], (std::pair<int32_t, int32_t>{2, 0}));
  ASSERT_EQ(a[1].scenes.size(), 1u);
  EXPECT_EQ(a[1].scenes[0], (std::pair<int32_t, int32_t>{7, 8}));
}

TEST(MiniGameAreas, ResultsCandidatesAndFolders) {
  struct Result {
    int type, value, index, want;
  };
  for (const Result& r : {Result{1, 7, 0, 1}, Result{2, 7, 0, 8}, Result{3, 1, 33, 3}, Result{3, 0, 31, INT32_MIN},
                          Result{0, 7, 0, 7}, Result{4, 7, 0, 7}, Result{2, INT32_MAX, 0, INT32_MIN}})
    EXPECT_EQ(MiniGameResult(r.type, r.value, r.index), r.want) << r.type << " " << r.value;

  struct Candidate {
    const char *entry, *name;
    bool sabun, all, want;
  };
  for (const Candidate& c : {Candidate{"ev01", "ev01", false, true, true}, Candidate{"@ev01", "ev01", false, true, false},
                             Candidate{"@ev01", "ev01", true, true, true}, Candidate{"@!ev01", "ev01", true, false, false},
                             Candidate{"!ev01", "ev01", true, true, true}, Candidate{"ta01", "TA01", true, true, false},
                             Candidate{"#3_1/bg01", "bg01", false, false, true}})
    EXPECT_EQ(IsPuzzleCandidate(c.entry, c.name, c.sabun, c.all), c.want) << c.entry;

  for (const auto& [name, path] : std::vector<std::pair<const char*, const char*>>{
           {"EV001", "ev\\EV001"}, {"bg02", "bg\\bg02"}, {"Ta_x", "ta\\Ta_x"}, {"zavlogo", "sys\\zavlogo"}, {"e", "sys\\e"}})
    EXPECT_EQ(PuzzlePicturePath(name), path);
}

// Two picks of one draw each: in range and never equal while there are two
// candidates or more; with one, both are it.
TEST(MiniGameAreas, PuzzlePicksDifferWhileTheyCan) {
  for (uint32_t seed = 1; seed < 200; ++seed) {
    GameSrand(seed);
    int first = -1, second = -1;
    PickPuzzlePictures(2 + static_cast<int>(seed % 5), &first, &second);
    EXPECT_NE(first, second) << seed;
    EXPECT_GE(first, 0);
    EXPECT_LT(second, 2 + static_cast<int>(seed % 5));
  }
  int first = -1, second = -1;
  PickPuzzlePictures(1, &first, &second);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
}

// From the centre of a 200 x 100 screen a 40 x 20 picture falls, speeding
// up by 2 a frame; it bounces off the floor at least 10 up and off the right
// wall 3 to 12 to the left, never leaving the screen.
TEST(MiniGameAreas, TheCongratulationBouncesInsideTheScreen) {
  GameSrand(5);
  CongratulationMotion m;
  m.Start(200, 100);
  const int ys[5] = {52, 56, 62, 70, 80};
  for (int step = 0; step < 5; ++step) {
    m.Move(200, 100, 40, 20);
    EXPECT_EQ(m.x, 104 + 4 * step);
    EXPECT_EQ(m.y, ys[step]);
  }
  m.Move(200, 100, 40, 20);
  EXPECT_EQ(m.y, 80);
  EXPECT_LE(m.dy, -10);
  bool wall = false;
  for (int step = 0; step < 400; ++step) {
    const int dx = m.dx;
    m.Move(200, 100, 40, 20);
    if (dx > 0 && m.dx < 0) {
      wall = true;
      EXPECT_EQ(m.x, 160);
      EXPECT_GE(m.dx, -12);
      EXPECT_LE(m.dx, -3);
    }
    ASSERT_GE(m.x, 0);
    ASSERT_LE(m.x, 160);
    ASSERT_GE(m.y, 0);
    ASSERT_LE(m.y, 80);
  }
  EXPECT_TRUE(wall);
}

}  // namespace
