// Message boxes through SDL, for runs with a window.
#pragma once

struct SDL_Window;

// Routes HostMessageBox to SDL's own X11 box. SDL's box, asked without a
// parent on an X display, first tries a Wayland helper program (a fork and
// an exec along the whole PATH for every box); so a box always gets an X11
// window as its parent: the game's window, else a hidden one made for it.
// Where no X display can show it, it is printed to standard error with its
// default answer.
void HostSdlInstallDialogs();

// The game's window, which boxes belong to from now on (null: none).
void HostSdlSetDialogParent(SDL_Window* window);

// Where a box goes: over the game's X11 window, over a hidden X11 window of
// its own, or to standard error.
enum EHostSdlBoxRoute { kSdlBoxOverWindow, kSdlBoxOverHidden, kSdlBoxStderr };
// haveX11Window: the game has a window on an X server. display: $DISPLAY.
EHostSdlBoxRoute HostSdlBoxRoute(bool haveX11Window, const char* display);
