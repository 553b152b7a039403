// The boot screen (mode 1): the first mode the game makes current. It fills
// the screen with one colour, may raise one game variable to a minimum, may
// check once that movies can be played, and hands over to the next mode (the
// logo screen by default), or with the start-up jump starts the story
// script at once.
#pragma once

#include "core/common_general.h"

class CCommonNothing : public CCommonGeneral {
 public:
  static constexpr int kMode = 1;
  static constexpr int kCodecErrorMode = 32;

  explicit CCommonNothing(CGameCallBack* game);

  int Calcu() override;
  int Print() override;
  int Init() override;

  int fillColor[3] = {255, 255, 255};
  int nextMode = 2;
  int codecCheckFlag = 0;
  int codecLevel = -1;  // -1 until checked
  int codecLimit = 4;
  int startupJumpScriptFlag = 0;
};
