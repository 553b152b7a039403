// The exchange puzzle (type 1): the 16 pieces of picture A scrambled over a
// 4 x 4 grid and put back one at a time through a single gap.
#pragma once

#include "modes/minigame/mini_game_base.h"

class CMiniGameChange : public CMiniGameBase {
 public:
  using CMiniGameBase::CMiniGameBase;
  int Init() override;
  int Calcu() override;
  int Print() override;

  int32_t hand = -1;     // the piece carried, -1 none
  int32_t cells[16] = {};  // a piece or -1 for the gap
};
