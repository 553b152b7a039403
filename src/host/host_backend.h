// The backend in use: a small table of functions that one bootstrap call
// fills (HostUseSdl in sdl/, HostUseHeadless in headless/). Everything else
// goes through it, so the engine never asks which backend it runs on. Until a
// bootstrap call is made the headless backend with its defaults is in use.
#pragma once

#include <time.h>

#include <cstdint>

#include "host/host_clock.h"
#include "host/host_display.h"

class CHostWindow;
class CHostSoundDevice;
class CHostMovie;

struct HostBackend {
  const char* name;
  CHostWindow* (*createWindow)();
  uint32_t (*ticks)();
  void (*sleep)(uint32_t ms);
  void (*localTime)(HostDateTime* out);
  void (*utcTime)(HostDateTime* out);
  void (*desktop)(HostPixelFormat* format, HostRect* rect);
  CHostSoundDevice* (*createSoundDevice)() = nullptr;  // null: no sound output
  CHostMovie* (*createMovie)() = nullptr;              // null: no movies
  // Drives a playing movie from the backend's clock (on: from now, off: no
  // more); null: every movie times itself on a thread of its own.
  void (*driveMovie)(CHostMovie* movie, bool on) = nullptr;
};

// Installs a backend (the table is copied). Call before anything else runs.
void HostInstallBackend(const HostBackend& backend);
const HostBackend& HostCurrentBackend();

// The real clock and calendar, for backends that use them.
uint32_t HostRealTicks();
void HostRealSleep(uint32_t ms);
void HostRealLocalTime(HostDateTime* out);
void HostRealUtcTime(HostDateTime* out);
// A broken-down calendar time and its milliseconds as a HostDateTime.
void HostFillDateTime(const struct tm& t, int millisecond, HostDateTime* out);
