// The colouring game (type 2): the left button brushes picture A over
// picture B, the right button brushes picture B back. It is never cleared;
// the player leaves through the screen's exit button.
#pragma once

#include "modes/minigame/mini_game_base.h"

class CMiniGameNurie : public CMiniGameBase {
 public:
  // Builds the brush (random draws, row by row).
  CMiniGameNurie(CAllMiniGame* owner, int paramCount, const MiniGameParam* params);
  ~CMiniGameNurie() override;
  void End() override;
  int Init() override;
  int Calcu() override;
  int Print() override;

  static constexpr int kBrush = 64;
  // The brush square centred on (x, y), painted from the source picture into
  // the canvas; false when it lies off the screen.
  bool Stroke(CPicture* source, int x, int y);

  int32_t stroke = 0;
  int32_t strokeX = 0, strokeY = 0, strokeW = 0, strokeH = 0;
  int32_t brushW = kBrush, brushH = kBrush;
  int32_t lastX = -1, lastY = -1;
  uint8_t* brush = nullptr;  // kBrush x kBrush weights, row-major
  int32_t started = 0;
};
