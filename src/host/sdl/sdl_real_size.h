// The size a window really has on its display server. SDL takes the size it
// asked for as granted; an X server without a window manager leaves a
// full-screen window at its old size, and SDL then draws a picture of the
// size it asked for into a window that cannot show it.
#pragma once

#include <SDL.h>

// The window's size as the server has it; false when it cannot be asked
// (not an X11 window), and the sizes are then SDL's.
bool HostSdlRealWindowSize(SDL_Window* window, int* width, int* height);
// Asks the server itself to give the window this place and size, and waits
// until it has answered. False when it cannot be asked.
bool HostSdlForceWindowRect(SDL_Window* window, int x, int y, int width, int height);
