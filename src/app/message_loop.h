// The message loop of the main thread and the registered window procedure.
#pragma once

#include <cstdint>

class CGame;
class CHostWindow;
class CMainControl;

// The game object between the loop's start and its end, else null; the
// window procedure hands messages to it while it is set.
extern CGame* g_pWorkingGame;

// Creates the game's objects, then runs frames until WM_QUIT. 1 after
// WM_QUIT, 0 when the game refuses to start. exitStatus receives the quit
// message's status (0 after a close, 3 after a headless frame limit).
int MessageLoop(CGame* game, CMainControl* mainControl, int* exitStatus);

// The window procedure: everything goes to the game's handler unless the
// program is still starting up.
intptr_t MainWndProc(CHostWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam);
