#include "core/game.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/picture_load.h"
#include "core/common_general.h"
#include "parts/buttons/button_setup.h"

CGame* g_pGame = nullptr;

void CGame::PostCreate() {
  // Debug mode: the frame's debug texts and the variable overlay, and a box
  // for every picture that fails to load.
  if (IsDebug()) {
    SetDebugDisplays(1);
    SetDwqLoadErrorSwitch(1);
  }
  CreateAllModeClass();
  if (setup_.startMessageFlag) PaintOnWindow(setup_.startMessage.c_str());
}

int CGame::IsDebug() { return CGameCallBack::IsDebug(); }

void CGame::CopyExpansionOptions() {
  // The system menu's options past its nine standard ones, from its own
  // list: the mode or command each opens and the first key of its button
  // ("menu1button%dAccelKey1"), which the short-cut keys answer to.
  delete[] expOptionMode_;
  delete[] expOptionCommand_;
  delete[] expOptionKey_;
  expOptionMode_ = expOptionCommand_ = expOptionKey_ = nullptr;
  expOptionCount_ = 0;
  const CCommonGeneral* menu = ModeObject(kSystemMenuMode);
  if (!menu) return;
  int count = kStandardOptions;
  menu->GetValueInt(&count, "optionNumber");
  if (count <= kStandardOptions) return;
  count = std::min(count, kMaxOptions);
  expOptionMode_ = new int[count]();
  expOptionCommand_ = new int[count]();
  expOptionKey_ = new int[count];
  std::fill(expOptionKey_, expOptionKey_ + count, -1);
  char key[48];
  for (int i = kStandardOptions; i < count; ++i) {
    std::snprintf(key, sizeof(key), "expOptionMode%d", i + 1);
    menu->GetValueInt(&expOptionMode_[i], key);
    std::snprintf(key, sizeof(key), "expOptionCommand%d", i + 1);
    menu->GetValueInt(&expOptionCommand_[i], key);
    std::snprintf(key, sizeof(key), "menu1button%dAccelKey1", i + 1);
    const char* value = nullptr;
    if (menu->GetValueString(&value, key)) expOptionKey_[i] = ParseAccelKey(value);
  }
  expOptionCount_ = count;
}
