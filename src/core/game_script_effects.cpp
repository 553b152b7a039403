// The game's doors to the effect layers, as the story screen, the back
// script and the transitions of the script use them.
#include "core/game_call_back.h"
#include "effects/effect_control.h"

void CGameCallBack::EffectCalcu() {
  if (effectControl_) effectControl_->Calcu();
}

void CGameCallBack::EffectCountUp(int frames) {
  if (effectControl_) effectControl_->CountUp(frames);
}

void CGameCallBack::EffectSkipAll() {
  if (!effectControl_) return;
  effectControl_->SkipAll();
  effectControl_->CheckEnd();
}

// The layer-off mask applies to story play only: while a mode's back script
// runs, hidden layers are drawn too.
void CGameCallBack::EffectPrint(int part) {
  if (!effectControl_) return;
  const int only_shown = IsBackScriptActive() ? 0 : 1;
  if (part == 0) {
    effectControl_->CheckRedraw();
    effectControl_->Print(0, only_shown);
  } else {
    effectControl_->Print(1, only_shown);
    effectControl_->CheckEnd();
  }
}

bool CGameCallBack::EffectLayersChanged() {
  return effectControl_ && effectControl_->LayersChanged(IsBackScriptActive() ? 0 : 1);
}

void CGameCallBack::EffectKeepLayers() {
  if (effectControl_) effectControl_->CheckEnd();
}

void CGameCallBack::EffectPrintLayers(int first, int last) {
  if (!effectControl_) return;
  effectControl_->PrintLayers(first, last);
  if (last == 15) effectControl_->CheckEnd();
}

void CGameCallBack::PrintWindowWipe(int progress) { PrintWipe(progress, windowWipeTime_, windowWipeNumber_); }

void CGameCallBack::PrintWipe(int progress, int total, int wipe) {
  PrintWipeBetween(screenPictures_[2], screenPictures_[3], progress, total, wipe);
}

void CGameCallBack::PrintWipeBetween(CPicture* from, CPicture* to, int progress, int total, int wipe) {
  if (effectControl_) effectControl_->SimpleWipe(wipe, from, to, progress, total);
}
