// The SDL backend: a real window, SDL's events and renderer, SDL message
// boxes, and the real clock.
#pragma once

// Installs it (call once at start-up, before anything else runs).
void HostUseSdl();
