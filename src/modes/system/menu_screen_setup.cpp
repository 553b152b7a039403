/*
 * Fills a menu screen's own fields from its settings list, through the references in
 * MenuScreenFields, and picks what the menu's opening draws at each frame. ReadMenuScreenStart has
 * to come before TakeMenuCounts, which reads the setup object made there.
 */
#include "modes/system/menu_screen_setup.h"

#include <algorithm>

#include "base/graphics/screen_buffer.h"
#include "core/common_general.h"
#include "core/game_call_back.h"
#include "parts/buttons/menu_button_panel.h"
#include "parts/buttons/menu_button_setup.h"

void ReadMenuScreenStart(CCommonGeneral& screen, const char* list, int frameLimit, int* miniGameFlag,
                         int* mustAllPrint, const MenuScreenFields& fields) {
  screen.LoadSetup(list, 512);
  screen.GetValueInt(&fields.basicCount, "basicButtonNumber");
  fields.basicCount = std::max(fields.basicCount, 0);
  fields.setup = std::make_unique<CMenuButtonSetup>(screen.SetupList(), fields.basicCount);
  screen.ReadBackScriptSetup();
  screen.ReadMustAllPrintFlag();
  screen.GetValueInt(miniGameFlag, "miniGameFlag");
  if (*miniGameFlag) *mustAllPrint = 1;
  screen.GetValueInt(&fields.openWait, "menuStartWaitTime");
  screen.GetValueInt(&fields.openTime, "menuStartEffectTime");
  // Neither count can be negative, and with a limit of 1 << 24 their sum still fits an int.
  fields.openWait = std::clamp(fields.openWait, 0, frameLimit);
  fields.openTime = std::clamp(fields.openTime, 0, frameLimit);
  screen.GetValueInt(&fields.openType, "menuStartEffectType");
  screen.GetValueInt(&fields.openDeltaX, "menuStartDeltaX");
  screen.GetValueInt(&fields.openDeltaY, "menuStartDeltaY");
}

void TakeMenuCounts(CGameCallBack* game, const MenuScreenFields& fields) {
  fields.basicCount = fields.setup->basicCount;
  fields.extCount = fields.setup->extCount;
  fields.extModeCount = fields.setup->extModeCount;
  // With no extra modes, checkVar and returnVar keep what they held.
  if (fields.extModeCount > 0) {
    if (fields.setup->checkVarName) fields.checkVar = game->GetVarNumber(fields.setup->checkVarName);
    if (fields.setup->returnVarName) fields.returnVar = game->GetVarNumber(fields.setup->returnVarName);
  }
}

bool PrintMenuOpening(CMenuButtonPanel& panel, int count, int wait, int time, int type, int deltaX, int deltaY) {
  if (count < wait) return false;
  // With wait 10 and time 20, frames 10 to 29 draw steps 0 to 19 and frame 30 returns true; a time
  // of 0 skips the effect.
  if (count - wait < time) {
    SetFullRedraw();
    panel.PrintAnime(count - wait, time, type, deltaX, deltaY);
    return false;
  }
  return true;
}
