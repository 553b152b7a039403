/*
 * Carries a tile game from the deal through reveal, play and hint, and supplies the falling and
 * drawing steps for the phases a derived game adds. Calcu of the game calls CalcuCommon first;
 * false means the phase is the game's own, and PrintCommon answers in the same way. In play, a
 * second click that passes PairTest goes to StartRemoval, after which the game runs DropCounts,
 * then FallStep until it returns true, then PlayOnOrLose. Board, drop, offset and mark are
 * parallel arrays with one entry per cell.
 */
#include "modes/minigame/mini_game_mahjong_common.h"

#include <algorithm>
#include <utility>

#include "base/graphics/all_geo.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/lists/setting_range.h"
#include "effects/game_random.h"
#include "modes/minigame/all_mini_game.h"

CMiniGameMahjongCommon::CMiniGameMahjongCommon(CAllMiniGame* owner, int paramCount, const MiniGameParam* params)
    : CMiniGameBase(owner, paramCount, params),
      sheet(new int32_t[256][2]),
      board(new int32_t[kCells]()),
      drop(new int32_t[kCells]()),
      offset(new int32_t[kCells]()),
      mark(new int32_t[kCells]()),
      // The board's place and the tile size are added up and multiplied by
      // cell counts: held to the range of places of the settings.
      startX(ClampPlace(Param(2, 0))),
      startY(ClampPlace(Param(3, 0))) {
  if (owner) {
    tilePicture = owner->kindPictures[1];
    // At least 1, since the pointer's distance from the board is divided by the tile size to find
    // a cell.
    tw = std::clamp(owner->kindSize[1][0], 1, kPlaceLimit);
    th = std::clamp(owner->kindSize[1][1], 1, kPlaceLimit);
  }
  // Entries not set below share one place, which is also the token's, entry 1. Entry 0 differs
  // from it only in x.
  for (int e = 0; e < 256; ++e) sheet[e][0] = 8 * tw, sheet[e][1] = 6 * th;
  sheet[0][0] = 0;
  for (int i = 0; i < 144; ++i) {
    int column = 0, row = 0;
    // Four tiles in a row share a face: i = 8 to 10 have s = 0, d = 2 and take column 2 of row 0.
    // i = 11 is the fourth of them and takes column 0 of row 5, while i = 19 (d = 4) takes column
    // 1 there.
    if (i <= 107) {
      const int s = i / 36, d = i / 4 % 9;
      column = d, row = s;
      // The fourth tile of two of the ranks has a face of its own.
      if (i % 4 == 3 && (d == 2 || d == 4)) column = 2 * s + (d == 4 ? 1 : 0), row = 5;
    } else if (i <= 135) {
      column = i / 4 - 27, row = 3;
    } else {
      column = i - 136, row = 4;
    }
    sheet[4 + i][0] = column * tw;
    sheet[4 + i][1] = row * th;
  }
  tokenX = tw;
  tokenY = ScreenHeight - th - 16;
}

CMiniGameMahjongCommon::~CMiniGameMahjongCommon() {
  // Inside a destructor this calls End of this class, not a derived one. The sheet table is freed
  // only here, so it outlives an earlier End.
  End();
  delete[] sheet;
}

void CMiniGameMahjongCommon::End() {
  for (int32_t** a : {&board, &drop, &offset, &mark}) {
    delete[] *a;
    *a = nullptr;
  }
}

bool CMiniGameMahjongCommon::BoardEmpty() const {
  // Row 0 is left out, so a tile waiting there does not count.
  for (int cell = CellOf(0, 1); cell < CellOf(0, 9); ++cell)
    if (At(cell) > 0) return false;
  return true;
}

bool CMiniGameMahjongCommon::MoveExists() {
  for (int a = 0; a < kCells; ++a) {
    if (At(a) <= 0) continue;
    // Each pair is tried once with the lower cell first, which relies on PairTest giving the same
    // answer for both orders.
    for (int b = a + 1; b < kCells; ++b)
      if (At(b) > 0 && Kind(At(a)) == Kind(At(b)) && PairTest(a, b)) return true;
  }
  return false;
}

void CMiniGameMahjongCommon::Deal(int swapCell) {
  if (!board) return;
  int ids[144];
  for (int i = 0; i < 144; ++i) ids[i] = i + 1;
  for (int i = 0; i < 144; ++i) std::swap(ids[i], ids[GameRand() % 144]);
  for (int cell = 0; cell < kCells; ++cell) board[cell] = drop[cell] = offset[cell] = mark[cell] = 0;
  for (int i = 0; i < 144; ++i) board[CellOf(1 + i % 18, 1 + i / 18)] = ids[i];
  // The deal holds four tiles of each kind, so a match for the corner tile exists. Swapping it
  // into swapCell makes a move only if the game's rule lets the corner and swapCell pair on a full
  // board; the caller has to pick such a cell.
  if (!MoveExists()) {
    const int corner = CellOf(1, 1);
    for (int r = 1; r <= 8; ++r)
      for (int c = 1; c <= 18; ++c) {
        const int cell = CellOf(c, r);
        if (cell == corner || Kind(board[cell]) != Kind(board[corner])) continue;
        std::swap(board[cell], board[swapCell]);
        // Ends the outer loop as well, so that just one swap is made.
        r = 9;
        break;
      }
  }
  clear = 0;
  phase = kReveal;
  revealCounter = 0;
  selected = partner = hovered = prevHovered = -1;
  tokenCount = 6;
  SetFullRedraw();
}

void CMiniGameMahjongCommon::PlayOnOrLose() {
  if (MoveExists()) {
    selected = partner = -1;
    phase = kPlay;
    SetFullRedraw();
  } else {
    Lose();
  }
}

bool CMiniGameMahjongCommon::CalcuCommon() {
  if (phase == kReveal) {
    ++revealCounter;
    // Tile values run to 144 and a tile is face up once its value is below the counter, so 145 is
    // the first count that shows them all.
    if (ClickAny()) revealCounter = 145;
    if (revealCounter > 144) {
      SetFullRedraw();
      phase = kPlay;
    }
    return true;
  }
  if (phase == kHint) {
    // At zero the hint stays on the screen; only a click goes back to play.
    if (hintCounter > 0) {
      SetFullRedraw();
      --hintCounter;
    }
    if (ClickAny() || Click(2)) {
      hovered = prevHovered = selected = partner = -1;
      SetFullRedraw();
      phase = kPlay;
    }
    return true;
  }
  if (phase != kPlay) return false;
  const int x = MouseX(), y = MouseY();
  prevHovered = hovered;
  hovered = -1;
  if (x - startX >= 0 && y - startY >= 0) {
    const int column = (x - startX) / tw, row = (y - startY) / th;
    if (column >= 1 && column <= 18 && row >= 1 && row <= 8 && At(CellOf(column, row)) > 0)
      hovered = CellOf(column, row);
  }
  const bool onTokens = x >= tokenX && x <= tokenX + tokenCount * tw && y >= tokenY && y <= tokenY + th;
  if (tokenCount > 0 && (Click(2) || (Click(0) && onTokens))) {
    for (int a = 0; a < kCells; ++a) {
      mark[a] = 0;
      // b runs over the whole board, not just the cells after a, because both tiles of a pair need
      // their own mark. The loop stops at the first partner found.
      for (int b = 0; b < kCells && At(a) > 0 && !mark[a]; ++b)
        if (b != a && At(b) > 0 && Kind(At(a)) == Kind(At(b)) && PairTest(a, b)) mark[a] = 1;
    }
    --tokenCount;
    hintCounter = kHintDuration;
    phase = kHint;
    selected = partner = hovered = prevHovered = -1;
    SetFullRedraw();
    return true;
  }
  if (selected >= 0) {
    if (Click(0) && hovered == selected) {
      selected = -1;
      SetFullRedraw();
      return true;
    }
    if (Click(0) && hovered >= 0) {
      // A tile that does not pair leaves the first one selected. A removal sets the next phase,
      // which the game starts to work through on the following call.
      if (PairTest(selected, hovered)) StartRemoval(hovered);
      return true;
    }
    if (Click(1)) {
      selected = -1;
      SetFullRedraw();
      return true;
    }
  }
  if (Click(0) && hovered >= 0) {
    selected = hovered;
    RequestSound(kMiniGameSoundClick);
  }
  return true;
}

void CMiniGameMahjongCommon::DrawTile(int x, int y, int value, int percent, bool hover, bool select) const {
  if (!tilePicture) return;
  AddDirtyRect(x, y, tw, th);
  // Board value 1 is face 0 and so sheet entry 4. The value -1 gives the back, and the -2 passed
  // by DrawTokens gives the token.
  const int e = value > 0 ? value + 3 : value == -1 ? 0 : 1;
  if (percent >= 100)
    tilePicture->Blt(x, y, SheetX(e), SheetY(e), tw, th, 1);
  else
    tilePicture->TransLucentBlt3(x, y, SheetX(e), SheetY(e), tw, th, percent);
  if (hover) TransBoxFill(x, y, tw, th, 0, 128, 255, 60);
  if (select) TransBoxFill(x, y, tw, th, 64, 255, 192, 50);
}

void CMiniGameMahjongCommon::DrawTokens() const {
  for (int i = 0; i < tokenCount; ++i) DrawTile(tokenX + i * tw, tokenY, -2, 100, false, false);
  AddDirtyRect(tokenX, tokenY, tokenCount * tw, th);
}

void CMiniGameMahjongCommon::RestoreCell(int cell) const {
  if (pictureA) pictureA->Blt(CellX(cell), CellY(cell), CellX(cell), CellY(cell), tw, th, 0);
  AddDirtyRect(CellX(cell), CellY(cell), tw, th);
}

void CMiniGameMahjongCommon::DrawCell(int cell) const {
  const int v = At(cell);
  if (v == 0) {
    RestoreCell(cell);
    return;
  }
  if (v < 0 && cell >= 0 && cell < kCells && pictureA) RestoreCell(cell);
  DrawTile(CellX(cell), CellY(cell), v, 100, cell == hovered, cell == selected || cell == partner);
}

void CMiniGameMahjongCommon::PrintPlay() {
  if (RedrawPending()) {
    if (pictureA) pictureA->Put(0, 0, 0);
    DrawTokens();
    for (int r = 1; r <= 8; ++r)
      for (int c = 1; c <= 18; ++c) DrawCell(CellOf(c, r));
    return;
  }
  // Without a full redraw only these cells are painted again. A cell that is no longer selected is
  // not among them, which is why dropping the selection asks for a full redraw.
  for (int cell : {prevHovered, hovered, selected, partner})
    if (cell >= 0) DrawCell(cell);
}

bool CMiniGameMahjongCommon::PrintCommon() {
  if (clear) {
    PrintSolved(pictureA);
    return true;
  }
  if (endFlag) {
    SetFullRedraw();
    if (pictureA) pictureA->Put(0, 0, 0);
    for (int cell = 0; cell < kCells; ++cell)
      if (At(cell) != 0) DrawTile(CellX(cell), CellY(cell), At(cell), 40, false, false);
    return true;
  }
  if (phase == kReveal) {
    // With the counter at 2 only the tile of value 1 is open. Each step opens one more, so the
    // partial repaint below draws just the tile of value revealCounter - 1.
    auto face = [&](int cell) {
      const int v = At(cell);
      if (v > 0) DrawTile(CellX(cell), CellY(cell), v < revealCounter ? v : -1, 100, false, false);
    };
    if (RedrawPending() || revealCounter == 1) {
      if (RedrawPending() && pictureA) pictureA->Put(0, 0, 0);
      if (RedrawPending()) DrawTokens();
      for (int cell = 0; cell < kCells; ++cell) face(cell);
    } else {
      for (int cell = 0; cell < kCells; ++cell)
        if (At(cell) == revealCounter - 1) face(cell);
    }
    return true;
  }
  if (phase == kPlay) {
    PrintPlay();
    return true;
  }
  if (phase == kHint) {
    // CalcuCommon asks for a redraw while hintCounter is above zero. After that the last picture,
    // painted at count 0 with the marks showing, stays as it is.
    if (!RedrawPending()) return true;
    if (pictureA) pictureA->Put(0, 0, 0);
    DrawTokens();
    // The strength falls from 100 to 50 while the marks blink, on for three counts in five: at 27
    // it is 96 and visible, at 28 the mark is off.
    const int p = hintCounter * 50 / kHintDuration + 50;
    for (int cell = 0; cell < kCells; ++cell) {
      if (At(cell) == 0) continue;
      DrawTile(CellX(cell), CellY(cell), At(cell), 100, false, false);
      if (mark[cell] && At(cell) > 0 && hintCounter % 5 < 3 && tilePicture)
        TransBoxFill(CellX(cell), CellY(cell), tw, th, 255, 64, 128, p);
    }
    return true;
  }
  return false;
}

void CMiniGameMahjongCommon::DropCounts(int first) {
  for (int r = first; r <= 8; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const int cell = CellOf(c, r);
      drop[cell] = offset[cell] = 0;
      if (board[cell] <= 0) continue;
      // Counts the empty cells under the tile down to row 8: a tile in row 5 with rows 6 and 8
      // empty drops by 2.
      for (int below = r + 1; below <= 8; ++below) drop[cell] += board[CellOf(c, below)] <= 0 ? 1 : 0;
    }
}

bool CMiniGameMahjongCommon::FallStep(int first, int32_t* step) {
  ++*step;
  bool moving = false;
  for (int cell = CellOf(0, first); cell < CellOf(0, 9); ++cell) {
    const int target = th * drop[cell];
    if (drop[cell] <= 0 || offset[cell] >= target) continue;
    // The step grows by one per call, so a tile speeds up: offsets of 1, 3, 6, 10. With th = 48
    // and a drop of one row it reaches 45 in the ninth step and is held at 48 in the tenth.
    offset[cell] = offset[cell] + *step > target ? target : offset[cell] + *step;
    moving = moving || offset[cell] < target;
  }
  // The board stays as it was until the longest fall is over, since drawing adds the offsets to
  // the old cells. The caller must set the step to 0 before each new fall.
  if (moving) return false;
  // Bottom row first, so a tile never lands on one that has not moved yet.
  for (int r = 8; r >= first; --r)
    for (int c = 0; c < kColumns; ++c) {
      const int cell = CellOf(c, r), b = drop[cell];
      if (b <= 0 || board[cell] <= 0 || r + b > 8) continue;
      board[CellOf(c, r + b)] = board[cell];
      board[cell] = 0;
    }
  for (int cell = 0; cell < kCells; ++cell) drop[cell] = offset[cell] = 0;
  return true;
}

void CMiniGameMahjongCommon::PrintMoving(int first, int dx) {
  SetFullRedraw();
  if (pictureA) pictureA->Put(0, 0, 0);
  DrawTokens();
  for (int cell = CellOf(0, first); cell < CellOf(0, 9); ++cell)
    if (board[cell] > 0)
      DrawTile(CellX(cell) + (dx < 0 ? -offset[cell] : 0), CellY(cell) + (dx < 0 ? 0 : offset[cell]), board[cell], 100,
               false, false);
}
