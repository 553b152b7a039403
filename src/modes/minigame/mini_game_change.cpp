/*
 * Runs a swap puzzle in which the hand and the 16 cells together hold each piece once, plus one
 * -1. Init shuffles, Calcu exchanges the hand with the clicked cell, and Print draws the cells
 * with the carried piece on top.
 */
#include "modes/minigame/mini_game_change.h"

#include <utility>

#include "base/graphics/all_geo.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/game_random.h"

int CMiniGameChange::Init() {
  for (int i = 0; i < 16; ++i) cells[i] = i;
  for (int i = 0; i < 16; ++i) {
    const int c = GameRand() % 4;
    const int r = GameRand() % 4;
    // Swapping only reorders the pieces, so none is lost or doubled.
    std::swap(cells[i], cells[c + 4 * r]);
  }
  hand = -1;
  clear = 0;
  SetFullRedraw();
  return -1;
}

int CMiniGameChange::Calcu() {
  const int x = MouseX(), y = MouseY();
  if (clear || !Click() || x < 0 || y < 0) return -1;
  const int cw = ScreenWidth / 4, ch = ScreenHeight / 4;
  // A zero cell size yields 4, outside the grid, and avoids a division by zero.
  const int column = cw > 0 ? x / cw : 4, row = ch > 0 ? y / ch : 4;
  if (column >= 4 || row >= 4) {
    // The strip right of or below the grid: nothing changes, and the click
    // is answered as a click.
    RequestSound(kMiniGameSoundClick);
    return -1;
  }
  const int cell = row * 4 + column;
  // Holding 7 and clicking a cell with 2 puts 7 down and picks 2 up.
  std::swap(hand, cells[cell]);
  // An empty hand means no gap is left, so only then can the board be complete.
  if (hand < 0) {
    bool home = true;
    for (int i = 0; i < 16; ++i) home = home && cells[i] == i;
    if (home) clear = 1;
  }
  RequestSound(clear ? kMiniGameSoundClear : cells[cell] == cell ? kMiniGameSoundGood : kMiniGameSoundClick);
  return -1;
}

int CMiniGameChange::Print() {
  SetFullRedraw();
  if (clear) {
    PrintSolved(pictureA);
    return -1;
  }
  const int cw = ScreenWidth / 4, ch = ScreenHeight / 4;
  for (int cell = 0; cell < 16; ++cell) {
    const int x = cell % 4 * cw, y = cell / 4 * ch, p = cells[cell];
    if (p < 0) {
      BoxFill(x, y, cw, ch, 0, 64, 128);
    } else if (pictureA) {
      pictureA->Blt(x, y, p % 4 * cw, p / 4 * ch, cw, ch, 0);
    }
  }
  // The carried piece is drawn last, half translucent and centred on the pointer.
  if (hand >= 0 && pictureA)
    pictureA->TransLucentBlt0(MouseX() - cw / 2, MouseY() - ch / 2, hand % 4 * cw, hand / 4 * ch, cw, ch, 50);
  return -1;
}
