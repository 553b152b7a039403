/*
 * Joins two matching tiles when a path with at most two turns connects them, then plays the
 * removal in timed phases. PairTest leaves the turns and corners it found in members; StartRemoval
 * runs it again for the chosen pair, and Calcu and PrintPath rely on those members until the path
 * is shown. Calcu then empties both cells and plays on, ends the game, or goes through fade and
 * fall. A cell holds a tile above 0, -1 for the back of a removed one, or 0 for nothing.
 */
#include "modes/minigame/mini_game_nikaku.h"

#include <algorithm>

#include "base/graphics/all_geo.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"

CMiniGameNikaku::CMiniGameNikaku(CAllMiniGame* owner, int paramCount, const MiniGameParam* params)
    : CMiniGameMahjongCommon(owner, paramCount, params) {}

int CMiniGameNikaku::Init() {
  Deal(CellOf(2, 1));
  return -1;
}

// Steps cell by cell, so both ends must share a row or a column; a slanted segment is refused
// because the loop could miss its end. The start is not tested, and a segment of no length is
// clear.
bool CMiniGameNikaku::SegmentClear(int x1, int y1, int x2, int y2, bool withEnd) const {
  if (x1 != x2 && y1 != y2) return false;
  const int dx = x2 > x1 ? 1 : x2 < x1 ? -1 : 0, dy = y2 > y1 ? 1 : y2 < y1 ? -1 : 0;
  int x = x1, y = y1;
  while (x != x2 || y != y2) {
    x += dx, y += dy;
    if (!withEnd && x == x2 && y == y2) break;
    if (At(CellOf(x, y)) > 0) return false;
  }
  return true;
}

bool CMiniGameNikaku::PairTest(int a, int b) {
  if (a == b || At(a) <= 0 || At(b) <= 0 || Kind(At(a)) != Kind(At(b))) return false;
  const int c1 = a % kColumns, r1 = a / kColumns, c2 = b % kColumns, r2 = b / kColumns;
  turns = 0;
  if ((c1 == c2 && (r1 - r2 == 1 || r2 - r1 == 1)) || (r1 == r2 && (c1 - c2 == 1 || c2 - c1 == 1))) return true;
  if ((c1 == c2 || r1 == r2) && SegmentClear(c1, r1, c2, r2, false)) return true;
  turns = 1;
  // The corner is tested with the leg from a, so the leg from b leaves it out. If both tiles share
  // a column, the first leg ends on b itself and fails.
  if (SegmentClear(c1, r1, c1, r2, true) && SegmentClear(c2, r2, c1, r2, false)) {
    corner1X = c1, corner1Y = r2;
    return true;
  }
  if (SegmentClear(c1, r1, c2, r1, true) && SegmentClear(c2, r2, c2, r1, false)) {
    corner1X = c2, corner1Y = r1;
    return true;
  }
  turns = 2;
  for (int i = 0; i < kColumns; ++i) {
    // A path through a tile's own column needs one turn at most, and that was tried above. The
    // lowest column that works is taken, even if another path is shorter.
    if (i == c1 || i == c2) continue;
    if (SegmentClear(c1, r1, i, r1, true) && SegmentClear(c2, r2, i, r2, true) && SegmentClear(i, r1, i, r2, true)) {
      corner1X = i, corner1Y = r1, corner2X = i, corner2Y = r2;
      return true;
    }
  }
  for (int j = 0; j < kRows; ++j) {
    if (j == r1 || j == r2) continue;
    if (SegmentClear(c1, r1, c1, j, true) && SegmentClear(c2, r2, c2, j, true) && SegmentClear(c1, j, c2, j, true)) {
      corner1X = c1, corner1Y = j, corner2X = c2, corner2Y = j;
      return true;
    }
  }
  turns = 0;
  return false;
}

void CMiniGameNikaku::StartRemoval(int cell) {
  partner = cell;
  PairTest(selected, partner);  // the path of this pair, whatever a hint left
  RequestSound(kMiniGameSoundGood);
  pathStep = segmentsShown = 0;
  phase = kPath;
}

int CMiniGameNikaku::Calcu() {
  if (clear || endFlag || !board || CalcuCommon()) return -1;
  if (phase == kPath) {
    ++pathStep;
    // A segment takes 11 calls and there are turns + 1 of them, so a path with two turns lasts 33
    // calls unless a click cuts it short.
    if (pathStep > kSegmentDuration) {
      ++segmentsShown;
      if (segmentsShown <= turns) pathStep = 0;
    }
    if (segmentsShown <= turns && !ClickAny()) return -1;
    const int kind = Kind(At(selected));
    Set(selected, -1);
    Set(partner, -1);
    if (BoardEmpty()) {
      Win();
    } else if (kind >= 34) {
      // The search for a remaining move waits until the tiles have fallen, since the fall changes
      // which paths are open.
      fadeCounter = kFadeDuration;
      phase = kFade;
    } else if (!MoveExists()) {
      Lose();
    } else {
      selected = partner = -1;
      phase = kPlay;
      SetFullRedraw();
    }
  } else if (phase == kFade) {
    --fadeCounter;
    if (ClickAny()) fadeCounter = 0;
    if (fadeCounter > 0) return -1;
    for (int cell = CellOf(0, 1); cell < CellOf(0, 9); ++cell)
      if (board[cell] == -1) board[cell] = 0;
    DropCounts(1);
    fallStep = 0;
    phase = kFall;
  } else if (phase == kFall) {
    if (!FallStep(1, &fallStep)) return -1;
    PlayOnOrLose();
  }
  return -1;
}

void CMiniGameNikaku::PrintPath() {
  int px[4], py[4], n = 0;
  auto point = [&](int c, int r) {
    px[n] = startX + c * tw + tw / 2;
    py[n++] = startY + r * th + th / 2;
  };
  point(selected % kColumns, selected / kColumns);
  if (turns >= 1) point(corner1X, corner1Y);
  if (turns >= 2) point(corner2X, corner2Y);
  point(partner % kColumns, partner / kColumns);
  for (int s = 0; s <= segmentsShown && s < n - 1; ++s) {
    int ex = px[s + 1], ey = py[s + 1];
    // The segment in progress is drawn in proportion: at pathStep 5 of 10, points 40 pixels apart
    // give a bar reaching 20 pixels along.
    if (s == segmentsShown) {
      const int t = std::min<int>(pathStep, kSegmentDuration);
      ex = px[s] + (px[s + 1] - px[s]) * t / kSegmentDuration;
      ey = py[s] + (py[s + 1] - py[s]) * t / kSegmentDuration;
    }
    const int x0 = std::min(px[s], ex) - 4, y0 = std::min(py[s], ey) - 4;
    const int x1 = std::max(px[s], ex) + 5, y1 = std::max(py[s], ey) + 5;
    BoxFill(x0, y0, x1 - x0, y1 - y0, 64, 255, 128);
    AddDirtyRect(x0, y0, x1 - x0, y1 - y0);
  }
}

int CMiniGameNikaku::Print() {
  if (!board) return -1;
  if (clear || endFlag || phase == kReveal || phase == kHint) {
    PrintCommon();
    return -1;
  }
  if (phase == kPath) {
    if (RedrawPending()) {
      // PrintCommon sees kPlay for this one call, so that it draws the board as in play. The path
      // goes on top and just grows, so it needs no clearing between frames.
      phase = kPlay;
      PrintCommon();
      phase = kPath;
    }
    PrintPath();
  } else if (phase == kFade) {
    SetFullRedraw();
    if (pictureA) pictureA->Put(0, 0, 0);
    DrawTokens();
    for (int cell = CellOf(0, 1); cell < CellOf(0, 9); ++cell) {
      const int v = board[cell];
      if (v <= 0) RestoreCell(cell);
      if (v == -1) DrawTile(CellX(cell), CellY(cell), -1, fadeCounter * 100 / kFadeDuration, false, false);
      if (v > 0) DrawTile(CellX(cell), CellY(cell), v, 100, false, false);
    }
  } else if (phase == kFall) {
    PrintMoving(1, 0);
  } else {
    PrintCommon();
  }
  return -1;
}
