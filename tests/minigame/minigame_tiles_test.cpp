// The two tile games on the shared tile base: the seeded deal, the tile
// sheet table, the join and skewer tests on crafted boards, hints, the
// falls, the slide to the left, tiles falling back, and the sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "card_tile_play.h"
#include "modes/minigame/mini_game_kushi.h"
#include "modes/minigame/mini_game_nikaku.h"

namespace {

// ClickCell multiplies by this tile size in pixels to aim the pointer, and the sheet test uses it
// as the step between cells of the tile sheet.
constexpr int kTw = 20, kTh = 24;

// Cells run row by row over a board 20 wide and 10 high, so Cell(5, 4) is 85. The deal fills
// columns 1 to 18 of rows 1 to 8; the ring around them is the border through which a join may
// pass.
int Cell(int c, int r) { return r * 20 + c; }

// Past the reveal, with the board emptied and the given tiles set.
template <class T>
T* Crafted(CardTilePlay& p, int type, std::initializer_list<std::pair<int, int>> tiles) {
  T* g = p.Start<T>(type, 1);
  // A press during the reveal ends it and takes the game from phase 0 to phase 1, where clicks
  // pick tiles. The board is replaced only afterwards, so none of the dealt tiles remain.
  p.Frame(g, -1, -1, 0);
  EXPECT_EQ(g->phase, 1);
  std::fill(g->board, g->board + 200, 0);
  for (auto [cell, value] : tiles) g->board[cell] = value;
  return g;
}

// Aims 5 pixels inside the tile, with the board's corner at the screen's corner: cell 38 is column
// 18, row 1, so the click lands at (365, 29). Returns the sound of that frame.
int ClickCell(CardTilePlay& p, CMiniGameBase* g, int cell) {
  return p.Frame(g, cell % 20 * kTw + 5, cell / 20 * kTh + 5, 0);
}

TEST(TileGames, DealFromTheGeneratorRevealAndSheetCells) {
  for (int type : {8, 9}) {
    CardTilePlay p;
    auto* g = p.Start<CMiniGameMahjongCommon>(type, 77);
    Lcg lcg{77};
    int ids[144];
    for (int i = 0; i < 144; ++i) ids[i] = i + 1;
    // One draw per place, in ascending order, each choosing among all 144 places. The same seed
    // gives the same board only if the number, order and range of the draws match the game's.
    for (int i = 0; i < 144; ++i) std::swap(ids[i], ids[lcg.Next() % 144]);
    // The ids are all different, so a single swap changes exactly two places. Place i goes to the
    // board row by row: i = 20 belongs at column 3, row 2.
    int differ = 0;
    for (int i = 0; i < 144; ++i) differ += g->board[Cell(1 + i % 18, 1 + i / 18)] != ids[i];
    // Either the deal as drawn, or its one fix-up swap.
    EXPECT_TRUE(differ == 0 || differ == 2) << type;
    // The OR is 0 only when both values are 0, so one comparison covers the top and the bottom
    // border cell of a column.
    for (int c = 0; c < 20; ++c) EXPECT_EQ(g->board[Cell(c, 0)] | g->board[Cell(c, 9)], 0);
    EXPECT_EQ(g->tokenCount, 6);
    EXPECT_EQ(g->phase, 0);
    // A click during the reveal turns everything face up at once.
    p.Frame(g, -1, -1);
    EXPECT_EQ(g->phase, 0);
    // Button 1 ends the reveal just as button 0 does in Crafted; the frame before it has no press
    // and leaves phase 0 standing.
    p.Frame(g, -1, -1, 1);
    EXPECT_EQ(g->phase, 1);
  }
  CardTilePlay p;
  auto* g = p.Start<CMiniGameMahjongCommon>(8, 1);
  // Expected sheet cell for a board value. Ids may share a cell, as 1 and 4 do at (0, 0), or
  // differ, as 11 and 12 do; negative values are backs.
  struct Case {
    int value, column, row;
  } cases[] = {
      {1, 0, 0},   {4, 0, 0},   {5, 1, 0},   {12, 0, 5},  {11, 2, 0},  {20, 1, 5},  {36, 8, 0}, {48, 2, 5},
      {56, 3, 5},  {84, 4, 5},  {109, 0, 3}, {136, 6, 3}, {137, 0, 4}, {144, 7, 4}, {-1, 0, 6}, {-2, 8, 6},
  };
  for (const Case& c : cases) {
    // The sheet table holds the backs first: -1 is entry 0 and -2 is entry 1, while tile n is
    // entry n + 3. Tile 12 is therefore entry 15, found at x 0, y 5 * 24 = 120.
    const int e = c.value > 0 ? c.value + 3 : c.value == -1 ? 0 : 1;
    EXPECT_EQ(g->SheetX(e), c.column * kTw) << c.value;
    EXPECT_EQ(g->SheetY(e), c.row * kTh) << c.value;
  }
  // Tiles 137 to 140 form one kind and 141 to 144 another, so tiles with different faces can still
  // be partners within each group.
  EXPECT_EQ(CMiniGameMahjongCommon::Kind(137), CMiniGameMahjongCommon::Kind(140));
  EXPECT_EQ(CMiniGameMahjongCommon::Kind(141), CMiniGameMahjongCommon::Kind(144));
  EXPECT_NE(CMiniGameMahjongCommon::Kind(140), CMiniGameMahjongCommon::Kind(141));
}

// A board placed at the ends of the int range by the list: held to the
// settings' place range, so that the cells worked out from it (a start plus
// columns of tiles) do not overflow; the game is drawn and clicked.
TEST(TileGames, ABoardPlacedAtTheIntLimitsKeepsItsCellsInOrder) {
  for (int type : {8, 9}) {
    CardTilePlay p;
    // The first number of a pair selects the setting: 2 is the horizontal start and 3 the vertical
    // one. Both extremes must come out at the nearer limit, 65536 or -65536.
    const MiniGameParam params[2] = {{2, INT32_MAX}, {3, INT32_MIN}};
    auto* g = p.Start<CMiniGameMahjongCommon>(type, 1, 2, params);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->startX, 65536);
    EXPECT_EQ(g->startY, -65536);
    for (int frame = 0; frame < 4; ++frame) p.Frame(g, 5, 5, frame == 2 ? 0 : -1);
  }
}

TEST(TwoCornerGame, JoinTestOnCraftedBoards) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> tiles;
    int a, b;
    bool joined;
    // Corners are listed in walking order from a to b. Cases with fewer than two turns leave the
    // unused ones at 0, and the loop below does not compare them.
    int turns = 0, c1x = 0, c1y = 0, c2x = 0, c2y = 0;
  };
  std::vector<std::pair<int, int>> full;
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 18; ++c) full.emplace_back(Cell(c, r), 9);
  // Takes the list by value, so the shared full board is not altered. Added tiles come last and
  // are written last, which lets them replace the 9 already listed for the same cell.
  auto with = [](std::vector<std::pair<int, int>> t, std::initializer_list<std::pair<int, int>> more) {
    for (auto m : more) t.push_back(m);
    return t;
  };
  // In the two-corner case the 9 at (3, 6) bars columns 0 to 3 and the 9 at (7, 4) bars those from
  // 7 on. Column 4 is the first open one, giving corners (4, 4) and (4, 6). A route along row 5 is
  // open too, so the case also fixes which is preferred.
  const Case cases[] = {
      {"neighbours on a full board", with(full, {{Cell(5, 4), 1}, {Cell(6, 4), 2}}), Cell(5, 4), Cell(6, 4), true, 0},
      {"straight", {{Cell(3, 4), 1}, {Cell(7, 4), 2}}, Cell(3, 4), Cell(7, 4), true, 0},
      {"straight over backs", {{Cell(3, 4), 1}, {Cell(5, 4), -1}, {Cell(7, 4), 2}}, Cell(3, 4), Cell(7, 4), true, 0},
      {"one corner", {{Cell(3, 4), 1}, {Cell(7, 6), 2}}, Cell(3, 4), Cell(7, 6), true, 1, 3, 6},
      {"the other corner", {{Cell(3, 4), 1}, {Cell(7, 6), 2}, {Cell(3, 6), 9}}, Cell(3, 4), Cell(7, 6), true, 1, 7, 4},
      {"two corners, column route first",
       {{Cell(3, 4), 1}, {Cell(7, 6), 2}, {Cell(3, 6), 9}, {Cell(7, 4), 9}},
       Cell(3, 4), Cell(7, 6), true, 2, 4, 4, 4, 6},
      {"around the top border",
       with({}, {{Cell(1, 1), 1}, {Cell(18, 1), 2}, {Cell(5, 1), 9}, {Cell(1, 2), 9}, {Cell(18, 2), 9}}),
       Cell(1, 1), Cell(18, 1), true, 2, 1, 0, 18, 0},
      {"around the left border", with({}, {{Cell(1, 1), 1}, {Cell(1, 8), 2}, {Cell(1, 4), 9}, {Cell(2, 1), 9}, {Cell(2, 8), 9}}),
       Cell(1, 1), Cell(1, 8), true, 2, 0, 1, 0, 8},
      {"blocked on a full board", with(full, {{Cell(5, 4), 1}, {Cell(9, 4), 2}}), Cell(5, 4), Cell(9, 4), false, 0},
      {"other kinds", {{Cell(3, 4), 1}, {Cell(4, 4), 5}}, Cell(3, 4), Cell(4, 4), false, 0},
      {"flowers pair whatever their faces", {{Cell(3, 4), 137}, {Cell(9, 4), 140}}, Cell(3, 4), Cell(9, 4), true, 0},
  };
  CardTilePlay p;
  auto* g = p.Start<CMiniGameNikaku>(8, 1);
  for (const Case& c : cases) {
    // One game serves all cases, so the board is emptied each time; a tile left from the previous
    // case could block a route.
    std::fill(g->board, g->board + 200, 0);
    for (auto [cell, v] : c.tiles) g->board[cell] = v;
    ASSERT_EQ(g->PairTest(c.a, c.b), c.joined) << c.what;
    if (!c.joined) continue;
    // PairTest leaves the route it found in turns and the corner fields, so they are read straight
    // after the call and only for a joined pair.
    EXPECT_EQ(g->turns, c.turns) << c.what;
    if (c.turns >= 1) {
      EXPECT_EQ(g->corner1X, c.c1x) << c.what;
      EXPECT_EQ(g->corner1Y, c.c1y) << c.what;
    }
    if (c.turns == 2) {
      EXPECT_EQ(g->corner2X, c.c2x) << c.what;
      EXPECT_EQ(g->corner2Y, c.c2y) << c.what;
    }
  }
}

TEST(TwoCornerGame, PathInThreeStagesBacksThenFlowersFadeAndTilesFall) {
  CardTilePlay p;
  // The 9 at (5, 1) bars the straight line between 1 and 2, and 13 and 17 bar the way down, so the
  // path must go over row 0 with two corners. Tiles 137 and 139 are neighbours and join directly.
  auto* g = Crafted<CMiniGameNikaku>(p, 8,
                                      {{Cell(1, 1), 1},
                                       {Cell(18, 1), 2},
                                       {Cell(5, 1), 9},
                                       {Cell(1, 2), 13},
                                       {Cell(18, 2), 17},
                                       {Cell(5, 8), 137},
                                       {Cell(6, 8), 139},
                                       {Cell(5, 7), 10},
                                       {Cell(7, 8), 14},
                                       {Cell(7, 7), 18}});
  EXPECT_EQ(ClickCell(p, g, Cell(1, 1)), kMiniGameSoundClick);
  EXPECT_EQ(ClickCell(p, g, Cell(5, 1)), kMiniGameSoundNone);  // not a partner: silent, kept
  EXPECT_EQ(g->selected, Cell(1, 1));
  EXPECT_EQ(ClickCell(p, g, Cell(18, 1)), kMiniGameSoundGood);
  ASSERT_EQ(g->phase, 2);
  EXPECT_EQ(g->turns, 2);
  int steps = 0;
  // The limit of 100 keeps a path that never finishes from hanging the test; the exact count is
  // checked after the loop.
  while (g->phase == 2 && steps < 100) {
    p.Frame(g, -1, -1);
    ++steps;
  }
  EXPECT_EQ(steps, 33);
  // A joined pair is not emptied at once: both cells become backs, which later joins may cross.
  EXPECT_EQ(g->board[Cell(1, 1)], -1);
  EXPECT_EQ(g->board[Cell(18, 1)], -1);
  // The flowers pair; their removal fades the backs and lets tiles fall.
  ClickCell(p, g, Cell(5, 8));
  EXPECT_EQ(ClickCell(p, g, Cell(6, 8)), kMiniGameSoundGood);
  p.Frame(g, -1, -1);
  p.Frame(g, -1, -1, 0);  // removes the pair at once
  EXPECT_EQ(g->phase, 3);
  for (int i = 0; i < 40 && g->phase == 3; ++i) p.Frame(g, -1, -1);
  EXPECT_EQ(g->phase, 4);
  EXPECT_EQ(g->board[Cell(1, 1)], 0);
  p.Settle(g, 1);
  // Tiles keep their columns in this game. In column 5 the removed flower leaves row 8 free, so 10
  // drops there from row 7 and 9 comes to rest on it.
  EXPECT_EQ(g->board[Cell(5, 8)], 10);
  EXPECT_EQ(g->board[Cell(5, 7)], 9);  // from row 1, through the backs
  EXPECT_EQ(g->board[Cell(1, 8)], 13);  // fell from row 2 through the backs
  EXPECT_EQ(g->board[Cell(7, 8)], 14);
}

TEST(TwoCornerGame, HintsDownToNoneAndTheLastPairClears) {
  CardTilePlay p;
  // Tiles 1 and 2 are the only partners on this board; 5 and 21 are of different kinds, so a hint
  // can mark just one pair.
  auto* g = Crafted<CMiniGameNikaku>(p, 8, {{Cell(3, 3), 1}, {Cell(9, 3), 2}, {Cell(3, 5), 5}, {Cell(5, 5), 21}});
  for (int hint = 0; hint < 6; ++hint) {
    p.Frame(g, -1, -1, 2);
    ASSERT_EQ(g->phase, 5) << hint;
    EXPECT_EQ(g->mark[Cell(3, 3)], 1);
    EXPECT_EQ(g->mark[Cell(9, 3)], 1);
    EXPECT_EQ(g->mark[Cell(3, 5)], 0);
    // Button 1 closes the hint and returns to phase 1, from which the next round can ask again.
    // Each round uses up one of the six tokens.
    p.Frame(g, -1, -1, 1);
    EXPECT_EQ(g->phase, 1);
  }
  EXPECT_EQ(g->tokenCount, 0);
  p.Frame(g, -1, -1, 2);
  EXPECT_EQ(g->phase, 1);
  // The pair goes; what is left cannot pair: lost.
  ClickCell(p, g, Cell(3, 3));
  ClickCell(p, g, Cell(9, 3));
  int sound = p.PlayOut(g, 40);
  EXPECT_EQ(g->endFlag, 1);
  EXPECT_EQ(sound, kMiniGameSoundGameOver);

  // The same pair without the two odd tiles: removing it empties the board, so the game ends as
  // cleared instead of lost.
  auto* h = Crafted<CMiniGameNikaku>(p, 8, {{Cell(3, 3), 1}, {Cell(9, 3), 2}});
  ClickCell(p, h, Cell(3, 3));
  ClickCell(p, h, Cell(9, 3));
  sound = p.PlayOut(h, 40);
  EXPECT_EQ(h->clear, 1);
  EXPECT_EQ(h->endFlag, 0);
  EXPECT_EQ(sound, kMiniGameSoundClear);
}

// A skewer needs the opposite of a join: each cell between the two ends must hold a tile, of
// whatever kind. It runs along a row or column of any length on the board, but diagonally only
// between direct neighbours.
TEST(SkewerGame, SkewerTestOnCraftedBoards) {
  std::vector<std::pair<int, int>> row;
  for (int c = 2; c <= 17; ++c) row.emplace_back(Cell(c, 1), 9);
  row.emplace_back(Cell(1, 1), 1);
  row.emplace_back(Cell(18, 1), 2);
  std::vector<std::pair<int, int>> gap = row;
  // The list starts at column 2, so index 8 is column 10; a single empty cell there is enough to
  // break the run.
  gap[8].second = 0;
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> tiles;
    int a, b;
    bool skewered;
  } cases[] = {
      {"a full row of 18", row, Cell(1, 1), Cell(18, 1), true},
      {"a gap in the row", gap, Cell(1, 1), Cell(18, 1), false},
      {"a column run", {{Cell(4, 2), 1}, {Cell(4, 3), 9}, {Cell(4, 4), 2}}, Cell(4, 2), Cell(4, 4), true},
      {"diagonal neighbours", {{Cell(3, 3), 1}, {Cell(4, 4), 2}}, Cell(3, 3), Cell(4, 4), true},
      {"diagonal neighbours the other way", {{Cell(4, 3), 1}, {Cell(3, 4), 2}}, Cell(4, 3), Cell(3, 4), true},
      {"diagonals farther apart", {{Cell(3, 3), 1}, {Cell(4, 4), 9}, {Cell(5, 5), 2}}, Cell(3, 3), Cell(5, 5), false},
      {"a knight's step", {{Cell(3, 3), 1}, {Cell(4, 5), 2}}, Cell(3, 3), Cell(4, 5), false},
      {"other kinds", {{Cell(3, 3), 1}, {Cell(4, 3), 5}}, Cell(3, 3), Cell(4, 3), false},
  };
  CardTilePlay p;
  auto* g = p.Start<CMiniGameKushi>(9, 1);
  for (const Case& c : cases) {
    std::fill(g->board, g->board + 200, 0);
    for (auto [cell, v] : c.tiles) g->board[cell] = v;
    EXPECT_EQ(g->PairTest(c.a, c.b), c.skewered) << c.what;
  }
}

TEST(SkewerGame, RunGoesRowsCloseUpLeftAndALoneKindGetsATileBack) {
  CardTilePlay p;
  // Skewering 1 and 2 takes the 5 between them as well, which leaves 6 without a partner. Tile 21
  // stands above the run, and the empty columns before 6 and 9 give the row something to close.
  auto* g = Crafted<CMiniGameKushi>(p, 9,
                                     {{Cell(1, 8), 1},
                                      {Cell(2, 8), 5},
                                      {Cell(3, 8), 2},
                                      {Cell(2, 7), 21},
                                      {Cell(10, 8), 6},
                                      {Cell(12, 8), 9},
                                      {Cell(13, 8), 10}});
  ClickCell(p, g, Cell(1, 8));
  EXPECT_EQ(ClickCell(p, g, Cell(3, 8)), kMiniGameSoundGood);
  EXPECT_EQ(g->phase, 3);
  // The length is the distance between the ends, 3 - 1 = 2, although three tiles are removed.
  EXPECT_EQ(g->lastRunLength, 2);
  for (int i = 0; i < 200 && g->phase != 1 && !g->endFlag; ++i) p.Frame(g, -1, -1);
  ASSERT_EQ(g->phase, 1);
  // The tile above the run fell; the bottom row closed up to the left.
  EXPECT_EQ(g->board[Cell(1, 8)], 21);
  // Once 21 has dropped into column 2 and moved to column 1, the tiles 6, 9 and 10 from columns
  // 10, 12 and 13 follow in the same order to columns 2, 3 and 4.
  EXPECT_EQ(g->board[Cell(2, 8)], 6);
  EXPECT_EQ(g->board[Cell(3, 8)], 9);
  EXPECT_EQ(g->board[Cell(4, 8)], 10);
  // Kind 1 was left with one tile: the run's tile 5 fell back in; the
  // partner (2) never returns.
  std::vector<int> on;
  for (int cell = 0; cell < 200; ++cell)
    if (g->board[cell] > 0) on.push_back(g->board[cell]);
  // Sorting makes the comparison depend on which tiles are present and not on where the returned 5
  // came to rest.
  std::sort(on.begin(), on.end());
  EXPECT_EQ(on, (std::vector<int>{5, 6, 9, 10, 21}));
  for (int c = 0; c < 20; ++c) EXPECT_EQ(g->board[Cell(c, 0)], 0);
}

TEST(SkewerGame, TheWinningSkewerClearsBeforeAnyFall) {
  CardTilePlay p;
  // Diagonal neighbours of one kind, the last two tiles, over an empty row.
  auto* g = Crafted<CMiniGameKushi>(p, 9, {{Cell(4, 3), 1}, {Cell(5, 4), 2}});
  ClickCell(p, g, Cell(4, 3));
  EXPECT_EQ(ClickCell(p, g, Cell(5, 4)), kMiniGameSoundGood);
  int sound = p.PlayOut(g, 40);
  EXPECT_EQ(g->clear, 1);
  // The game is still in the removal phase when it clears; the phase for falling tiles, 4, is not
  // entered.
  EXPECT_EQ(g->phase, 3);
  EXPECT_EQ(sound, kMiniGameSoundClear);
}

}  // namespace
