// The base of the two tile games: the tile sheet table, the board of 20 x 10
// cells (tiles only in rows 1..8 and columns 1..18), the deal, the reveal,
// hovering and selecting, the hint tokens, the fall and the drawing of tiles
// with their marks. The games differ in their pair test and in what follows
// a removal.
#pragma once

#include "modes/minigame/mini_game_base.h"

class CMiniGameMahjongCommon : public CMiniGameBase {
 public:
  static constexpr int kColumns = 20, kRows = 10, kCells = kColumns * kRows;
  static constexpr int kHintDuration = 29;
  enum Phase { kReveal = 0, kPlay = 1, kHint = 5 };

  CMiniGameMahjongCommon(CAllMiniGame* owner, int paramCount, const MiniGameParam* params);
  ~CMiniGameMahjongCommon() override;
  void End() override;

  // The kind of a board value (flowers and seasons are one kind each), -1
  // for no tile.
  static int Kind(int value) { return value > 0 ? (value - 1) / 4 : -1; }
  static int CellOf(int column, int row) { return row * kColumns + column; }
  // A cell's value; -1 outside the board.
  int At(int cell) const { return cell >= 0 && cell < kCells && board ? board[cell] : -1; }
  void Set(int cell, int value) {
    if (cell >= 0 && cell < kCells && board) board[cell] = value;
  }
  // Whether the two cells may be removed together (the game's rule).
  virtual bool PairTest(int a, int b) = 0;
  bool MoveExists();
  bool BoardEmpty() const;
  // The x, y of sheet entry e (0 the back, 1 the token, 4 + face).
  int SheetX(int e) const { return sheet[e & 255][0]; }
  int SheetY(int e) const { return sheet[e & 255][1]; }

  int32_t (*sheet)[2];
  CPicture* tilePicture = nullptr;
  int32_t tw = 1, th = 1;
  int32_t tokenCount = 6;
  int32_t tokenX = 0, tokenY = 0;

  int32_t* board;
  int32_t* drop;
  int32_t* offset;
  int32_t* mark;
  int32_t startX, startY;
  int32_t phase = kReveal;
  int32_t revealCounter = 0;
  int32_t hovered = -1, prevHovered = -1, selected = -1, partner = -1;
  int32_t hintCounter = 0;
  int32_t fallStep = 0;

 protected:
  // The deal with its fix-up swap at `swapCell` when nothing can be removed.
  void Deal(int swapCell);
  // The reveal, play and hint steps; false for the game's own phases.
  bool CalcuCommon();
  bool PrintCommon();
  // The game's removal of the selected cell and `cell`.
  virtual void StartRemoval(int cell) = 0;

  int CellX(int cell) const { return startX + cell % kColumns * tw; }
  int CellY(int cell) const { return startY + cell / kColumns * th; }
  void DrawTile(int x, int y, int value, int percent, bool hover, bool select) const;
  void DrawTokens() const;
  void RestoreCell(int cell) const;
  void DrawCell(int cell) const;
  // Drop counts (and offsets cleared) for the tiles of rows first..8.
  void DropCounts(int first);
  // One step of the fall of rows first..8; true, with the board rebuilt,
  // in the step it is over.
  bool FallStep(int first, int32_t* step);
  // Picture A, the token row and every tile of rows first..8 moved down by
  // its offset (dx = -1: moved left by it).
  void PrintMoving(int first, int dx);
  // After a board change: back to play, nothing selected, while a move
  // exists; else the game is lost.
  void PlayOnOrLose();
  bool ClickAny() const { return Click(0) || Click(1); }

 private:
  void PrintPlay();
};
