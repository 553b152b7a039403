// The crossing puzzle (type 3): an 8 x 8 grid of cells showing picture A
// or B; a click flips a cell and its four neighbours, and one picture alone
// clears it.
#pragma once

#include "modes/minigame/mini_game_base.h"

class CMiniGameCross : public CMiniGameBase {
 public:
  using CMiniGameBase::CMiniGameBase;
  int Init() override;
  int Calcu() override;
  int Print() override;

  // The cell and its neighbours on the board change between 0 and 1.
  void Flip(int column, int row);

  int32_t lastColumn = -1;
  int32_t lastRow = -1;
  int32_t cells[64] = {};
};
