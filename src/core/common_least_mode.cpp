/*
 * Init arms one decision per entry, Calcu takes it, and ExitDone carries out the script restart
 * that Calcu requested through resumeScript_.
 */
#include "core/common_least_mode.h"

#include "core/game_call_back.h"
#include "core/mode_names.h"

CCommonLeastMode::CCommonLeastMode(CGameCallBack* game, int mode, const char* list) : CCommonGeneral(game), list_(list) {
  modeNumber_ = mode;
  g_currentModeNumber = mode;
  for (int k = 0; k < CountScriptModeNames(); ++k)
    if (GetScriptModeEntry(k).mode == mode) scriptScreen_ = true;
  // Must precede the Read calls, which take their values from this list.
  LoadSetup(list, 512);
  ReadEnterExitVoiceSetup();
  ReadFadeSetup();
  ReadBGMSetup();
  ReadBackScriptSetup();
  ReadMustAllPrintFlag();
}

int CCommonLeastMode::Init() {
  entered_ = true;
  resumeScript_ = false;
  return 0;
}

int CCommonLeastMode::Calcu() {
  const int opener = GetParam();
  // Zero, negative, too large or its own number all count as no opener.
  if (opener >= 1 && opener < kModeCount && opener != modeNumber_) return ChangeMode(opener);
  if (entered_ && scriptScreen_) {
    // The script that opened it goes on, as after a finished screen.
    resumeScript_ = true;
    MarkExitDone();
  }
  // Later frames then stay idle until Init arms it again.
  entered_ = false;
  return -1;
}

void CCommonLeastMode::ExitDone() {
  if (resumeScript_) game_->SetScriptRunFlag(1);
  resumeScript_ = false;
}

int CCommonLeastMode::Print() {
  PrintBackground();
  return 0;
}
