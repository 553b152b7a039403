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

// The hints a window's renderer is made with. renderHint and
// framebufferHint are what the user set (null when unset). The software
// renderer, picked by the user or by us, always draws straight into the
// window's own picture: a window framebuffer made through a second,
// accelerated renderer would cost it a second copy of every frame and that
// renderer's memory and threads. A framebuffer choice of the user's stands.
struct HostRenderHints {
  const char* renderDriver = nullptr;  // set it to this when not null
  bool plainFramebuffer = false;       // set the framebuffer acceleration off
};
HostRenderHints HostChooseRenderHints(const char* renderHint, const char* framebufferHint, bool softwareGl);
HostGlFacts HostSdlGlFacts(SDL_Window* window);

// The window's renderer: SDL's software renderer (on the window's own
// framebuffer) when OpenGL would be software, else the accelerated one; an
// SDL_RENDER_DRIVER set by the user wins. Null when none can be made.
SDL_Renderer* HostSdlCreateRenderer(SDL_Window* window);
