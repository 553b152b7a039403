// The card and tile games against a memcpy of the 800 x 600 back buffer:
// the two-corner "a move exists" test on a full board and on a sparse end
// board, the skewer one on a full board, a golf frame with a card in flight
// and a tile fall frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "bench_support.h"
#include "base/input/input_status.h"
#include "base/input/mouse_status.h"
#include "base/input/my_key_status.h"
#include "effects/game_random.h"
#include "modes/minigame/all_mini_game.h"
#include "modes/minigame/mini_game_golf.h"
#include "modes/minigame/mini_game_kushi.h"
#include "modes/minigame/mini_game_nikaku.h"

namespace {

constexpr int kW = 800, kH = 600;

std::unique_ptr<CPicture> Picture(int w, int h, uint32_t seed) { return SeededPicture(w, h, seed); }

// The member order matters: input takes the addresses of mouse and key, and table that of input,
// so they must be declared, and thereby constructed, in this order. The pictures are handed over
// as raw pointers and stay owned here.
struct Bench {
  explicit Bench(int type) : mouse(0), input(&mouse, &key), table(&input) {
    screen.Create(kW, kH, 0);
    a = Picture(kW, kH, 1);
    // Sheet sizes are cells times cell size: 13 by 5 cards of 64 x 96 and 9 by 7 tiles of 32 x 40.
    // The kindSize entries below must match these factors.
    cards = Picture(13 * 64, 5 * 96, 2);
    tiles = Picture(9 * 32, 7 * 40, 3);
    table.kindPictures[0] = cards.get();
    table.kindSize[0][0] = 64, table.kindSize[0][1] = 96;
    table.kindPictures[1] = tiles.get();
    table.kindSize[1][0] = 32, table.kindSize[1][1] = 40;
    table.CreateMiniGame(type, 0, nullptr);
    game = table.Game(0);
    canvas.Init();
    game->pictureA = a.get();
    game->screenPicture = &canvas;
    // Seeding comes before Init, so that whatever Init draws from the game's random numbers comes
    // out the same in every run.
    GameSrand(5);
    game->Init();
  }
  void Frame() {
    CScreenBuffer::ClearDirtyRects();
    RedrawRequest = FullUpdate = 0;
    game->Calcu();
    game->Print();
  }
  CScreenBuffer screen;
  CMouseStatus mouse;
  CMyKeyStatus key;
  CInputStatus input;
  CAllMiniGame table;
  std::unique_ptr<CPicture> a, cards, tiles;
  CPicture canvas;
  CMiniGameBase* game = nullptr;
};

// The cast holds only for types whose game derives from CMiniGameMahjongCommon; the callers below
// pass 8 and 9. With sparse false the board stays as Init left it.
void MoveExists(benchmark::State& state, int type, bool sparse) {
  Bench b(type);
  auto* g = static_cast<CMiniGameMahjongCommon*>(b.game);
  if (sparse) {
    // Twelve tiles of twelve kinds left: every pair is looked at.
    for (int cell = 0; cell < 200; ++cell) g->board[cell] = 0;
    // A cell is row * 20 + column. For i = 5 the row is 1 + 1 * 2 = 3 and the column 1 + 15 % 18 =
    // 16, so cell 76 gets the value 21. Cells repeat only after 12 steps, so no tile overwrites
    // another, and the values 1, 5, up to 45 all differ, so no two tiles match.
    for (int i = 0; i < 12; ++i) g->board[(1 + i % 4 * 2) * 20 + 1 + i * 3 % 18] = 1 + i * 4;
  }
  for (auto _ : state) benchmark::DoNotOptimize(g->MoveExists());
}

void GolfMove(benchmark::State& state) {
  Bench b(7);
  auto* g = static_cast<CMiniGameGolf*>(b.game);
  for (auto _ : state) {
    // The state is set anew each turn, so that every Print draws the same moment of the move,
    // whatever the one before did to the counters. Calcu is left out, so only drawing is timed.
    g->phase = 2;
    g->moving = 4;
    g->moveCounter = 5;
    // Redraw requests and dirty rectangles are cleared too; otherwise a turn would start with
    // those of the turn before.
    RedrawRequest = FullUpdate = 0;
    CScreenBuffer::ClearDirtyRects();
    g->Print();
    benchmark::ClobberMemory();
  }
}

void TileFall(benchmark::State& state) {
  Bench b(8);
  auto* g = static_cast<CMiniGameNikaku*>(b.game);
  // Empties rows 5 and 6, cells 101 to 118 and 121 to 138, which leaves a gap beneath the upper
  // half of the board.
  for (int row = 5; row <= 6; ++row)
    for (int c = 1; c <= 18; ++c) g->board[row * 20 + c] = 0;
  for (auto _ : state) {
    g->phase = CMiniGameNikaku::kFall;
    // Only tiles in rows 0 to 4 are displaced: a tile in cell 85 (row 4, column 5) gets 20, one in
    // cell 145 gets 0. Setting the offsets again each turn keeps the fall at the same step.
    for (int cell = 0; cell < 200; ++cell) g->offset[cell] = g->board[cell] > 0 && cell < 100 ? 20 : 0;
    RedrawRequest = FullUpdate = 0;
    CScreenBuffer::ClearDirtyRects();
    g->Print();
    benchmark::ClobberMemory();
  }
}

// All five references run this one copy, so each game case has a partner of its own name to be
// divided by, measured right after it.
void ScreenCopy(benchmark::State& state) { BackBufferCopy(state, kW, kH, false); }

// The number is the type handed to CreateMiniGame and must fit the class the helper casts to;
// GolfMove and TileFall fix theirs, 7 and 8, themselves.
void zav_nikaku_move_full(benchmark::State& s) { MoveExists(s, 8, false); }
void zav_nikaku_move_sparse(benchmark::State& s) { MoveExists(s, 8, true); }
void zav_kushi_move_full(benchmark::State& s) { MoveExists(s, 9, false); }
void zav_golf_move_frame(benchmark::State& s) { GolfMove(s); }
void zav_tile_fall_frame(benchmark::State& s) { TileFall(s); }
void ref_nikaku_move_full(benchmark::State& s) { ScreenCopy(s); }
void ref_nikaku_move_sparse(benchmark::State& s) { ScreenCopy(s); }
void ref_kushi_move_full(benchmark::State& s) { ScreenCopy(s); }
void ref_golf_move_frame(benchmark::State& s) { ScreenCopy(s); }
void ref_tile_fall_frame(benchmark::State& s) { ScreenCopy(s); }

BENCHMARK(zav_nikaku_move_full)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_nikaku_move_full)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_nikaku_move_sparse)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_nikaku_move_sparse)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_kushi_move_full)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_kushi_move_full)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_golf_move_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_golf_move_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(zav_tile_fall_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ref_tile_fall_frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
