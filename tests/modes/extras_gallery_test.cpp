// The picture gallery: the character board's hit table, availability,
// percents and blink; the thumbnail grid's cell tables, pages, seen counts
// and hit table; the viewer's bracket, scroll and voice tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_control.h"
#include "base/tables/cg_list.h"
#include "modes/extras/common_select_cg.h"
#include "modes/extras/common_select_cg_chara.h"
#include "modes/extras/common_select_scene_chara.h"
#include "modes/extras/gallery_grid.h"
#include "modes/mode_fixture.h"
#include "modes/screen_steps.h"
#include "parts/buttons/page_up_down.h"
#include "writers/list_writer.h"
#include "writers/scene_data_writer.h"

namespace {

// Two picture rows: three entries (one seen) and four (one seen).
struct GalleryGame {
  // The row texts become the two list files while fx is being built. Member initializers run
  // before the constructor body, so the global count is 2 for that setup only.
  explicit GalleryGame(const std::string& row1 = "a b c", const std::string& row2 = "d e f g")
      : fx("", false, [&] {
          g_pictureListCount = 2;
          WriteListFile("spt/cglist01.xtx", row1, false);
          WriteListFile("spt/cglist02.xtx", row2, false);
        }) {
    // Puts the global back so that the count of 2 does not carry over into a test that builds a
    // plain GameFixture.
    g_pictureListCount = 0;
  }
  // Both numbers count from 0, while the list files count from 1: See(1, 2) marks the third name
  // of cglist02.
  void See(int row, int entry) { fx.systemFile.SetCGFlag(row, entry); }
  GameFixture fx;
};

// Two buttons of 10 x 8 at (5, 4) and (19, 4): a gap of 4 between them.
const char* const kBoard = "sizeX 10 sizeY 8 baseX 5 baseY 4 baseNextX 14 ";

// The extra keys are appended to kBoard, whose trailing space keeps them apart. The board goes
// into mode slot 16, so a second call on the same fixture replaces the first board; finish with
// one before making the next.
CCommonSelectCGChara* MakeBoard(GameFixture& fx, const std::string& keys) {
  fx.WriteList("selectcgchara", std::string(kBoard) + keys);
  auto* board = new CCommonSelectCGChara(fx.game.get());
  fx.game->Replace(16, board);
  fx.game->SetCurrentMode(16);
  board->ClassInit();
  return board;
}

TEST(PictureBoard, HitTableWithEdgesGapsAndLockedCharacters) {
  GalleryGame g;
  g.See(0, 0);
  g.See(1, 0);
  struct Case {
    int x, y, open, locked;
  };
  // Right and bottom edges are exclusive: with x 5 and width 10 the button covers 5 to 14, so 14
  // hits and 15 is already in the gap. Likewise y runs from 4 to 11.
  const Case cases[] = {
      {5, 4, 0, 0},   {14, 11, 0, 0}, {15, 4, -1, -1}, {18, 11, -1, -1}, {19, 4, 1, -1},
      {28, 11, 1, -1}, {29, 4, -1, -1}, {4, 4, -1, -1}, {5, 12, -1, -1},  {5, 3, -1, -1},
  };
  CCommonSelectCGChara* open = MakeBoard(g.fx, "");
  for (const Case& c : cases) EXPECT_EQ(open->HitTest(c.x, c.y), c.open) << c.x << "," << c.y;
  // The second character needs 50 percent of its own row; 25 are seen.
  CCommonSelectCGChara* locked = MakeBoard(g.fx, "charaAppearPercent2 50");
  EXPECT_EQ(locked->Available(1), 0);
  // Same points, but the two that hit the second button now give -1, while the first button still
  // answers 0.
  for (const Case& c : cases) EXPECT_EQ(locked->HitTest(c.x, c.y), c.locked) << c.x << "," << c.y;
}

TEST(PictureBoard, PercentsPerRowAndOverall) {
  GalleryGame g;
  g.See(0, 0);
  g.See(1, 2);
  CCommonSelectCGChara* board = MakeBoard(g.fx, "");
  EXPECT_EQ(g.fx.game->CgList()->GetRowPercent(0), 33);
  EXPECT_EQ(g.fx.game->CgList()->GetRowPercent(1), 25);
  // The total comes from all entries together: 2 of 7 is 28.57, cut to 28. Averaging the two row
  // percents would give 29.
  EXPECT_EQ(board->TotalPercent(), 28);
}

TEST(PictureBoard, TheBlinkShowsOnEvenCountsAndOpensTheGridOnTheEighthFrame) {
  GalleryGame g;
  g.See(1, 0);
  // A column count below 1 is one column: the second button goes below.
  CCommonSelectCGChara* board = MakeBoard(g.fx, "numberX 0 picNumberX 0 baseNextY 10");
  // With one column the second button sits at (5, 14), 10 below the first, so (6, 15) is inside
  // it.
  PressLeft(*g.fx.game, 6, 15);
  ASSERT_EQ(Step(*g.fx.game, board), -1);
  // Released so that the blink frames below run without a held button.
  g.fx.game->Mouse().button[kMouseLeft] = 0;
  EXPECT_EQ(board->Picked(), 1);
  std::vector<int> lit;
  int next = -1;
  for (int frame = 1; frame <= 8 && next == -1; ++frame) {
    // Read before the step, because each step lowers the count: frame 1 sees 8 and frame 8 sees 1,
    // which is odd and unlit.
    if (board->Highlighted(1)) lit.push_back(board->BlinkCount());
    next = Step(*g.fx.game, board);
    if (next != -1) {
      EXPECT_EQ(frame, 8);
    }
  }
  EXPECT_EQ(lit, (std::vector<int>{8, 6, 4, 2}));
  EXPECT_EQ(next, 17);
  EXPECT_EQ(g.fx.game->CgList()->currentRow, 1);
  // The grid receives the board's own mode number as its parameter, the same value MakeGrid sets
  // by hand.
  EXPECT_EQ(g.fx.game->ModeObject(17)->GetParam(), 16);
}

// --- thumbnail grid -------------------------------------------------------------

TEST(ThumbnailGrid, HitTable) {
  GridGeometry g;
  g.printX = 10, g.printY = 20, g.nextX = 30, g.nextY = 25, g.sizeX = 20, g.sizeY = 15, g.columns = 2, g.rows = 2;
  struct Case {
    int x, y, cell;
  };
  // A cell is column + row * 2, and the remainder must lie inside the cell size. For (59, 59), 49
  // / 30 gives column 1, remainder 19, and 39 / 25 gives row 1, remainder 14: cell 3. At (30, 20)
  // the remainder is 20, which is the gap.
  const Case cases[] = {
      {10, 20, 0},  {29, 34, 0},  {30, 20, -1}, {39, 20, -1}, {40, 20, 1},  {59, 34, 1},
      {10, 35, -1}, {10, 45, 2},  {59, 59, 3},  {60, 45, -1}, {40, 70, -1}, {100, 20, -1},
      // Left of and above the grid: the division would round toward cell 0.
      {9, 20, -1},  {-15, 20, -1}, {10, 19, -1}, {-5, -5, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(GridHitCell(g, c.x, c.y), c.cell) << c.x << "," << c.y;
  // A step of 0 must answer "no cell" instead of being divided by.
  g.nextX = 0;
  EXPECT_EQ(GridHitCell(g, 10, 20), -1);
}

TEST(ThumbnailGrid, CellTablesWithVariantsAndLeadingVariants) {
  struct Case {
    std::vector<const char*> names;
    // First entry of each cell, then one closing value equal to the entry count, so n cells give n
    // + 1 values.
    std::vector<int> start;
  };
  const std::vector<Case> cases = {
      {{}, {0}},
      {{"a", "b"}, {0, 1, 2}},
      {{"a", "@a2", "@a3", "b"}, {0, 3, 4}},
      // Leading variants belong to no cell.
      {{"@x", "@y", "a", "@a2", "b"}, {2, 4, 5}},
      {{"@x"}, {1}},
  };
  for (const Case& c : cases) {
    const CellTable t = BuildCellTable(c.names);
    EXPECT_EQ(t.start, c.start) << c.names.size();
    EXPECT_EQ(t.entries, static_cast<int>(c.names.size()));
  }
  const CellTable t = BuildCellTable({"@x", "a", "@a2", "b", "!c"});
  // The starts are 1, 3, 4, 5: only "@" joins a name to the cell before it, so "!c" gets its own.
  // The leading variant and the entry past the row also answer 0, so a 0 does not prove membership
  // of cell 0.
  const int expected[] = {0, 0, 0, 1, 2, 0};  // entry 5 lies past the row
  for (int j = 0; j < 6; ++j) EXPECT_EQ(FindCellIndex(t, j), expected[j]) << j;
  // Pages round up, and an empty row still has one page.
  EXPECT_EQ(GridPageCount(0, 12), 1);
  EXPECT_EQ(GridPageCount(12, 12), 1);
  EXPECT_EQ(GridPageCount(13, 12), 2);
}

// Two cells a page, 16 x 12 at (2, 2) and (22, 2).
const char* const kGrid =
    "printX 2 printY 2 nextX 20 nextY 16 sizeX 16 sizeY 12 blockNumberX 2 blockNumberY 1 "
    "upPrintX 40 upPrintY 30 upSizeX 8 upSizeY 8 downPrintX 52 downPrintY 30 downSizeX 8 downSizeY 8 ";

// Row, column and parameter are set before ClassInit, as the grid is opened on a row already
// chosen. Row counts from 0.
CCommonSelectCG* MakeGrid(GalleryGame& g, const std::string& keys, int row) {
  g.fx.WriteList("SelectCG", std::string(kGrid) + keys);
  auto* grid = new CCommonSelectCG(g.fx.game.get());
  g.fx.game->Replace(17, grid);
  g.fx.game->SetCurrentMode(17);
  g.fx.game->CgList()->currentRow = row;
  g.fx.game->CgList()->currentColumn = 0;
  grid->SetParam(16);
  grid->ClassInit();
  return grid;
}

TEST(ThumbnailGrid, SeenCountsPercentAndTheFirstSeenVariant) {
  // Row 2: a leading variant, a cell of three, and two single cells.
  GalleryGame g("a", "@x a @a2 @a3 b c");
  g.See(1, 2);
  g.See(1, 4);
  CCommonSelectCG* grid = MakeGrid(g, "", 1);
  EXPECT_EQ(grid->Cells(1).Cells(), 3);
  EXPECT_EQ(grid->SeenCount(0), 1);
  EXPECT_EQ(grid->SeenCount(1), 1);
  EXPECT_EQ(grid->SeenCount(2), 0);
  // Counted over entries, leading variant included: 2 of 6 is 33, where 2 of 3 cells would be 66.
  EXPECT_EQ(grid->RowPercent(), 33);
  EXPECT_EQ(grid->PageCount(), 2);
  EXPECT_EQ(grid->State(0), CThumbnailGrid::kSeen);
  // The result is the entry's place in the row, not in the cell, where it would be 1.
  EXPECT_EQ(grid->FirstSeen(0), 2);
  EXPECT_EQ(g.fx.game->FindCGRange(1, 3), 0);
  EXPECT_EQ(g.fx.game->FindCGRange(1, 5), 2);
  // The viewer opens on the seen variant, not on the cell's main entry.
  int next = ClickAndStep(*g.fx.game, grid, 3, 3, [] { return false; });
  for (int i = 0; i < 10 && next == -1; ++i) next = Step(*g.fx.game, grid);
  EXPECT_EQ(next, 23);
  EXPECT_EQ(g.fx.game->CgList()->currentColumn, 2);
}

TEST(ThumbnailGrid, LockedCellsOpenNothingAndTheDownButtonTurnsThePage) {
  GalleryGame g("a b c", "d");
  g.See(0, 0);
  CCommonSelectCG* grid = MakeGrid(g, "", 0);
  EXPECT_EQ(grid->State(1), CThumbnailGrid::kLocked);
  // The point is inside the second cell, which spans x 22 to 37; being locked is what makes it
  // miss.
  EXPECT_EQ(grid->HitTest(23, 3), -1);
  for (int i = 0; i < 12; ++i) {
    PressLeft(*g.fx.game, 23, 3);
    ASSERT_EQ(Step(*g.fx.game, grid), -1);
  }
  EXPECT_EQ(grid->Picked(), -1);
  g.fx.game->Mouse().button[kMouseLeft] = 0;
  ASSERT_NE(grid->UpDownButtons(), nullptr);
  for (int b = 0; b < 2; ++b) PaintButton(grid->UpDownButtons()->buttons[b]);
  ClickAndStep(*g.fx.game, grid, 53, 31, [&] { return grid->Page() == 1; });
  EXPECT_EQ(grid->Page(), 1);
  EXPECT_EQ(grid->State(0), CThumbnailGrid::kLocked);
  // Three cells at two a page leave only "c" on page 1. State takes the position on the current
  // page, so position 1 is empty there.
  EXPECT_EQ(grid->State(1), CThumbnailGrid::kNoCell);
}

// --- scene board -------------------------------------------------------------

void WriteScenes(const std::vector<SceneTableGroup>& groups) {
  const std::vector<uint8_t> b = SceneDataBytes(groups);
  std::filesystem::create_directories("spt");
  FILE* f = std::fopen("spt/scene.dat", "wb");
  // A fatal assertion leaves only this helper, and needs it to return void; the calling test
  // carries on.
  ASSERT_NE(f, nullptr);
  std::fwrite(b.data(), 1, b.size(), f);
  std::fclose(f);
}

CCommonSelectSceneChara* MakeSceneBoard(GameFixture& fx, const std::string& keys) {
  fx.WriteList("SelectSceneChara", keys);
  auto* board = new CCommonSelectSceneChara(fx.game.get());
  fx.game->Replace(20, board);
  fx.game->SetCurrentMode(20);
  board->ClassInit();
  return board;
}

TEST(SceneBoard, TriangleLayoutAndCustomRange) {
  GameFixture fx("", false, [] {
    WriteScenes(std::vector<SceneTableGroup>(6, SceneTableGroup{{1, {1}}}));
  });
  CCommonSelectSceneChara* board = MakeSceneBoard(
      fx, "sizeX 8 sizeY 8 baseNextX 10 baseNextY 10 combineFlag 1 combineType 0 combineNumber 3");
  ASSERT_EQ(board->CharaCount(), 6);
  // Rows of 3, 2 and 1, each shifted one step further right.
  const CCharaBoard::Point expected[] = {{0, 0}, {10, 0}, {20, 0}, {10, 10}, {20, 10}, {20, 20}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(board->Position(i).x, expected[i].x) << i;
    EXPECT_EQ(board->Position(i).y, expected[i].y) << i;
  }
  // The other triangle, and custom positions only for characters 2..3
  // ("customEnd" past the characters is held to them).
  CCommonSelectSceneChara* lower = MakeSceneBoard(
      fx, "sizeX 8 sizeY 8 baseNextX 10 baseNextY 10 combineFlag 1 combineType 1 combineNumber 3 "
          "customPrintFlag 1 customStart 2 customEnd 3 printX1 50 printX2 51 printY2 52 printX4 53");
  // Character 2 would stand at (0, 10) but takes its custom point. Character 3 is in range without
  // keys and keeps its triangle place; 1 and 4 are out of range, so printX1 and printX4 have no
  // effect.
  const CCharaBoard::Point lowerExpected[] = {{0, 0}, {51, 52}, {10, 10}, {0, 20}, {10, 20}, {20, 20}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(lower->Position(i).x, lowerExpected[i].x) << i;
    EXPECT_EQ(lower->Position(i).y, lowerExpected[i].y) << i;
  }
  CCommonSelectSceneChara* wide = MakeSceneBoard(fx, "customPrintFlag 1 customEnd 99 printX6 7");
  EXPECT_EQ(wide->Position(5).x, 7);
}

TEST(SceneBoard, HeartsFollowTheMarkedScenes) {
  // Character 1: two marked scenes (script 1, flags 1 and 2) and one
  // unmarked (flag 3). Character 2: one unmarked scene (script 2, flag 1).
  GameFixture fx("", false, [] { WriteScenes({{{-1, {1}}, {-1, {2}}, {1, {3}}}, {{2, {1}}}}); });
  struct Case {
    // Script and flag pairs; the flag counts from 0 here but from 1 in the scene table, so {1, 0}
    // is script 1, flag 1.
    std::vector<std::pair<int, int>> seen;
    int cell1, cell2;
  };
  const std::vector<Case> cases = {
      {{}, 0, -1},
      {{{1, 0}}, 1, -1},
      {{{1, 0}, {1, 1}}, 3, -1},  // both marked seen, the unmarked one not
      {{{1, 0}, {1, 1}, {2, 0}}, 3, 2},
  };
  // Flags pile up in the one fixture, so each case must extend the one before it; reordering them
  // would break the expected cells.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seen.size());
    for (auto [script, flag] : c.seen) fx.systemFile.SetFilmFlag(script, flag);
    CCommonSelectSceneChara* board = MakeSceneBoard(fx, "heartPrintFlag 1");
    EXPECT_EQ(board->HeartCell(0), c.cell1);
    EXPECT_EQ(board->HeartCell(1), c.cell2);
  }
}

}  // namespace
