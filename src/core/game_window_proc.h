// What the window system does with a message that the program does not
// handle itself: a close request destroys the window (WM_DESTROY follows);
// everything else is dropped.
#pragma once

#include <cstdint>

class CHostWindow;

intptr_t DefWindowProc(CHostWindow* window, uint32_t message, uintptr_t wParam, intptr_t lParam);
