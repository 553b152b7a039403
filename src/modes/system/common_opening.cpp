/*
 * Reads the next mode and the back script settings, lets the background drawing show the script,
 * and returns the next mode from Calcu as soon as the script has ended or a mouse button is
 * pressed.
 */
#include "modes/system/common_opening.h"

#include "base/input/mouse_status.h"
#include "core/game_call_back.h"
#include "core/mode_names.h"

CCommonOpening::CCommonOpening(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = kMode;
  g_currentModeNumber = kMode;
  LoadSetup("opening", 64);
  const char* next = nullptr;
  if (GetValueString(&next, "nextMode") && next) {
    const int n = ModeNameToNumber(next);
    if (n > 0) openingNextMode = n;
  }
  ReadBackScriptSetup();
  // The opening's script plays once unless its list says otherwise.
  backScriptLoop_ = 0;
  GetValueInt(&backScriptLoop_, "backScriptLoopFlag");
}

int CCommonOpening::Init() {
  game_->SetLayerOffBits(0);
  game_->RestoreFrameTime();
  return 0;
}

int CCommonOpening::Calcu() {
  // Without a mouse only the end of the script leaves the screen.
  const bool clicked = mouse_ && (mouse_->trig[kMouseLeft] || mouse_->trig[kMouseRight]);
  if (clicked || backScriptEnded_) return openingNextMode;
  return -1;
}

int CCommonOpening::Print() {
  PrintBackground();
  return 0;
}
