// Which SDL renderer a window gets. Where OpenGL would be drawn by the
// processor (no graphics device, or an X server that cannot hand one out,
// as under Xvfb), SDL's own software renderer drawing straight into the
// window's shared-memory picture costs a fraction of the time and memory of
// a software OpenGL: no rasteriser is loaded and no frame passes through
// two renderers.
#pragma once

#include <SDL.h>

// What decides it, gathered from the machine (tests fill it themselves).
struct HostGlFacts {
  bool forcedSoftware = false;  // LIBGL_ALWAYS_SOFTWARE asks for it
  bool x11 = false;             // the window lives on an X server
  bool serverDirect = false;    // that server offers DRI3, DRI2 or NV-GLX
  bool deviceNode = false;      // a GPU render node exists (/dev/dri/renderD*, /dev/nvidiactl)
};

bool HostGlIsSoftware(const HostGlFacts& facts);

// How a window's pictures are drawn. renderHint and framebufferHint are
// what the user set (null when unset). The software way, picked by the user
// ("software") or by us, draws the pictures with the processor straight
// into the window's own picture and sends only what changed: no renderer
// draws the whole window again at every present. Its picture is the
// window's own shared image, not a framebuffer made through a second,
// accelerated renderer, which would cost a second copy of every frame and
// that renderer's memory and threads; a framebuffer choice of the user's
// stands.
struct HostRenderHints {
  bool software = false;          // the software way, no renderer
  bool plainFramebuffer = false;  // set the framebuffer acceleration off
};
HostRenderHints HostChooseRenderHints(const char* renderHint, const char* framebufferHint, bool softwareGl);
HostGlFacts HostSdlGlFacts(SDL_Window* window);

// The window's renderer: the accelerated one, or an SDL_RENDER_DRIVER set
// by the user. Null with *software set when the window takes the software
// way (OpenGL would be software, the user picks "software", or no renderer
// but SDL's software one can be made); null alone when nothing works.
SDL_Renderer* HostSdlCreateRenderer(SDL_Window* window, bool* software);
