// The picture gallery: the character board's hit table, availability,
// percents and blink; the thumbnail grid's cell tables, pages, seen counts
// and hit table; the viewer's bracket, scroll and voice tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_control.h"
#include "base/tables/cg_list.h"
#include "modes/extras/common_select_cg_chara.h"
#include "modes/mode_fixture.h"
#include "modes/screen_steps.h"
#include "writers/list_writer.h"

namespace {

// Two picture rows: three entries (one seen) and four (one seen).
struct GalleryGame {
  explicit GalleryGame(const std::string& row1 = "a b c", const std::string& row2 = "d e f g")
      : fx("", false, [&] {
          g_pictureListCount = 2;
          WriteListFile("spt/cglist01.xtx", row1, false);
          WriteListFile("spt/cglist02.xtx", row2, false);
        }) {
    g_pictureListCount = 0;
  }
  void See(int row, int entry) { fx.systemFile.SetCGFlag(row, entry); }
  GameFixture fx;
};

// Two buttons of 10 x 8 at (5, 4) and (19, 4): a gap of 4 between them.
const char* const kBoard = "sizeX 10 sizeY 8 baseX 5 baseY 4 baseNextX 14 ";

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
  const Case cases[] = {
      {5, 4, 0, 0},   {14, 11, 0, 0}, {15, 4, -1, -1}, {18, 11, -1, -1}, {19, 4, 1, -1},
      {28, 11, 1, -1}, {29, 4, -1, -1}, {4, 4, -1, -1}, {5, 12, -1, -1},  {5, 3, -1, -1},
  };
  CCommonSelectCGChara* open = MakeBoard(g.fx, "");
  for (const Case& c : cases) EXPECT_EQ(open->HitTest(c.x, c.y), c.open) << c.x << "," << c.y;
  // The second character needs 50 percent of its own row; 25 are seen.
  CCommonSelectCGChara* locked = MakeBoard(g.fx, "charaAppearPercent2 50");
  EXPECT_EQ(locked->Available(1), 0);
  for (const Case& c : cases) EXPECT_EQ(locked->HitTest(c.x, c.y), c.locked) << c.x << "," << c.y;
}

TEST(PictureBoard, PercentsPerRowAndOverall) {
  GalleryGame g;
  g.See(0, 0);
  g.See(1, 2);
  CCommonSelectCGChara* board = MakeBoard(g.fx, "");
  EXPECT_EQ(g.fx.game->CgList()->GetRowPercent(0), 33);
  EXPECT_EQ(g.fx.game->CgList()->GetRowPercent(1), 25);
  EXPECT_EQ(board->TotalPercent(), 28);
}

TEST(PictureBoard, TheBlinkShowsOnEvenCountsAndOpensTheGridOnTheEighthFrame) {
  GalleryGame g;
  g.See(1, 0);
  // A column count below 1 is one column: the second button goes below.
  CCommonSelectCGChara* board = MakeBoard(g.fx, "numberX 0 picNumberX 0 baseNextY 10");
  PressLeft(*g.fx.game, 6, 15);
  ASSERT_EQ(Step(*g.fx.game, board), -1);
  g.fx.game->Mouse().button[kMouseLeft] = 0;
  EXPECT_EQ(board->Picked(), 1);
  std::vector<int> lit;
  int next = -1;
  for (int frame = 1; frame <= 8 && next == -1; ++frame) {
    if (board->Highlighted(1)) lit.push_back(board->BlinkCount());
    next = Step(*g.fx.game, board);
    if (next != -1) {
      EXPECT_EQ(frame, 8);
    }
  }
  EXPECT_EQ(lit, (std::vector<int>{8, 6, 4, 2}));
  EXPECT_EQ(next, 17);
  EXPECT_EQ(g.fx.game->CgList()->currentRow, 1);
  EXPECT_EQ(g.fx.game->ModeObject(17)->GetParam(), 16);
}

}  // namespace
