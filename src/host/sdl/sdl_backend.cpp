#include "host/sdl/sdl_backend.h"

#include <SDL.h>

#include <cstring>

#include "host/host_backend.h"
#include "host/sdl/sdl_dialog.h"
#include "host/sdl/sdl_movie.h"
#include "host/sdl/sdl_sound.h"
#include "host/sdl/sdl_window.h"

namespace {

CHostWindow* CreateSdlWindow() { return new CSdlWindow(); }
CHostSoundDevice* CreateSdlSound() { return CSdlSoundDevice::Open(); }

void SdlDesktop(HostPixelFormat* format, HostRect* rect) {
  // Every frame goes to a 32-bit texture: the desktop counts as 32 bits.
  if (format) *format = HostPixelFormat();
  if (!rect) return;
  *rect = HostRect{0, 0, 0, 0};
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  *rect = HostSdlDesktopRect();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

void HostUseSdl() {
  // Closing the window is the game's decision (it sees WM_CLOSE); SDL's quit
  // event then only comes from an interrupt and is handled as a close.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  HostSdlInstallDialogs();
  HostBackend b;
  b.name = "sdl";
  b.createWindow = CreateSdlWindow;
  b.ticks = HostRealTicks;
  b.sleep = HostRealSleep;
  b.localTime = HostRealLocalTime;
  b.utcTime = HostRealUtcTime;
  b.desktop = SdlDesktop;
  b.createSoundDevice = CreateSdlSound;
  b.createMovie = HostCreateFfmpegMovie;
  HostInstallBackend(b);
}

bool HostSdlDisplayUsable(std::string* why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (why) *why = SDL_GetError();
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const int displays = SDL_GetNumVideoDisplays();
  bool ok = driver && displays > 0;
  if (ok && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    ok = false;
    if (why) *why = std::string("only the video driver \"") + driver + "\", which shows nothing";
  } else if (!ok && why) {
    *why = displays < 0 ? SDL_GetError() : "no screen attached";
  }
  // A usable display stays open for the window, which would otherwise
  // connect to it a second time (some 15 ms before the first picture).
  if (!ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ok;
}
