#include "host/sdl/sdl_render_choice.h"

#include <SDL_syswm.h>
#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

bool HostGlIsSoftware(const HostGlFacts& facts) {
  if (facts.forcedSoftware) return true;
  // Without a device node there is nothing to draw with but the processor;
  // an X server without direct rendering gives a software context as well.
  if (!facts.deviceNode) return true;
  return facts.x11 && !facts.serverDirect;
}

namespace {

bool HasDeviceNode() {
  if (access("/dev/nvidiactl", F_OK) == 0) return true;
  DIR* dir = opendir("/dev/dri");
  if (!dir) return false;
  bool found = false;
  while (const dirent* e = readdir(dir))
    if (std::strncmp(e->d_name, "renderD", 7) == 0) found = true;
  closedir(dir);
  return found;
}

}  // namespace

HostGlFacts HostSdlGlFacts(SDL_Window* window) {
  HostGlFacts f;
  const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  f.forcedSoftware = forced && *forced && std::strcmp(forced, "0") != 0 && std::strcmp(forced, "false") != 0;
  f.deviceNode = HasDeviceNode();
#if defined(SDL_VIDEO_DRIVER_X11) && defined(ZAV_HAVE_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display) {
    f.x11 = true;
    int op = 0, ev = 0, err = 0;
    for (const char* name : {"DRI3", "DRI2", "NV-GLX"})
      if (XQueryExtension(info.info.x11.display, name, &op, &ev, &err)) f.serverDirect = true;
  }
#else
  (void)window;
#endif
  return f;
}

HostRenderHints HostChooseRenderHints(const char* renderHint, const char* framebufferHint, bool softwareGl) {
  HostRenderHints h;
  const bool chosen = renderHint && *renderHint;
  h.software = chosen ? SDL_strcasecmp(renderHint, "software") == 0 : softwareGl;
  h.plainFramebuffer = h.software && !(framebufferHint && *framebufferHint);
  return h;
}

namespace {

// The window's own picture, made without a second renderer unless the user
// said otherwise; before it exists.
void PlainFramebuffer() {
  if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

SDL_Renderer* HostSdlCreateRenderer(SDL_Window* window, bool* software) {
  *software = false;
  const char* render = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool chosen = render && *render;
  // The machine is looked at only when the user left the choice to us.
  const HostRenderHints h =
      HostChooseRenderHints(render, SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION),
                            !chosen && HostGlIsSoftware(HostSdlGlFacts(window)));
  if (h.plainFramebuffer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (h.software) {
    *software = true;
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0);
  SDL_RendererInfo info;
  if (r && SDL_GetRendererInfo(r, &info) == 0 && SDL_strcasecmp(info.name, "software") == 0) {
    // SDL fell back to its own software renderer: the software way does
    // that work and sends only what changed.
    SDL_DestroyRenderer(r);
    r = nullptr;
  }
  if (!r) {
    PlainFramebuffer();
    *software = true;
  }
  return r;
}
