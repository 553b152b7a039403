/*
 * Shows message boxes through SDL with an X11 window as parent, or prints them to standard error.
 * Installing hands SdlMessageBox to the host's dialog layer; each box then picks its route from
 * g_parent and DISPLAY, and a route that fails ends in PrintBox with the default answer. The
 * parent window is only borrowed, so it must be replaced or set to null before it is destroyed.
 */
#include "host/sdl/sdl_dialog.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/host_dialog.h"

namespace {

SDL_Window* g_parent = nullptr;

bool IsX11(SDL_Window* window) {
  if (!window) return false;
  SDL_SysWMinfo info;
  // SDL reads the version from the struct, so it must be filled in before the query.
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

int PrintBox(const char* caption, const char* text, int answer) {
  std::fprintf(stderr, "[%s] %s\n", caption, text);
  return answer;
}

int SdlMessageBox(const char* caption, const char* text, EHostBoxKind kind) {
  // The answer when nobody can choose: No for a yes/no box, otherwise OK.
  const int fallback = kind == kHostBoxYesNo ? kHostIdNo : kHostIdOk;
  const EHostSdlBoxRoute route = HostSdlBoxRoute(IsX11(g_parent), std::getenv("DISPLAY"));
  if (route == kSdlBoxStderr) return PrintBox(caption, text, fallback);
  SDL_Window* parent = g_parent;
  bool video = false;
  if (route == kSdlBoxOverHidden) {
    // X11 is asked for by name: a box must not open a Wayland connection.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
      const char* was = SDL_GetHint(SDL_HINT_VIDEODRIVER);
      // Copied because setting the hint frees the string that was points to.
      const std::string kept = was ? was : "";
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
      video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
      SDL_SetHint(SDL_HINT_VIDEODRIVER, was ? kept.c_str() : nullptr);
    } else {
      // SDL counts subsystem starts, so this one only balances the quit below and leaves the
      // caller's video running.
      video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    parent = video ? SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN) : nullptr;
    // Video that was already running may use another driver, so the new window is tested too.
    if (!IsX11(parent)) {
      if (parent) SDL_DestroyWindow(parent);
      if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return PrintBox(caption, text, fallback);
    }
  }
  SDL_MessageBoxButtonData yes_no[2] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kHostIdYes, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kHostIdNo, "No"},
  };
  SDL_MessageBoxButtonData ok[1] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kHostIdOk, "OK"},
  };
  SDL_MessageBoxData data{};
  data.flags = SDL_MESSAGEBOX_WARNING;
  data.window = parent;
  data.title = caption;
  data.message = text;
  data.numbuttons = kind == kHostBoxYesNo ? 2 : 1;
  data.buttons = kind == kHostBoxYesNo ? yes_no : ok;
  int pressed = fallback;
  const bool shown = SDL_ShowMessageBox(&data, &pressed) == 0;
  if (route == kSdlBoxOverHidden) {
    SDL_DestroyWindow(parent);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  if (!shown) return PrintBox(caption, text, fallback);
  // SDL reports -1 when the box is closed without a button.
  return pressed < 0 ? fallback : pressed;
}

}  // namespace

EHostSdlBoxRoute HostSdlBoxRoute(bool haveX11Window, const char* display) {
  if (haveX11Window) return kSdlBoxOverWindow;
  if (display && *display) return kSdlBoxOverHidden;
  return kSdlBoxStderr;
}

void HostSdlSetDialogParent(SDL_Window* window) { g_parent = window; }

void HostSdlInstallDialogs() { HostSetMessageBoxBackend(SdlMessageBox); }
