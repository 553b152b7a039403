// A back buffer, the mouse and a mini-game table with a card sheet and a
// tile sheet of our own, for the card and tile game tests: each sheet cell
// is filled with its own colour, so a pixel tells which cell was drawn.
#pragma once

#include <memory>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/input_status.h"
#include "base/input/mouse_status.h"
#include "base/input/my_key_status.h"
#include "effects/game_random.h"
#include "modes/minigame/all_mini_game.h"

// The shared generator's rule, worked here from the numbers alone.
struct Lcg {
  uint32_t state;
  int Next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>(state >> 16 & 0x7FFF);
  }
};

// Cell (column, row) of a sheet: colour 0x00RRCC00 | 1, never the mask key.
inline uint32_t CellColour(int column, int row) {
  return 0x00010001u | static_cast<uint32_t>(row) << 16 | static_cast<uint32_t>(column) << 8;
}

inline std::unique_ptr<CPicture> Sheet(int columns, int rows, int cw, int ch) {
  auto p = std::make_unique<CPicture>();
  p->Init();
  p->Resize(columns * cw, rows * ch);
  for (int y = 0; y < rows * ch; ++y)
    for (int x = 0; x < columns * cw; ++x) p->pixels[y * columns * cw + x] = CellColour(x / cw, y / ch);
  p->loaded = 1;
  return p;
}

struct CardTilePlay {
  // Cards of 40 x 60 on a wide sheet (13 x 5) or a narrow one (10 x 6), tiles
  // of 20 x 24 (9 x 7), a screen of 800 x 600.
  explicit CardTilePlay(bool narrowCards = false) : mouse(0), input(&mouse, &key) {
    screen.Create(800, 600, 0);
    a = Sheet(1, 1, 800, 600);
    cards = narrowCards ? Sheet(10, 6, 40, 60) : Sheet(13, 5, 40, 60);
    tiles = Sheet(9, 7, 20, 24);
    canvas = std::make_unique<CPicture>();
    canvas->Init();
    table = std::make_unique<CAllMiniGame>(&input);
    table->kindPictures[0] = cards.get();
    table->kindSize[0][0] = 40;
    table->kindSize[0][1] = 60;
    table->kindFlags[0] = narrowCards ? 1 : 0;
    table->kindPictures[1] = tiles.get();
    table->kindSize[1][0] = 20;
    table->kindSize[1][1] = 24;
  }
  // A game of the type, dealt with the generator seeded first.
  template <class T>
  T* Start(int type, uint32_t seed, int paramCount = 0, const MiniGameParam* params = nullptr) {
    table->CreateMiniGame(type, paramCount, params);
    CMiniGameBase* g = table->Game(table->count - 1);
    g->pictureA = a.get();
    g->screenPicture = canvas.get();
    g->clear = g->endFlag = 0;
    GameSrand(seed);
    g->Init();
    return dynamic_cast<T*>(g);
  }
  // One frame: the pointer, a new press of a button (-1 none), the step and
  // the drawing; gives the sound requested.
  int Frame(CMiniGameBase* g, int x, int y, int button = -1) {
    mouse.x = x;
    mouse.y = y;
    for (int i = 0; i < 3; ++i) mouse.trig[i] = mouse.button[i] = i == button ? 1 : 0;
    CScreenBuffer::ClearDirtyRects();
    RedrawRequest = FullUpdate = 0;
    table->soundRequest = kMiniGameSoundNone;
    g->Calcu();
    g->Print();
    return table->soundRequest;
  }
  // Frames without input until the game is won or lost, at most `frames`;
  // the last one's sound.
  int PlayOut(CMiniGameBase* g, int frames) {
    int sound = kMiniGameSoundNone;
    for (int i = 0; i < frames && !g->clear && !g->endFlag; ++i) sound = Frame(g, -1, -1);
    return sound;
  }
  // Frames without input until the game is back in its play phase.
  template <class T>
  void Settle(T* g, int playPhase = 0) {
    for (int i = 0; i < 400 && g->phase != playPhase && !g->clear && !g->endFlag; ++i) Frame(g, -1, -1);
  }
  uint32_t Pixel(int x, int y) const { return ScreenPixels[y * ScreenWidth + x]; }

  CScreenBuffer screen;
  CMouseStatus mouse;
  CMyKeyStatus key;
  CInputStatus input;
  std::unique_ptr<CPicture> a, cards, tiles, canvas;
  std::unique_ptr<CAllMiniGame> table;
};
