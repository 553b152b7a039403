// Services of the game object that the title, the system menu and the
// configuration screen use: the layer switch of the title, the start count,
// the sub-screen opening, the backlog table and the extended modes' check
// variables.
#include <algorithm>

#include "base/graphics/screen_buffer.h"
#include "core/common_general.h"
#include "core/game_call_back.h"
#include "effects/effect_control.h"
#include "saves/common_system_file.h"

void CGameCallBack::SetLayerOffBits(uint32_t mask) {
  script_.hiddenLayerMask = mask;
  if (!effectControl_) return;
  for (int i = 0; i < std::min(setup_.LayerCount(), kLayerMax); ++i) effectControl_->layerShown[i] = (mask >> i & 1u) ? 0 : 1;
}

int CGameCallBack::GetStartCount() const { return systemFile_ ? systemFile_->startCount : 0; }

void CGameCallBack::SetStartCount(int count) {
  if (systemFile_) systemFile_->startCount = count;
}

int CGameCallBack::OpenSubScreen(int target, int opener) {
  SnapshotState();
  SetSaveModeNumber(opener);
  for (int mode : {5, 6, 12, 13}) SetModeParam(mode, opener);
  if (CCommonGeneral* own = ModeObject(opener)) own->CreateExitScreen();
  SetFullRedraw();
  if (target == 13 && opener == 10 && IsSceneReplay()) systemMenuReplayRequest_ = 1;
  return target;
}

int CGameCallBack::BacklogAllowedFrom(int mode) const {
  if (mode == 9 || mode == 10) return 1;
  return mode >= 0 && mode < 256 ? backlogAllowed_[mode] : 0;
}

int CGameCallBack::ExpModeCheckVar(int mode) const {
  if (mode <= 0 || mode >= 256) return -1;
  for (int listed : setup_.expModeCheckByVarMode)
    if (listed == mode) return expModeCheck_[mode];
  return -1;
}

void CGameCallBack::PrintMovieAndScreen() {
  CopyScreenToSurface();
  PresentToWindow();
}
