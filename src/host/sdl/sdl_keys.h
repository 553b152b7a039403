// SDL key events as virtual-key numbers.
#pragma once

#include <SDL.h>

// The virtual-key number of a key, 0 for keys the engine has no number for.
// Letters and digits follow the keyboard layout; other keys their position.
int HostSdlKeyToVk(const SDL_Keysym& key);
