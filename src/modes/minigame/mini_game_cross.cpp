/*
 * Plays a flip puzzle on a grid of 0 and 1 cells. Init scrambles through the same Flip a click
 * uses, Calcu notes the clicked cell, and Print uses that note to redraw only its surroundings.
 */
#include "modes/minigame/mini_game_cross.h"

#include <cstdlib>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/game_random.h"

void CMiniGameCross::Flip(int column, int row) {
  static constexpr int kAround[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& d : kAround) {
    const int c = column + d[0], r = row + d[1];
    // Neighbours off the board are skipped, so a corner click flips three cells.
    if (c >= 0 && c < 8 && r >= 0 && r < 8) cells[r * 8 + c] ^= 1;
  }
}

int CMiniGameCross::Init() {
  for (int32_t& c : cells) c = 0;
  // Flips undo themselves and their order does not matter, so repeating the same twelve always
  // solves the board.
  for (int i = 0; i < 12; ++i) {
    const int c = GameRand() % 8;
    const int r = GameRand() % 8;
    Flip(c, r);
  }
  clear = 0;
  lastColumn = lastRow = -1;
  SetFullRedraw();
  return -1;
}

int CMiniGameCross::Calcu() {
  if (clear) return -1;
  // With -2 no cell is within one step of the mark; -1 would still match cell (0, 0) and redraw
  // it.
  lastColumn = lastRow = -2;
  const int x = MouseX(), y = MouseY();
  if (!Click() || x < 0 || y < 0) return -1;
  const int cw = ScreenWidth / 8, ch = ScreenHeight / 8;
  const int column = cw > 0 ? x / cw : 8, row = ch > 0 ? y / ch : 8;
  if (column < 8 && row < 8) {
    Flip(column, row);
    lastColumn = column;
    lastRow = row;
    const int now = cells[row * 8 + column];
    bool one = true;
    for (int32_t c : cells) one = one && c == now;
    if (one) clear = 1;
  }
  RequestSound(clear ? kMiniGameSoundClear : kMiniGameSoundClick);
  return -1;
}

int CMiniGameCross::Print() {
  if (clear) {
    // All cells are equal once cleared, so the first one tells which picture won.
    PrintSolved(cells[0] ? pictureB : pictureA);
    return -1;
  }
  const int cw = ScreenWidth / 8, ch = ScreenHeight / 8;
  const bool all = RedrawPending();
  for (int cell = 0; cell < 64; ++cell) {
    const int c = cell % 8, r = cell / 8;
    // The 3 x 3 block around the click covers every cell Flip can have changed.
    if (!all && (std::abs(c - lastColumn) > 1 || std::abs(r - lastRow) > 1)) continue;
    CPicture* p = cells[cell] ? pictureB : pictureA;
    if (p) p->Blt(c * cw, r * ch, c * cw, r * ch, cw, ch, 0);
    AddDirtyRect(c * cw, r * ch, cw, ch);
  }
  return -1;
}
