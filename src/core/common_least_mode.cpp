#include "core/common_least_mode.h"

#include "core/mode_names.h"

CCommonLeastMode::CCommonLeastMode(CGameCallBack* game, int mode, const char* list) : CCommonGeneral(game), list_(list) {
  modeNumber_ = mode;
  g_currentModeNumber = mode;
  LoadSetup(list, 512);
  ReadEnterExitVoiceSetup();
  ReadFadeSetup();
  ReadBGMSetup();
  ReadBackScriptSetup();
  ReadMustAllPrintFlag();
}

int CCommonLeastMode::Init() { return 0; }

int CCommonLeastMode::Calcu() {
  const int opener = GetParam();
  if (opener >= 1 && opener < kModeCount && opener != modeNumber_) return ChangeMode(opener);
  return -1;
}

int CCommonLeastMode::Print() { return 0; }
