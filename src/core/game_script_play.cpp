// The start of play: a new game and the play-state reset clear the play
// variables and the layers and start the control script from its first
// word, which the frame's script loop then runs.
#include <algorithm>

#include "base/input/select_log.h"
#include "core/common_general.h"
#include "core/game_call_back.h"
#include "core/game_lists.h"
#include "effects/effect_control.h"

namespace {

// Play variables: 100..199 and 300..999 (0..99 and the system variables
// 200..299 are left alone).
template <typename F>
void ForPlayVariables(F f) {
  for (int k = 100; k < 200; ++k) f(k);
  for (int k = 300; k < 1000; ++k) f(k);
}

}  // namespace

void CGameCallBack::StartControlScript() {
  // The choice walker starts its next walk with the story.
  if (selectLog_) selectLog_->answered = 0;
  // Only the position and the gosubs: the control script stays loaded.
  if (CScriptInterpreter* control = Interpreter(0)) {
    control->pc = 0;
    control->gosubDepth = 0;
  }
  if (CScriptInterpreter* exec = Interpreter(1)) exec->pc = 0;
  scriptLevel_ = 0;
}

void CGameCallBack::NewGame(int variable, int value) {
  ForPlayVariables([this](int k) { vars_[k] = 0; });
  SetStoryStartFlag(1);
  if (variable != -1) SetVar(variable, value);
  messageWindowShown_ = 0;
  link1_ = link2_ = 0;
  if (effectControl_) effectControl_->ResetAllLayers();
  std::fill(std::begin(sceneSkip_), std::end(sceneSkip_), 0);
  // Nothing of the story before is shown any more.
  skipFilmAvailable_ = 0;
  sceneReplay_ = 0;
  OnResetPlayState(0, 0);
  for (int mode = 1; mode < kModeCount; ++mode)
    if (CCommonGeneral* m = ModeObject(mode)) m->NewGame();
  StartControlScript();
  scriptRunFlag_ = 1;
  AdjustSkipFrame(-1);
}

int CGameCallBack::ResetPlayState(int /*ignored*/, int flag, int variable, int value) {
  ForPlayVariables([this](int k) {
    int v = 0;
    if (setup_.varInitFlag && lists_) lists_->VarInitValue(k, &v);
    vars_[k] = v;
  });
  if (variable != -1) SetVar(variable, value);
  messageWindowShown_ = 0;
  SetBackScriptFlag(0);
  SetSystemParam(6, 0);
  if (effectControl_)
    for (int i = 0; i < std::min(setup_.LayerCount(), kLayerMax); ++i) effectControl_->layerShown[i] = 1;
  script_.hiddenLayerMask = 0;
  SetOptionOff(flag);
  link1_ = link2_ = 0;
  if (effectControl_) effectControl_->ResetAllLayers();
  std::fill(std::begin(sceneSkip_), std::end(sceneSkip_), 0);
  skipFilmAvailable_ = 0;
  sceneReplay_ = 0;
  script_.renameLayerMask = 0;
  std::fill(std::begin(script_.layerVariable), std::end(script_.layerVariable), 0);
  OnResetPlayState(0, 0);
  for (int mode = 1; mode < kModeCount; ++mode)
    if (CCommonGeneral* m = ModeObject(mode)) m->NewGame();
  StartControlScript();
  if (flag) StopBGM(-1);
  AdjustSkipFrame(-1);
  SetScriptRunFlag(1);
  return -1;
}
