// What the title and the extras menu set up alike from their lists: the
// menu buttons' setup with its counts and variables, and the menu's opening,
// which they also draw alike.
#pragma once

#include <memory>

class CCommonGeneral;
class CGameCallBack;
class CMenuButtonPanel;
class CMenuButtonSetup;

// The screen's own fields the steps below fill.
struct MenuScreenFields {
  int& basicCount;
  int& extCount;
  int& extModeCount;
  int& checkVar;
  int& returnVar;
  std::unique_ptr<CMenuButtonSetup>& setup;
  // The opening: frames waited, frames of the effect, its type and shift.
  int& openWait;
  int& openTime;
  int& openType;
  int& openDeltaX;
  int& openDeltaY;
};

// Reads, in this order, the list (512 entries), the basic button count (0 at
// the least) and the menu buttons' setup, the back script, the must-print
// switch, the mini-game switch (it makes the screen print whole) and the
// opening, whose two frame counts are held to 0..frameLimit.
void ReadMenuScreenStart(CCommonGeneral& screen, const char* list, int frameLimit, int* miniGameFlag,
                         int* mustAllPrint, const MenuScreenFields& fields);

// The counts the setup settled, and the variables it names for the extra
// modes when there are any.
void TakeMenuCounts(CGameCallBack* game, const MenuScreenFields& fields);

// The menu at opening frame `count`: nothing during the first `wait` frames,
// the opening effect (the screen drawn whole) for the next `time`; false
// then. True once it has opened: the caller draws the panel.
bool PrintMenuOpening(CMenuButtonPanel& panel, int count, int wait, int time, int type, int deltaX, int deltaY);
