// The line-shift puzzle (type 4): picture A in a 4 x 4 grid whose two middle
// rows and columns shift round by one cell when a cell at their ends is
// clicked.
#pragma once

#include "modes/minigame/mini_game_base.h"

class CMiniGameSlide16 : public CMiniGameBase {
 public:
  using CMiniGameBase::CMiniGameBase;
  int Init() override;
  int Calcu() override;
  int Print() override;

  // Every piece of the handle's line one cell on, the last to the handle.
  void Shift(int line);
  // The handle (0..7) at a cell, else -1.
  static int HandleAt(int column, int row);

  int32_t lastLine = -1;
  int32_t cells[16] = {};
};
