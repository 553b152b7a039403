/*
 * Runs a tile game as a chain of phases on the board the base class owns. Calcu leaves reveal,
 * play and hint to CalcuCommon, where a click on a matching second tile ends in StartRemoval. Then
 * come the fade, the fall, a slide if the bottom row has a gap, and AfterMoves, which drops tiles
 * back in or lets PlayOnOrLose decide. lastRun carries what StartRemoval took over to ReturnCheck,
 * and Print shifts tiles by their offsets until a movement ends.
 */
#include "modes/minigame/mini_game_kushi.h"

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/game_random.h"

CMiniGameKushi::CMiniGameKushi(CAllMiniGame* owner, int paramCount, const MiniGameParam* params)
    : CMiniGameMahjongCommon(owner, paramCount, params), returnQueue(new int32_t[20]()), lastRun(new int32_t[20]()) {}

CMiniGameKushi::~CMiniGameKushi() { End(); }

// The pointers are set to null because the destructor calls End again after an earlier call, and
// delete[] does nothing on null.
void CMiniGameKushi::End() {
  CMiniGameMahjongCommon::End();
  delete[] returnQueue;
  delete[] lastRun;
  returnQueue = lastRun = nullptr;
}

int CMiniGameKushi::Init() {
  // On a full board the top row is one unbroken run, so the corner tile and a tile of its kind at
  // column 18 can be removed together.
  Deal(CellOf(18, 1));
  lastRunLength = returnLength = 0;
  return -1;
}

bool CMiniGameKushi::PairTest(int a, int b) {
  if (a == b || At(a) <= 0 || At(b) <= 0 || Kind(At(a)) != Kind(At(b))) return false;
  const int c1 = a % kColumns, r1 = a / kColumns, c2 = b % kColumns, r2 = b / kColumns;
  const int dc = c2 - c1, dr = r2 - r1;
  const bool diagonal = (dc == 1 || dc == -1) && (dr == 1 || dr == -1);
  if (c1 != c2 && r1 != r2 && !diagonal) return false;
  const int sc = dc > 0 ? 1 : dc < 0 ? -1 : 0, sr = dr > 0 ? 1 : dr < 0 ? -1 : 0;
  // Steps from a to b with both ends included: cells 43 and 46 (columns 3 and 6 of row 2) need
  // tiles at 43, 44, 45 and 46.
  for (int c = c1, r = r1;; c += sc, r += sr) {
    if (At(CellOf(c, r)) <= 0) return false;
    if (c == c2 && r == r2) return true;
  }
}

void CMiniGameKushi::StartRemoval(int cell) {
  partner = cell;
  fadeCounter = kFadeDuration;
  for (int i = 0; i < kCells; ++i) mark[i] = 0;
  const int c1 = selected % kColumns, r1 = selected / kColumns, c2 = cell % kColumns, r2 = cell / kColumns;
  const int n = c1 != c2 ? (c2 > c1 ? c2 - c1 : c1 - c2) : (r2 > r1 ? r2 - r1 : r1 - r2);
  const int sc = c2 > c1 ? 1 : c2 < c1 ? -1 : 0, sr = r2 > r1 ? 1 : r2 < r1 ? -1 : 0;
  lastRunLength = 0;
  for (int i = 0; i <= n; ++i) {
    const int at = CellOf(c1 + i * sc, r1 + i * sr);
    mark[at] = 1;
    // The end tile is left out because it is of the same kind as the first, so no kind of the run
    // is missing from lastRun.
    if (i < n && lastRunLength < 20) lastRun[lastRunLength++] = At(at);
  }
  RequestSound(kMiniGameSoundGood);
  phase = kFade;
}

bool CMiniGameKushi::ReturnCheck() {
  int count[36] = {};
  for (int cell = CellOf(0, 1); cell < CellOf(0, 9); ++cell)
    if (board[cell] > 0) ++count[Kind(board[cell])];
  returnLength = 0;
  for (int kind = 0; kind < 36; ++kind) {
    // Only a kind down to one tile on the board can come back, and only if the last run held it.
    if (count[kind] != 1) continue;
    for (int i = 0; i < lastRunLength; ++i)
      if (Kind(lastRun[i]) == kind) {
        returnQueue[returnLength++] = lastRun[i];
        break;
      }
  }
  return returnLength > 0;
}

void CMiniGameKushi::ReturnDrop() {
  for (int cell = 0; cell < CellOf(0, 9); ++cell) drop[cell] = offset[cell] = 0;
  int kept = 0;
  for (int q = 0; q < returnLength; ++q) {
    const int start = GameRand() % 18 + 1;
    bool placed = false;
    for (int k = 0; k < 18 && !placed; ++k) {
      // Tries each of the 18 columns once, wrapping round: a start of 17 gives 17, 18, 1, 2 and so
      // on.
      const int c = (start - 1 + k) % 18 + 1;
      if (board[CellOf(c, 0)] == 0 && board[CellOf(c, 1)] == 0) {
        board[CellOf(c, 0)] = returnQueue[q];
        placed = true;
      }
    }
    // kept never passes q, so closing up the queue in place overwrites no entry that is still to
    // be read.
    if (!placed) returnQueue[kept++] = returnQueue[q];
  }
  // A drop that finds room for none of them would wait for ever: the rest
  // are given up.
  returnLength = kept < returnLength ? kept : 0;
  returnStep = 0;
  DropCounts(0);
  phase = kReturn;
}

void CMiniGameKushi::AfterMoves() {
  if (ReturnCheck()) {
    ReturnDrop();
  } else {
    PlayOnOrLose();
  }
}

bool CMiniGameKushi::SlideStep() {
  ++slideStep;
  bool moving = false;
  for (int cell = CellOf(0, 1); cell < CellOf(0, 9); ++cell) {
    const int target = tw * drop[cell];
    if (drop[cell] <= 0 || offset[cell] >= target) continue;
    offset[cell] = offset[cell] + slideStep > target ? target : offset[cell] + slideStep;
    moving = moving || offset[cell] < target;
  }
  if (moving) return false;
  // Going from left to right, the cell a tile moves into has already been left by the tile that
  // stood there.
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c < kColumns; ++c) {
      const int cell = CellOf(c, r), b = drop[cell];
      if (b <= 0 || board[cell] <= 0 || c - b < 1) continue;
      board[cell - b] = board[cell];
      board[cell] = 0;
    }
  for (int cell = 0; cell < kCells; ++cell) drop[cell] = offset[cell] = 0;
  return true;
}

int CMiniGameKushi::Calcu() {
  if (clear || endFlag || !board || CalcuCommon()) return -1;
  if (phase == kFade) {
    --fadeCounter;
    if (ClickAny()) fadeCounter = 0;
    if (fadeCounter > 0) return -1;
    for (int cell = 0; cell < kCells; ++cell)
      if (mark[cell]) board[cell] = 0;
    DropCounts(1);
    if (BoardEmpty()) {
      Win();
      return -1;
    }
    fallStep = 0;
    phase = kFall;
  } else if (phase == kFall) {
    if (!FallStep(1, &fallStep)) return -1;
    bool gap = false;
    // The bottom row is enough to look at: after the fall, a column with no tile there has none at
    // all.
    for (int c = 1; c < 19 && !gap; ++c) gap = board[CellOf(c, 8)] <= 0 && board[CellOf(c + 1, 8)] > 0;
    if (!gap) {
      AfterMoves();
      return -1;
    }
    for (int r = 1; r <= 8; ++r)
      for (int c = 1; c <= 18; ++c) {
        const int cell = CellOf(c, r);
        drop[cell] = offset[cell] = 0;
        if (board[cell] <= 0) continue;
        // Rows close up one by one without leaving a tile hanging: in packed columns no row holds
        // more tiles than the row below it.
        for (int left = 1; left < c; ++left) drop[cell] += board[CellOf(left, r)] <= 0 ? 1 : 0;
      }
    slideStep = 0;
    phase = kSlide;
  } else if (phase == kSlide) {
    if (SlideStep()) AfterMoves();
  } else if (phase == kReturn) {
    if (!FallStep(0, &returnStep)) return -1;
    for (int c = 0; c < kColumns; ++c) board[CellOf(c, 0)] = 0;
    // Tiles that found no free column come down in a further batch. ReturnCheck is not asked
    // again, so a removal fills the queue once.
    if (returnLength > 0) {
      ReturnDrop();
    } else {
      PlayOnOrLose();
    }
  }
  return -1;
}

int CMiniGameKushi::Print() {
  if (!board) return -1;
  if (phase == kFade && !clear && !endFlag) {
    SetFullRedraw();
    if (pictureA) pictureA->Put(0, 0, 0);
    DrawTokens();
    for (int cell = CellOf(0, 1); cell < CellOf(0, 9); ++cell) {
      const int v = board[cell];
      if (v <= 0 || mark[cell]) RestoreCell(cell);
      if (v > 0) DrawTile(CellX(cell), CellY(cell), v, mark[cell] ? fadeCounter * 100 / kFadeDuration : 100, false, false);
    }
  } else if (phase == kFall && !clear && !endFlag) {
    PrintMoving(1, 0);
  } else if (phase == kSlide && !clear && !endFlag) {
    PrintMoving(1, -1);
  } else if (phase == kReturn && !clear && !endFlag) {
    PrintMoving(0, 0);
  } else {
    PrintCommon();
  }
  return -1;
}
