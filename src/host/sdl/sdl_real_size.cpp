/*
 * Goes past SDL to the X server to read a window's true size, or to place and size the window
 * directly. Both calls get their Xlib handles from X11Of and return false without X11.
 */
#include "host/sdl/sdl_real_size.h"

#include <SDL_syswm.h>

namespace {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(ZAV_HAVE_X11)
bool X11Of(SDL_Window* window, Display** display, Window* xwindow) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo checks this version and fails when it is not filled in.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
    return false;
  *display = info.info.x11.display;
  *xwindow = info.info.x11.window;
  return true;
}
#endif

}  // namespace

bool HostSdlRealWindowSize(SDL_Window* window, int* width, int* height) {
  SDL_GetWindowSize(window, width, height);
#if defined(SDL_VIDEO_DRIVER_X11) && defined(ZAV_HAVE_X11)
  Display* display = nullptr;
  Window xwindow = 0;
  if (!X11Of(window, &display, &xwindow)) return false;
  // Carries out requests still buffered, so that the attributes include a resize just asked for.
  XSync(display, False);
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, xwindow, &a)) return false;
  *width = a.width;
  *height = a.height;
  return true;
#else
  return false;
#endif
}

bool HostSdlForceWindowRect(SDL_Window* window, int x, int y, int width, int height) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(ZAV_HAVE_X11)
  Display* display = nullptr;
  Window xwindow = 0;
  // X answers a zero size with an error, and a negative one would turn huge in the unsigned cast.
  if (!X11Of(window, &display, &xwindow) || width <= 0 || height <= 0) return false;
  XMoveResizeWindow(display, xwindow, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(display, False);
  return true;
#else
  (void)window, (void)x, (void)y, (void)width, (void)height;
  return false;
#endif
}
