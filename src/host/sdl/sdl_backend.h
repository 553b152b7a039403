// The SDL backend: a real window, SDL's events and renderer, SDL message
// boxes, and the real clock.
#pragma once

#include <string>

// Installs it (call once at start-up, before anything else runs).
void HostUseSdl();

// True when SDL finds a display a window can be shown on. SDL falls back to
// drivers that draw nowhere ("offscreen", "dummy") when no display is
// reachable; those, and a driver that cannot start, count as none, with the
// reason in why. A usable display is left open for the window.
bool HostSdlDisplayUsable(std::string* why);
