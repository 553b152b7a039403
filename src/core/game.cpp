#include "core/game.h"

#include <cstdio>

#include "base/graphics/picture_load.h"
#include "core/common_general.h"

CGame* g_pGame = nullptr;

void CGame::PostCreate() {
  // The debug overlays are drawn by the frame; here only the switch that
  // makes missing pictures show their box.
  if (IsDebug()) SetDwqLoadErrorSwitch(1);
  CreateAllModeClass();
  // The start message is painted on the window, which is the window layer's
  // to draw; "startMessageFlag" and "startMessage" wait in the settings.
}

int CGame::IsDebug() {
  FILE* f = std::fopen("debug.txt", "rb");
  if (!f) return 0;
  std::fclose(f);
  return 1;
}

void CGame::CopyExpansionOptions() {
  // The system menu (mode 13) keeps the extra options; without its object
  // there are none.
  if (!ModeObject(13)) expOptionCount_ = 0;
}
