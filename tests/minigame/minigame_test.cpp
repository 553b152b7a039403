// The mini-game table and the five picture puzzles, played with the mouse on
// a back buffer of their own: deals from the shared generator, the clicks
// that solve them, their sounds and what they draw.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/input_status.h"
#include "base/input/my_key_status.h"
#include "base/input/mouse_status.h"
#include "effects/game_random.h"
#include "modes/minigame/all_mini_game.h"
#include "modes/minigame/mini_game_change.h"
#include "modes/minigame/mini_game_cross.h"
#include "modes/minigame/mini_game_nurie.h"
#include "modes/minigame/mini_game_puzzle9.h"
#include "modes/minigame/mini_game_slide16.h"

namespace {

// The shared generator's rule, worked here from the numbers alone.
struct Lcg {
  uint32_t state;
  int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>(state >> 16 & 0x7FFF);
  }
};

std::unique_ptr<CPicture> Filled(int w, int h, uint32_t (*colour)(int x, int y)) {
  auto p = std::make_unique<CPicture>();
  p->Init();
  p->Resize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p->pixels[y * w + x] = colour(x, y);
  p->loaded = 1;
  return p;
}

uint32_t ColourA(int x, int y) { return 0x00FF0000u | static_cast<uint32_t>((x & 0xFF) << 8 | (y & 0xFF)); }
uint32_t ColourB(int, int) { return 0x00000040u; }

// A screen of 640 x 480 (cells divide it evenly), pictures A and B of its
// size, the canvas, and the table with one game of each puzzle type.
struct Play {
  explicit Play(int w = 640, int h = 480) : mouse(0), input(&mouse, &key) {
    // No game object here: a game created by an earlier test of this
    // process leaves every frame a full update, which hides partial redraws.
    AlwaysFullUpdate = 0;
    screen.Create(w, h, 0);
    a = Filled(w, h, ColourA);
    b = Filled(w, h, ColourB);
    canvas = std::make_unique<CPicture>();
    canvas->Init();
    table = std::make_unique<CAllMiniGame>(&input);
    for (int type : {0, 1, 2, 3, 4}) table->CreateMiniGame(type, 0, nullptr);
  }
  // What the screen does on entry, with the generator seeded first.
  CMiniGameBase* Start(int number, uint32_t seed) {
    CMiniGameBase* g = table->Game(number);
    g->pictureA = a.get();
    g->pictureB = b.get();
    g->screenPicture = canvas.get();
    g->clear = g->endFlag = 0;
    GameSrand(seed);
    g->Init();
    return g;
  }
  // One frame: the pointer and a new press of a button, the step, the
  // drawing; gives the sound requested.
  int Frame(CMiniGameBase* g, int x, int y, int button = -1, bool held = false) {
    mouse.x = x;
    mouse.y = y;
    for (int i = 0; i < 3; ++i) {
      mouse.trig[i] = i == button ? 1 : 0;
      mouse.button[i] = i == button || (held && i == 0) ? 1 : 0;
    }
    CScreenBuffer::ClearDirtyRects();
    RedrawRequest = FullUpdate = 0;
    table->soundRequest = kMiniGameSoundNone;
    EXPECT_EQ(g->Calcu(), -1);
    g->Print();
    return table->soundRequest;
  }
  uint32_t Pixel(int x, int y) const { return ScreenPixels[y * ScreenWidth + x]; }

  CScreenBuffer screen;
  CMouseStatus mouse;
  CMyKeyStatus key;
  CInputStatus input;
  std::unique_ptr<CPicture> a, b, canvas;
  std::unique_ptr<CAllMiniGame> table;
};

TEST(MiniGameTable, TypesAndTheThirtyTwoSlotsNumberTheGames) {
  CMouseStatus mouse;
  CMyKeyStatus key;
  CInputStatus input(&mouse, &key);
  CAllMiniGame table(&input);
  EXPECT_EQ(table.kindSize[0][0], 96);
  EXPECT_EQ(table.kindSize[0][1], 144);
  EXPECT_EQ(table.kindSize[6][0], 16);
  EXPECT_EQ(table.CreateMiniGame(10, 0, nullptr), 0);
  EXPECT_EQ(table.CreateMiniGame(-1, 0, nullptr), 0);
  EXPECT_EQ(table.count, 0);
  for (int i = 0; i < 32; ++i) ASSERT_EQ(table.CreateMiniGame(i % 10, 0, nullptr), 1) << i;
  EXPECT_EQ(table.CreateMiniGame(4, 0, nullptr), 0);
  EXPECT_EQ(table.count, 32);
  EXPECT_NE(dynamic_cast<CMiniGameSlide16*>(table.Game(4)), nullptr);
  EXPECT_NE(dynamic_cast<CMiniGameCross*>(table.Game(13)), nullptr);
  EXPECT_EQ(table.Game(32), nullptr);
  EXPECT_EQ(table.Game(-1), nullptr);
  // Each game reads the table's input; none keeps the parameter array.
  EXPECT_EQ(table.Game(31)->mouseStatus, &mouse);
  EXPECT_EQ(table.Game(31)->params, nullptr);
}

// The deal undone click by click: each shift by its opposite handle, in
// reverse order; only the last click clears (and sounds so).
TEST(MiniGames, LineShiftDealsFromTheGeneratorAndClearsWhenEveryPieceIsHome) {
  Play p;
  auto* g = static_cast<CMiniGameSlide16*>(p.Start(4, 99));
  Lcg lcg{99};
  std::vector<int> lines;
  for (int i = 0; i < 13; ++i) lines.push_back(lcg.Next() % 8);
  // Handle cells of the opposite lines: 0<->2, 1<->3, 4<->6, 5<->7.
  const int handle[8][2] = {{1, 0}, {2, 0}, {1, 3}, {2, 3}, {0, 1}, {0, 2}, {3, 1}, {3, 2}};
  const int opposite[8] = {2, 3, 0, 1, 6, 7, 4, 5};
  // A corner and a centre cell change nothing and still click.
  std::vector<int32_t> dealt(g->cells, g->cells + 16);
  EXPECT_EQ(p.Frame(g, 5, 5, 0), kMiniGameSoundClick);
  EXPECT_EQ(p.Frame(g, 170, 130, 0), kMiniGameSoundClick);
  EXPECT_EQ(std::vector<int32_t>(g->cells, g->cells + 16), dealt);
  for (size_t i = lines.size(); i-- > 0;) {
    const int* h = handle[opposite[lines[i]]];
    const int sound = p.Frame(g, h[0] * 160 + 80, h[1] * 120 + 60, 0);
    if (g->clear) {
      EXPECT_EQ(sound, kMiniGameSoundClear);
      break;
    }
    EXPECT_EQ(sound, kMiniGameSoundClick) << i;
  }
  ASSERT_EQ(g->clear, 1);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(g->cells[i], i);
  // Cleared: input is ignored and picture A is shown whole.
  EXPECT_EQ(p.Frame(g, 240, 60, 0), kMiniGameSoundNone);
  EXPECT_EQ(p.Pixel(639, 479), ColourA(639, 479));
}

// A shift draws only its line; piece p comes from its place in picture A.
TEST(MiniGames, LineShiftRedrawsTheShiftedLineOnly) {
  Play p;
  auto* g = static_cast<CMiniGameSlide16*>(p.Start(4, 5));
  p.Frame(g, -1, -1);  // the whole board after the deal
  for (int i = 0; i < 16; ++i) g->cells[i] = i;
  p.Frame(g, 1 * 160 + 10, 10, 0);  // handle 0: column 1 down
  EXPECT_EQ(DirtyRectCount, 4);
  EXPECT_EQ(g->cells[1], 13);
  EXPECT_EQ(g->cells[5], 1);
  EXPECT_EQ(p.Pixel(160 + 3, 4), ColourA(160 + 3, 3 * 120 + 4));
}

// Flips are their own inverse: clicking the dealt cells again clears the
// board to picture A.
TEST(MiniGames, CrossingUndoesItsDealAndShowsThePictureOfTheLastCells) {
  Play p;
  auto* g = static_cast<CMiniGameCross*>(p.Start(3, 1234));
  Lcg lcg{1234};
  std::vector<std::pair<int, int>> flips;
  for (int i = 0; i < 12; ++i) {
    const int c = lcg.Next() % 8;
    const int r = lcg.Next() % 8;
    flips.push_back({c, r});
  }
  int cleared_at = -1;
  for (size_t i = 0; i < flips.size() && !g->clear; ++i) {
    const int sound = p.Frame(g, flips[i].first * 80 + 1, flips[i].second * 60 + 1, 0);
    if (g->clear) {
      cleared_at = static_cast<int>(i);
      EXPECT_EQ(sound, kMiniGameSoundClear);
    } else {
      EXPECT_EQ(sound, kMiniGameSoundClick);
      // The clicked cell and its neighbours are drawn: up to nine cells.
      EXPECT_LE(DirtyRectCount, 9);
    }
  }
  ASSERT_EQ(cleared_at, 11);
  p.Frame(g, 0, 0);
  EXPECT_EQ(p.Pixel(321, 7), ColourA(321, 7));

  // All 1 clears too, and shows picture B.
  auto* h = static_cast<CMiniGameCross*>(p.Start(3, 7));
  for (int32_t& c : h->cells) c = 1;
  h->Flip(4, 4);
  EXPECT_EQ(p.Frame(h, 4 * 80, 4 * 60, 0), kMiniGameSoundClear);
  EXPECT_EQ(p.Pixel(10, 10), ColourB(10, 10));
}

// Each carried piece goes home; the gap closes on the piece that was lifted
// first. A solved board with a piece in the hand is not cleared.
TEST(MiniGames, ExchangeCarriesPiecesHomeThroughTheGap) {
  Play p;
  auto* g = static_cast<CMiniGameChange*>(p.Start(1, 42));
  auto click_cell = [&](int cell) { return p.Frame(g, cell % 4 * 160 + 7, cell / 4 * 120 + 7, 0); };
  int last = kMiniGameSoundNone;
  for (int start = 0; start < 16; ++start) {
    if (g->cells[start] == start) continue;
    EXPECT_EQ(click_cell(start), kMiniGameSoundClick);  // lifted: a gap at start
    EXPECT_EQ(g->cells[start], -1);
    while (g->hand != start) {
      const int home = g->hand;
      EXPECT_EQ(click_cell(home), kMiniGameSoundGood);
    }
    last = click_cell(start);
    if (g->clear) break;
    EXPECT_EQ(last, kMiniGameSoundGood);
  }
  ASSERT_EQ(g->clear, 1);
  EXPECT_EQ(last, kMiniGameSoundClear);

  auto* h = static_cast<CMiniGameChange*>(p.Start(1, 42));
  for (int i = 0; i < 16; ++i) h->cells[i] = i;
  EXPECT_EQ(p.Frame(h, 7, 7, 0), kMiniGameSoundClick);  // piece 0 lifted: the rest is home
  EXPECT_EQ(h->clear, 0);
  EXPECT_EQ(p.Pixel(150, 110), 0x00004080u);  // the gap, beside the carried piece
  EXPECT_EQ(p.Frame(h, 7, 7, 0), kMiniGameSoundClear);
}

// The strip right of a grid that does not fill the screen changes nothing;
// the click is answered as a click.
TEST(MiniGames, ExchangeTakesAClickBesideTheGridAsAClick) {
  Play q(642, 482);
  auto* k = static_cast<CMiniGameChange*>(q.Start(1, 42));
  std::vector<int32_t> dealt(k->cells, k->cells + 16);
  EXPECT_EQ(q.Frame(k, 641, 10, 0), kMiniGameSoundClick);
  EXPECT_EQ(k->hand, -1);
  EXPECT_EQ(std::vector<int32_t>(k->cells, k->cells + 16), dealt);
}

TEST(MiniGames, CatchPuzzleTakesTrueAndDecoyPiecesAsThePartSays) {
  Play p;
  auto* g = static_cast<CMiniGamePuzzle9*>(p.Start(0, 3));
  const int cw = 80, ch = 60;
  for (auto& piece : g->pieces) piece.vx = piece.vy = 0;
  auto put = [&](int i, int x, int y) {
    g->pieces[i].x = x;
    g->pieces[i].y = y;
  };
  int px, py;
  // The two pieces overlap: the higher index is on top and is caught.
  put(2, 300, 10);
  put(12, 310, 20);
  EXPECT_EQ(p.Frame(g, 315, 25, 0), kMiniGameSoundClick);
  EXPECT_EQ(g->held, 12);
  // A decoy on an empty place: bad, and it floats on from where it was.
  CMiniGamePuzzle9::PlaceAt(0, &px, &py);
  EXPECT_EQ(p.Frame(g, px + 1, py + 1, 0), kMiniGameSoundBad);
  EXPECT_EQ(g->held, -1);
  EXPECT_EQ(g->pieces[12].floating, 1);
  EXPECT_EQ(g->pieces[12].x, 310);
  // Outside the grid: silent.
  EXPECT_EQ(p.Frame(g, 315, 25, 0), kMiniGameSoundClick);
  EXPECT_EQ(g->held, 12);
  EXPECT_EQ(p.Frame(g, 5, 5, 0), kMiniGameSoundNone);
  // Each true piece to its place; the last clears.
  for (int k = 0; k < 9; ++k) {
    // The others wait just off the screen, inside the field.
    for (auto& piece : g->pieces) piece.x = -150, piece.y = -110, piece.vx = piece.vy = 0;
    put(k, 100, 100);
    EXPECT_EQ(p.Frame(g, 101, 101, 0), kMiniGameSoundClick) << k;
    CMiniGamePuzzle9::PlaceAt(k, &px, &py);
    EXPECT_EQ(p.Frame(g, px + cw - 1, py + ch - 1, 0), k < 8 ? kMiniGameSoundGood : kMiniGameSoundClear) << k;
    // It drifts on as a decoy showing picture A.
    EXPECT_EQ(g->pieces[k].number, -1);
    EXPECT_EQ(g->pieces[k].picture, 0);
    EXPECT_EQ(g->pieces[k].floating, 1);
  }
  EXPECT_EQ(g->clear, 1);
}

// The brush: weights 50..54 at the centre blend picture A into the canvas;
// a stroke at (0, 0) paints the lower-right quarter only; a held button
// without moving paints once.
TEST(MiniGames, ColouringBlendsThroughTheBrush) {
  Play p;
  auto* g = static_cast<CMiniGameNurie*>(p.Start(2, 8));
  const int w = g->brush[32 * 64 + 32];
  EXPECT_GE(w, 50);
  EXPECT_LE(w, 54);
  EXPECT_EQ(g->brush[0], 0);
  p.Frame(g, 200, 200, 0);
  const uint32_t before = ColourB(0, 0), a = ColourA(200, 200);
  auto blend = [&](uint32_t s, uint32_t d, int k, int shift) {
    return ((s >> shift & 0xFF) * k + (d >> shift & 0xFF) * (256 - k)) / 256;
  };
  const uint32_t got = g->screenPicture->pixels[200 * 640 + 200];
  for (int shift : {0, 8, 16}) EXPECT_EQ(got >> shift & 0xFF, blend(a, before, w, shift)) << shift;
  EXPECT_EQ(g->stroke, 1);
  EXPECT_EQ(p.Frame(g, 200, 200, -1, true), kMiniGameSoundNone);
  EXPECT_EQ(g->stroke, 0);  // held, not moved: no second stroke

  p.Frame(g, 0, 0, 0);
  EXPECT_EQ(g->strokeX, 0);
  EXPECT_EQ(g->strokeW, 32);
  EXPECT_EQ(g->strokeH, 32);
}

// Outside a picture A smaller than the screen the canvas stays as it is.
TEST(MiniGames, ColouringTakesSourcePixelsOnlyInsideThePicture) {
  Play q;
  q.a = Filled(100, 100, ColourA);
  auto* h = static_cast<CMiniGameNurie*>(q.Start(2, 8));
  q.Frame(h, 110, 50, 0);
  EXPECT_EQ(h->screenPicture->pixels[50 * 640 + 120], ColourB(0, 0));
  EXPECT_NE(h->screenPicture->pixels[50 * 640 + 95], ColourB(0, 0));
}

}  // namespace
