// What a free button does on the two screens of the story, the message
// screen and the choice screen, by the index its part code decodes to:
// 0 to 4 open the system menu, the configuration, the backlog, the save and
// the load screen; 5 turns the automatic reading on or off; 6 starts the
// skip; 7 hides the window, each screen by its own steps.
#pragma once

class CGameCallBack;

// The screen index 0 to 4 opens, else -1.
int FreeButtonScreen(int index);

// Index 5 or 6 done on the game; false for any other index.
bool FreeButtonSwitch(CGameCallBack* game, int index);
