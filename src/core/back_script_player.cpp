/*
 * Runs a background script a stretch at a time and draws the effect layers or the transition it
 * asks for. Load and Step run the interpreter until it stops, SetWait and StartTransition set the
 * counter to wait on, and Calcu moves that counter on. Print draws from the state Calcu leaves,
 * including the size of the last step, so a frame is calculated before it is drawn.
 */
#include "core/back_script_player.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/screen_buffer.h"
#include "base/lists/name_list.h"
#include "core/game_call_back.h"
#include "core/script_codes.h"
#include "host/host_dialog.h"
#include "host/sjis.h"

CBackScriptPlayer::CBackScriptPlayer(CGameCallBack* g) : game(g), interpreter(g, kWords) {
  scriptNames = game->GetScriptNameList();
  screen[0] = game->GetScreenPicture(0);
  screen[1] = game->GetScreenPicture(1);
}

namespace {

// Script k is word k of the list; names match without regard to ASCII case.
int FindScript(const CNameList* list, const char* name) {
  if (!list || !name) return -1;
  for (int k = 0; k < list->Count(); ++k)
    if (SjisCompareNoCase(list->GetName(k), name) == 0) return k;
  return -1;
}

}  // namespace

int CBackScriptPlayer::Load(const char* name) {
  const int index = FindScript(scriptNames, name);
  if (index < 0) {
    HostMessageBox("LOAD BACK SCRIPT ERROR", name ? name : "");
    return 0;
  }
  if (index != scriptNumber) {
    char path[300];
    std::snprintf(path, sizeof(path), "spt\\%s.spt", scriptNames->GetName(index));
    // A failed load keeps nothing: the next load of the name reads it
    // again, and the failure is no start.
    if (!interpreter.LoadScript(path)) {
      scriptNumber = -1;
      return 0;
    }
    scriptNumber = index;
  }
  Restart();
  // A script that reaches its end at once gets one more run from the top. The result of that run
  // is ignored, so a script without any wait cannot hold Load in a loop.
  if (RunOnce() == static_cast<int>(script::kEndLevel)) {
    Restart();
    RunOnce();
  }
  Calcu();
  return 1;
}

int CBackScriptPlayer::RunOnce() { return interpreter.Run(-1); }

int CBackScriptPlayer::Step(int loop) {
  const bool over = mode == kCountDown ? countdown <= 0 : countUp >= countLimit;
  if (over) {
    if (RunOnce() == static_cast<int>(script::kEndLevel)) {
      if (!loop) {
        Calcu();
        return 1;
      }
      Restart();
      RunOnce();
    }
  }
  Calcu();
  return 0;
}

void CBackScriptPlayer::Restart() {
  interpreter.pc = 0;
  interpreter.gosubDepth = 0;
  countdown = 0;
  // At its limit a transition counts as over, so together with countdown 0 the next Step runs the
  // script whichever mode is set.
  countUp = countLimit;
}

void CBackScriptPlayer::Print() {
  SetFullRedraw();
  if (mode == kCountDown) {
    game->EffectPrint(0);
    game->EffectPrint(1);
    game->EffectCountUp(lastStep);
  } else {
    game->PrintWindowWipe(countUp);
  }
}

bool CBackScriptPlayer::Changed() { return game->EffectLayersChanged() || mode != kCountDown; }

void CBackScriptPlayer::Keep() {
  if (mode != kCountDown) return;
  game->EffectKeepLayers();
  game->EffectCountUp(lastStep);
}

void CBackScriptPlayer::PrintPart(int a, int b) {
  SetFullRedraw();
  if (mode != kCountDown) return;
  game->EffectPrintLayers(a, b);
  // Only the part ending at layer 15 advances the layers' count, so a frame drawn in several parts
  // is counted once.
  if (b == 15) game->EffectCountUp(lastStep);
}

void CBackScriptPlayer::Calcu() {
  game->EffectCalcu();
  // A frame stands for at least one frame: a step of 0 would hold a wait
  // or a transition for ever.
  int step = 0;
  if (mode == kCountDown) {
    step = std::max(game->AdjustSkipFrame(std::max(countdown, 1)), 1);
    // With 2 frames left and a step of 3 the wait ends at 0, not below.
    countdown = std::max(countdown - step, 0);
  } else {
    step = std::max(game->AdjustSkipFrame(std::max(countLimit - countUp, 1)), 1);
    countUp = std::min(countUp + step, countLimit);
  }
  lastStep = step;
}

void CBackScriptPlayer::SetWait(int frames) {
  countdown = frames;
  mode = kCountDown;
  if (frames == 0) Print();
}

void CBackScriptPlayer::StartTransition(int wipe, int length) {
  transitionKind = wipe;
  mode = kCountUp;
  countUp = 0;
  // A negative length becomes 0, which countUp already equals, so the next Step finds the
  // transition over.
  countLimit = std::max(length, 0);
}
