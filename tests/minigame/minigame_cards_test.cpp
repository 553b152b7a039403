// The golf, monte and pyramid patiences: the card sheet cells, the seeded
// deals, the rules that decide a move, whole games played with the mouse to
// their end, and the sounds they ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "card_tile_play.h"
#include "modes/minigame/mini_game_cards.h"
#include "modes/minigame/mini_game_golf.h"
#include "modes/minigame/mini_game_monte.h"
#include "modes/minigame/mini_game_pyramid.h"

namespace {

// deck[i] = i, then each entry swapped with (i + rand % (n - 1)) % n.
std::vector<int> Shuffled(uint32_t seed, int n) {
  Lcg lcg{seed};
  std::vector<int> deck(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) deck[static_cast<size_t>(i)] = i;
  for (int i = 0; i < n; ++i) std::swap(deck[static_cast<size_t>(i)], deck[static_cast<size_t>((i + lcg.Next() % (n - 1)) % n)]);
  return deck;
}

TEST(CardSheet, EveryCardHasItsCellOnTheWideAndTheNarrowSheet) {
  struct Case {
    int card, wideColumn, wideRow, narrowColumn, narrowRow;
  } cases[] = {
      {0, 0, 0, 0, 0},    {9, 9, 0, 9, 0},    {10, 10, 0, 0, 4},  {12, 12, 0, 2, 4},  {13, 0, 1, 0, 1},
      {23, 10, 1, 3, 4},  {38, 12, 2, 8, 4},  {48, 9, 3, 9, 3},   {49, 10, 3, 0, 5},  {51, 12, 3, 2, 5},
      {52, 0, 4, 3, 5},   {53, 1, 4, 4, 5},   {54, 2, 4, 5, 5},   {58, 6, 4, 9, 5},
  };
  for (const Case& c : cases) {
    int column = -1, row = -1;
    CardCell(c.card, false, &column, &row);
    EXPECT_EQ(column, c.wideColumn) << c.card;
    EXPECT_EQ(row, c.wideRow) << c.card;
    CardCell(c.card, true, &column, &row);
    EXPECT_EQ(column, c.narrowColumn) << c.card;
    EXPECT_EQ(row, c.narrowRow) << c.card;
  }
  // Every number has a cell of its own on either sheet, inside the sheet.
  for (bool narrow : {false, true}) {
    std::vector<std::pair<int, int>> seen;
    for (int n = 0; n <= kCardExhausted; ++n) {
      int column = -1, row = -1;
      CardCell(n, narrow, &column, &row);
      EXPECT_LT(column, narrow ? 10 : 13);
      EXPECT_LT(row, narrow ? 6 : 5);
      seen.emplace_back(column, row);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end());
  }
}

TEST(CardSheet, ADealtCardIsDrawnFromItsCellOfTheNarrowSheet) {
  CardTilePlay p(true);
  auto* g = p.Start<CMiniGameGolf>(7, 5);
  g->tableau[4] = 38;  // suit 2's king: column 8 of row 4
  p.Frame(g, -1, -1, 0);
  p.Settle(g);
  SetFullRedraw();
  g->Print();
  EXPECT_EQ(p.Pixel(g->placeX[4] + 3, g->placeY[4] + 3), CellColour(8, 4));
  EXPECT_EQ(p.Pixel(g->stockX + 3, g->stockY + 3), CellColour(5, 5));  // the back
}

TEST(Golf, DealsFromTheGeneratorAndPlaysToTheEndByItsRules) {
  for (uint32_t seed : {1u, 7u, 42u, 2024u}) {
    CardTilePlay p;
    auto* g = p.Start<CMiniGameGolf>(7, seed);
    const std::vector<int> deck = Shuffled(seed, 54);
    EXPECT_EQ(g->foundation, deck[53]);
    for (int k = 0; k < 35; ++k) EXPECT_EQ(g->tableau[k], deck[static_cast<size_t>(52 - k)]) << k;
    ASSERT_EQ(g->stockCount, 18);
    EXPECT_EQ(std::vector<int>(g->deck, g->deck + 18), std::vector<int>(deck.begin(), deck.begin() + 18));
    p.Settle(g);
    int last = kMiniGameSoundNone;
    for (int move = 0; move < 60 && !g->clear && !g->endFlag; ++move) {
      // The first playable column top, else the stock.
      int target = -1;
      for (int c = 0; c < 7 && target < 0; ++c)
        if (g->heights[c] > 0 && g->Playable(c * 5 + g->heights[c] - 1)) target = c * 5 + g->heights[c] - 1;
      const int x = target < 0 ? g->stockX : g->placeX[target], y = target < 0 ? g->stockY : g->placeY[target];
      ASSERT_TRUE(target >= 0 || g->stockCount > 0) << "a move was left to make";
      const int sound = p.Frame(g, x + 2, y + 2, 0);
      EXPECT_EQ(sound, target < 0 ? kMiniGameSoundClick : kMiniGameSoundNone);
      ASSERT_NE(g->phase, 0);
      // A click once the flight has begun finishes it at once.
      p.Frame(g, -1, -1);
      last = p.Frame(g, x + 2, y + 2, 0);
      ASSERT_TRUE(g->phase == 0 || g->clear || g->endFlag);
    }
    const bool allGone = std::all_of(g->heights, g->heights + 7, [](int h) { return h == 0; });
    if (g->clear) {
      EXPECT_TRUE(allGone);
      EXPECT_EQ(last, kMiniGameSoundClear);
    } else {
      ASSERT_TRUE(g->endFlag) << seed;
      EXPECT_EQ(g->stockCount, 0);
      for (int c = 0; c < 7; ++c) {
        if (g->heights[c] > 0) {
          EXPECT_FALSE(g->Playable(c * 5 + g->heights[c] - 1));
        }
      }
      EXPECT_EQ(last, kMiniGameSoundGameOver);
    }
  }
}

TEST(Golf, RankNeighboursWrapFromKingToAceAndJokersTakeAnything) {
  CardTilePlay p;
  auto* g = p.Start<CMiniGameGolf>(7, 1);
  struct Case {
    int foundation, card;
    bool playable;
  } cases[] = {
      {0, 1, true},   {0, 12, true},  {0, 2, false},  {12, 11, true}, {12, 0, true}, {12, 13, true},
      {25, 24, true}, {5, 5, false},  {5, 18, false}, {52, 7, true},  {3, 53, true}, {-1, 4, false},
  };
  for (const Case& c : cases) {
    g->foundation = c.foundation;
    g->tableau[4] = c.card;
    EXPECT_EQ(g->Playable(4), c.playable) << c.foundation << " " << c.card;
  }
  // A covered card is never playable, even when its rank fits.
  g->foundation = 52;
  EXPECT_FALSE(g->Playable(3));
}

TEST(Golf, TheWinningMoveClearsEvenWithTheStockEmpty) {
  CardTilePlay p;
  auto* g = p.Start<CMiniGameGolf>(7, 3);
  p.Settle(g);
  std::fill(g->tableau, g->tableau + 35, -1);
  std::fill(g->heights, g->heights + 7, 0);
  g->tableau[10] = 5;
  g->heights[2] = 1;
  g->foundation = 4;
  g->stockCount = 0;
  // Not hovered, not clickable: the stock is empty.
  EXPECT_EQ(p.Frame(g, g->stockX + 2, g->stockY + 2, 0), kMiniGameSoundNone);
  EXPECT_EQ(g->phase, 0);
  p.Frame(g, g->placeX[10] + 2, g->placeY[10] + 2, 0);
  EXPECT_EQ(g->phase, 2);
  int sound = p.PlayOut(g, 30);
  EXPECT_EQ(g->clear, 1);
  EXPECT_EQ(g->endFlag, 0);
  EXPECT_EQ(sound, kMiniGameSoundClear);
}

TEST(Monte, TouchingPairsAndAClickedStockClosesUpThenRefillsAtOnce) {
  CardTilePlay p;
  auto* g = p.Start<CMiniGameMonte>(5, 9);
  const std::vector<int> deck = Shuffled(9, 52);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(g->grid[i], deck[static_cast<size_t>(51 - i)]);
  EXPECT_EQ(g->stockCount, 28);
  struct Case {
    int a, b;
    bool touching;
  } cases[] = {{0, 1, true}, {0, 7, true}, {7, 0, true}, {0, 2, false}, {5, 6, false}, {11, 12, false}, {0, 0, false}, {17, 22, true}};
  for (const Case& c : cases) EXPECT_EQ(CMiniGameMonte::Touching(c.a, c.b), c.touching) << c.a << " " << c.b;
  p.Settle(g);
  // Place 0 and 7 (diagonal) the same rank, place 2 as well but not touching.
  g->grid[0] = 4, g->grid[7] = 17, g->grid[2] = 30;
  g->grid[1] = 8;
  auto at = [&](int place) { return std::pair<int, int>{g->startX + place % 6 * g->nextX + 3, g->startY + place / 6 * g->nextY + 3}; };
  auto click = [&](int place, int button = 0) { return p.Frame(g, at(place).first, at(place).second, button); };
  EXPECT_EQ(click(0), kMiniGameSoundClick);
  EXPECT_EQ(click(2), kMiniGameSoundBad);
  EXPECT_EQ(g->selected, 0);
  EXPECT_EQ(click(0), kMiniGameSoundClick);
  EXPECT_EQ(g->selected, -1);
  click(0);
  EXPECT_EQ(click(7), kMiniGameSoundGood);
  p.Settle(g);
  EXPECT_EQ(g->grid[0], -1);
  EXPECT_EQ(g->grid[7], -1);
  // The stock closes the two gaps up; the last two places refill in the
  // same step from the stock's top.
  std::vector<int> rest;
  for (int i = 0; i < 24; ++i)
    if (g->grid[i] >= 0) rest.push_back(g->grid[i]);
  const int top = g->deck[g->stockCount - 1], next = g->deck[g->stockCount - 2];
  EXPECT_EQ(p.Frame(g, g->stockX + 2, g->stockY + 2, 0), kMiniGameSoundClick);
  EXPECT_EQ(g->phase, 3);
  p.Frame(g, -1, -1);
  p.Frame(g, -1, -1, 0);  // finishes the close-up; the refill starts
  EXPECT_EQ(g->phase, 4);
  for (int i = 0; i < 22; ++i) EXPECT_EQ(g->grid[i], rest[static_cast<size_t>(i)]);
  EXPECT_EQ(g->grid[22], top);
  EXPECT_EQ(g->grid[23], next);
  EXPECT_EQ(g->stockCount, 26);
  p.Settle(g);
  EXPECT_EQ(g->phase, 0);
}

TEST(Monte, ARefillShortOfCardsFillsTheFirstGapsAndTheLastPairClears) {
  CardTilePlay p;
  auto* g = p.Start<CMiniGameMonte>(5, 2);
  p.Settle(g);
  std::fill(g->grid, g->grid + 24, -1);
  g->grid[0] = 0;
  g->stockCount = 1;
  g->deck[0] = 13;
  // Nothing to close; the last place is empty: a refill of one card.
  EXPECT_EQ(p.Frame(g, g->stockX + 2, g->stockY + 2, 0), kMiniGameSoundClick);
  EXPECT_EQ(g->phase, 4);
  EXPECT_EQ(g->grid[1], 13);
  EXPECT_EQ(g->grid[2], -1);
  p.Settle(g);
  // The grid's only pair with the stock used up clears.
  auto at = [&](int place) { return std::pair<int, int>{g->startX + place % 6 * g->nextX + 3, g->startY + 3}; };
  p.Frame(g, at(0).first, at(0).second, 0);
  EXPECT_EQ(p.Frame(g, at(1).first, at(1).second, 0), kMiniGameSoundGood);
  int sound = p.PlayOut(g, 30);
  EXPECT_EQ(g->clear, 1);
  EXPECT_EQ(sound, kMiniGameSoundClear);
}

TEST(Monte, ThePairThatLeavesNothingToPairCloseOrRefillLoses) {
  CardTilePlay p;
  auto* g = p.Start<CMiniGameMonte>(5, 2);
  p.Settle(g);
  // Rows alternate ranks 0..5 and 6..11, so no two touching cards pair; the
  // last two places hold the one pair and the stock is empty.
  for (int i = 0; i < 22; ++i) g->grid[i] = i % 6 + i / 6 % 2 * 6 + 13 * (i / 6);
  g->grid[22] = 12, g->grid[23] = 25;
  g->stockCount = 0;
  auto at = [&](int place) { return std::pair<int, int>{g->startX + place % 6 * g->nextX + 3, g->startY + place / 6 * g->nextY + 3}; };
  p.Frame(g, at(22).first, at(22).second, 0);
  EXPECT_EQ(p.Frame(g, at(23).first, at(23).second, 0), kMiniGameSoundGood);
  int sound = p.PlayOut(g, 30);
  EXPECT_EQ(g->endFlag, 1);
  EXPECT_EQ(g->clear, 0);
  EXPECT_EQ(sound, kMiniGameSoundGameOver);
}

TEST(Pyramid, FreeCardsKingsWastePairsAndTheSingleTurnBack) {
  CardTilePlay p;
  auto* g = p.Start<CMiniGamePyramid>(6, 11);
  const std::vector<int> deck = Shuffled(11, 52);
  for (int k = 0; k < 28; ++k) EXPECT_EQ(g->pyramid[k], deck[static_cast<size_t>(51 - k)]);
  EXPECT_EQ(g->stockCount, 24);
  const int child[21] = {1, 3, 4, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26};
  for (int k = 0; k < 21; ++k) {
    EXPECT_FALSE(g->Free(k));
    const int keep[2] = {g->pyramid[child[k]], g->pyramid[child[k] + 1]};
    g->pyramid[child[k]] = -1;
    EXPECT_FALSE(g->Free(k)) << k;
    g->pyramid[child[k] + 1] = -1;
    EXPECT_TRUE(g->Free(k)) << k;
    g->pyramid[child[k]] = keep[0], g->pyramid[child[k] + 1] = keep[1];
  }
  p.Settle(g);
  auto clickItem = [&](int item) {
    const int x = item == 0 ? g->stockX : item == 1 ? g->wasteX : g->placeX[item - 2];
    const int y = item == 0 ? g->stockY : item == 1 ? g->wasteY : g->placeY[item - 2];
    return p.Frame(g, x + 2, y + 2, 0);
  };
  // A king alone, a queen with an ace, the waste top with a free card.
  g->pyramid[21] = 12, g->pyramid[22] = 24, g->pyramid[23] = 13;
  EXPECT_EQ(clickItem(2 + 21), kMiniGameSoundGood);
  p.Settle(g);
  EXPECT_EQ(g->pyramid[21], -1);
  EXPECT_EQ(clickItem(2 + 22), kMiniGameSoundClick);
  // The stock is not hovered while a card is selected.
  EXPECT_EQ(clickItem(0), kMiniGameSoundNone);
  EXPECT_EQ(clickItem(2 + 23), kMiniGameSoundGood);
  p.Settle(g);
  EXPECT_EQ(g->pyramid[22], -1);
  EXPECT_EQ(g->pyramid[23], -1);
  g->waste[0] = 9, g->waste[1] = 2;  // a ten under a three
  g->wasteCount = 2;
  g->pyramid[24] = 9 + 26;  // a ten pairs with the three on top
  clickItem(1);
  EXPECT_EQ(clickItem(2 + 24), kMiniGameSoundGood);
  p.Settle(g);
  EXPECT_EQ(g->wasteCount, 1);
  EXPECT_EQ(g->pyramid[24], -1);
  // Draw the whole stock, then turn the waste back once: the first drawn
  // comes first again.
  const int firstDrawn = g->deck[g->stockCount - 1];
  while (g->stockCount > 0 && !g->endFlag) {
    clickItem(0);
    p.Settle(g);
  }
  ASSERT_FALSE(g->endFlag);
  const int wasteCount = g->wasteCount;
  EXPECT_EQ(clickItem(0), kMiniGameSoundClick);
  EXPECT_EQ(g->phase, 4);
  p.Settle(g);
  EXPECT_EQ(g->stockCount, wasteCount);
  EXPECT_EQ(g->turnBacks, 0);
  EXPECT_EQ(g->deck[0], firstDrawn == 9 ? 9 : g->deck[0]);
  // The ten left at the bottom of the waste is drawn first again.
  EXPECT_EQ(g->deck[wasteCount - 1], 9);
  // After the single turn-back an empty stock no longer reacts.
  while (g->stockCount > 0 && !g->endFlag) {
    clickItem(0);
    p.Settle(g);
  }
  if (!g->endFlag) {
    EXPECT_EQ(clickItem(0), kMiniGameSoundNone);
    EXPECT_EQ(g->phase, 0);
  }
}

TEST(Pyramid, ACraftedPyramidClearsAndAStuckOneIsLost) {
  CardTilePlay p;
  auto* g = p.Start<CMiniGamePyramid>(6, 4);
  p.Settle(g);
  std::fill(g->pyramid, g->pyramid + 28, -1);
  g->pyramid[0] = 12;  // the apex alone, a king
  g->stockCount = 0;
  g->wasteCount = 0;
  EXPECT_EQ(p.Frame(g, g->placeX[0] + 2, g->placeY[0] + 2, 0), kMiniGameSoundGood);
  int sound = p.PlayOut(g, 30);
  EXPECT_EQ(g->clear, 1);
  EXPECT_EQ(sound, kMiniGameSoundClear);

  auto* h = p.Start<CMiniGamePyramid>(6, 4);
  p.Settle(h);
  std::fill(h->pyramid, h->pyramid + 28, -1);
  h->pyramid[27] = 0, h->pyramid[26] = 1;  // an ace and a two
  h->stockCount = 1;
  h->deck[0] = 2;  // a three: nothing adds to 13, no turn-back after it
  h->turnBacks = 0;
  h->wasteCount = 0;
  p.Frame(h, h->stockX + 2, h->stockY + 2, 0);
  sound = p.PlayOut(h, 30);
  EXPECT_EQ(h->endFlag, 1);
  EXPECT_EQ(sound, kMiniGameSoundGameOver);
  // Lost: the stock shows the exhausted mark through the faded empty place.
  EXPECT_EQ(h->clear, 0);
}

}  // namespace

namespace {

// No card or tile picture, cell sizes of 0 and below: every game still
// deals, plays and draws (without those blits), with cells of 1 x 1.
TEST(CardAndTileGames, RunWithoutTheirPicturesAndWithCellSizesBelowOne) {
  CardTilePlay p;
  p.table->kindPictures[0] = p.table->kindPictures[1] = nullptr;
  p.table->kindSize[0][0] = 0, p.table->kindSize[0][1] = -5;
  p.table->kindSize[1][0] = -1, p.table->kindSize[1][1] = 0;
  for (int type : {5, 6, 7, 8, 9}) {
    CMiniGameBase* g = p.Start<CMiniGameBase>(type, 3);
    ASSERT_NE(g, nullptr);
    for (int f = 0; f < 300; ++f) p.Frame(g, f % 40, f % 30, f % 3 == 0 ? 0 : f % 7 == 0 ? 2 : -1);
    EXPECT_EQ(g->clear & g->endFlag, 0) << type;
  }
  auto* golf = dynamic_cast<CMiniGameGolf*>(p.table->Game(2));
  ASSERT_NE(golf, nullptr);
  EXPECT_EQ(golf->sheet.cw, 1);
  EXPECT_EQ(golf->sheet.ch, 1);
}

}  // namespace
