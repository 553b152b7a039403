/*
 * Keeps a 4 x 4 permutation, where cells[i] is the piece lying at cell i, and turns a click on one
 * of eight edge cells into a rotation of a middle row or column. Init deals by random shifts from
 * the solved order, so further shifts can always undo the deal. Calcu applies a click and notes it
 * in lastLine, which lets Print redraw just four cells when no full redraw is pending.
 */
#include "modes/minigame/mini_game_slide16.h"

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/game_random.h"

namespace {

// Handle cell and the direction the pieces of its line move.
struct Handle {
  int x, y, dx, dy;
};
constexpr Handle kHandles[8] = {{1, 0, 0, 1},  {2, 0, 0, 1},  {1, 3, 0, -1}, {2, 3, 0, -1},
                                {0, 1, 1, 0},  {0, 2, 1, 0},  {3, 1, -1, 0}, {3, 2, -1, 0}};

// Index of the cell k steps from the handle, k from 0 to 3: handle 2 is {1, 3, 0, -1}, so k = 1
// gives (3 - 1) * 4 + 1 = 9.
int CellOf(const Handle& h, int k) { return (h.y + k * h.dy) * 4 + h.x + k * h.dx; }

}  // namespace

void CMiniGameSlide16::Shift(int line) {
  if (line < 0 || line > 7) return;
  const Handle& h = kHandles[line];
  const int last = cells[CellOf(h, 3)];
  // Runs from the far end back to the handle, so each piece is read before its cell is
  // overwritten.
  for (int k = 3; k > 0; --k) cells[CellOf(h, k)] = cells[CellOf(h, k - 1)];
  cells[CellOf(h, 0)] = last;
}

int CMiniGameSlide16::HandleAt(int column, int row) {
  for (int e = 0; e < 8; ++e)
    if (kHandles[e].x == column && kHandles[e].y == row) return e;
  return -1;
}

int CMiniGameSlide16::Init() {
  for (int i = 0; i < 16; ++i) cells[i] = i;
  // A deal that comes back solved still needs a shift to clear.
  for (int i = 0; i < 13; ++i) Shift(GameRand() % 8);
  clear = 0;
  lastLine = -1;
  SetFullRedraw();
  return -1;
}

int CMiniGameSlide16::Calcu() {
  if (clear) return -1;
  lastLine = -1;
  const int x = MouseX(), y = MouseY();
  if (!Click() || x < 0 || y < 0) return -1;
  const int cw = ScreenWidth / 4, ch = ScreenHeight / 4;
  // Index 4 means no cell. Rounding can give it too: at width 802 cw is 200, and x = 801 falls in
  // column 4.
  const int column = cw > 0 ? x / cw : 4, row = ch > 0 ? y / ch : 4;
  const int line = column < 4 && row < 4 ? HandleAt(column, row) : -1;
  if (line >= 0) {
    Shift(line);
    lastLine = line;
    bool home = true;
    for (int i = 0; i < 16; ++i) home = home && cells[i] == i;
    if (home) clear = 1;
  }
  RequestSound(clear ? kMiniGameSoundClear : kMiniGameSoundClick);
  return -1;
}

int CMiniGameSlide16::Print() {
  if (clear) {
    PrintSolved(pictureA);
    return -1;
  }
  const int cw = ScreenWidth / 4, ch = ScreenHeight / 4;
  auto draw = [&](int cell) {
    const int p = cells[cell];
    const int x = cell % 4 * cw, y = cell / 4 * ch;
    if (pictureA) pictureA->Blt(x, y, p % 4 * cw, p / 4 * ch, cw, ch, 0);
    AddDirtyRect(x, y, cw, ch);
  };
  if (RedrawPending()) {
    for (int cell = 0; cell < 16; ++cell) draw(cell);
  } else if (lastLine >= 0) {
    // The four cells of the line, in row-major order.
    const Handle& h = kHandles[lastLine];
    int line[4];
    for (int k = 0; k < 4; ++k) line[k] = CellOf(h, k);
    for (int cell = 0; cell < 16; ++cell)
      for (int k = 0; k < 4; ++k)
        if (line[k] == cell) draw(cell);
  }
  return -1;
}
