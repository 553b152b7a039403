/*
 * Reads the boot settings, then fills the screen with one colour until Calcu names the mode to go
 * to. The variable minimum is applied in the constructor, so it is in place before the first
 * Calcu. Calcu decides in the order start-up jump, codec check, next mode.
 */
#include "modes/story/common_nothing.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/screen_buffer.h"
#include "core/game_call_back.h"
#include "core/mode_names.h"
#include "host/host_dialog.h"

CCommonNothing::CCommonNothing(CGameCallBack* game) : CCommonGeneral(game) {
  modeNumber_ = kMode;
  g_currentModeNumber = kMode;
  LoadSetup("nothing", 64);
  GetValueRgb(fillColor, "fillColor");
  const char* next = nullptr;
  if (GetValueString(&next, "nextMode") && next) nextMode = ModeNameToNumber(next);
  GetValueInt(&codecCheckFlag, "codecCheckFlag");
  GetValueInt(&codecLimit, "codecLimit");
  GetValueInt(&startupJumpScriptFlag, "startupJumpScriptFlag");
  const char* limitVar = nullptr;
  int limitData = 1;
  GetValueInt(&limitData, "limitData1");
  if (GetValueString(&limitVar, "limitVar1") && limitVar) {
    const int var = game_->GetVarNumber(limitVar);
    // Only ever raises the variable: with a limit of 1, a stored 0 becomes 1 and a stored 5 stays.
    // A negative number means no variable and is skipped.
    if (var >= 0 && game_->GetVar(var) < limitData) {
      game_->SetVar(var, limitData);
      char line[64];
      std::snprintf(line, sizeof(line), "limitvar %d %d", var, limitData);
      HostDebugOutput(line);
    }
  }
}

int CCommonNothing::Init() { return 0; }

int CCommonNothing::Calcu() {
  // Comes first, so with the jump on neither the codec check nor nextMode is reached.
  if (startupJumpScriptFlag) {
    game_->SetSceneReplay(0);
    game_->ResetPlayState(0, 0, -1, 0);
    return -1;
  }
  // Holding Shift and Ctrl to pretend a weak codec needs a way to set the
  // game's cached level, which the game object does not offer.
  if (codecCheckFlag && codecLevel < 0) {
    codecLevel = game_->GetCodecCheckResult();
    // A level already stored is not compared again, so a later call goes on to nextMode.
    if (codecLevel < codecLimit) return kCodecErrorMode;
  }
  return nextMode;
}

int CCommonNothing::Print() {
  SetFullRedraw();
  if (!ScreenPixels) return 0;
  // The masks keep each channel to its own byte of 0xRRGGBB.
  const uint32_t color = (static_cast<uint32_t>(fillColor[0] & 255) << 16) |
                         (static_cast<uint32_t>(fillColor[1] & 255) << 8) | static_cast<uint32_t>(fillColor[2] & 255);
  std::fill(ScreenPixels, ScreenPixels + static_cast<size_t>(ScreenWidth) * ScreenHeight, color);
  return 0;
}
