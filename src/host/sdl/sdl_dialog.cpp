#include "host/sdl/sdl_dialog.h"

#include <SDL.h>

#include <cstdio>

#include "host/host_dialog.h"

namespace {

int SdlMessageBox(const char* caption, const char* text, EHostBoxKind kind) {
  const int fallback = kind == kHostBoxYesNo ? kHostIdNo : kHostIdOk;
  SDL_MessageBoxButtonData yes_no[2] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kHostIdYes, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kHostIdNo, "No"},
  };
  SDL_MessageBoxButtonData ok[1] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kHostIdOk, "OK"},
  };
  SDL_MessageBoxData data{};
  data.flags = SDL_MESSAGEBOX_WARNING;
  data.title = caption;
  data.message = text;
  data.numbuttons = kind == kHostBoxYesNo ? 2 : 1;
  data.buttons = kind == kHostBoxYesNo ? yes_no : ok;
  int pressed = fallback;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) {
    std::fprintf(stderr, "[%s] %s\n", caption, text);
    return fallback;
  }
  return pressed < 0 ? fallback : pressed;
}

}  // namespace

void HostSdlInstallDialogs() { HostSetMessageBoxBackend(SdlMessageBox); }
