// Mini-game frames on the back buffer, each against a memcpy of the back
// buffer: the catch puzzle (the picture, nine translucent gaps and 18
// translucent drifting pieces) and a colouring stroke (the brush blended
// into the canvas, the stroke's rectangle copied to the screen), at 800 x 600
// and 1920 x 1080.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "base/graphics/picture.h"
#include "bench_support.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/input_status.h"
#include "base/input/mouse_status.h"
#include "base/input/my_key_status.h"
#include "effects/game_random.h"
#include "modes/minigame/all_mini_game.h"

namespace {

// One game of the type on a screen of its own; the pointer moves each frame
// with the left button held, as a player's stroke or chase does.
void MiniGameFrames(benchmark::State& state, int type, int w, int h) {
  CScreenBuffer screen;
  screen.Create(w, h, 0);
  CMouseStatus mouse;
  CMyKeyStatus key;
  CInputStatus input(&mouse, &key);
  CAllMiniGame table(&input);
  table.CreateMiniGame(type, 0, nullptr);
  CMiniGameBase* g = table.Game(0);
  auto a = SeededPicture(w, h, 1), b = SeededPicture(w, h, 2);
  CPicture canvas;
  canvas.Init();
  g->pictureA = a.get();
  g->pictureB = b.get();
  g->screenPicture = &canvas;
  GameSrand(1);
  g->Init();
  int frame = 0;
  for (auto _ : state) {
    mouse.x = w / 4 + frame % (w / 2);
    mouse.y = h / 4 + frame / 7 % (h / 2);
    mouse.button[0] = 1;
    mouse.trig[0] = 0;
    ++frame;
    CScreenBuffer::ClearDirtyRects();
    RedrawRequest = FullUpdate = 0;
    g->Calcu();
    g->Print();
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * w * h * 4);
}

#define MINIGAME_CASE(name, type, w, h) \
  ZAV_BENCH_PAIR(name, MiniGameFrames(s, type, w, h), BackBufferCopy(s, w, h))

MINIGAME_CASE(catch_puzzle_800x600, 0, 800, 600)
MINIGAME_CASE(catch_puzzle_1920x1080, 0, 1920, 1080)
MINIGAME_CASE(colouring_stroke_800x600, 2, 800, 600)
MINIGAME_CASE(colouring_stroke_1920x1080, 2, 1920, 1080)

}  // namespace
