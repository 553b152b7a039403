// The opening screen (mode 3): plays its back script and leaves for a fixed
// next mode when the script ends or the player clicks.
#pragma once

#include "core/common_general.h"

class CCommonOpening : public CCommonGeneral {
 public:
  static constexpr int kMode = 3;

  explicit CCommonOpening(CGameCallBack* game);

  int Calcu() override;
  int Print() override;
  int Init() override;

  int openingNextMode = 4;
};
