// The headless backend: no window and no display. Input comes from an input
// list (host_input_list.h), frames are kept in memory, time is a virtual
// clock that moves only when the program sleeps or a test moves it, and
// message boxes are printed and answered with their default.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/host_display.h"
#include "host/host_input_list.h"

struct HostHeadlessShot {
  int frame = 0;  // taken right after this frame ran (frames count from 1)
  std::string path;
};

struct HostHeadlessOptions {
  HostPixelFormat desktopFormat;  // 32 bits unless told otherwise
  HostRect desktop{0, 0, 1920, 1080};
  std::vector<HostInputEvent> input;
  std::vector<HostHeadlessShot> shots;
  // When above 0: after this many frames the loop gets WM_QUIT with exit
  // status 3 (the game did not close by itself).
  int frameLimit = 0;
  // The window says its input comes in real time (as a real window's
  // does), for tests of what the loop does with it.
  bool realTimeInput = false;
};

// The desktop format a display of that depth reports: 16 bits as 5-6-5 (or
// 5-5-5), 24 and 32 bits with red in the high byte (or the low byte).
HostPixelFormat HostFormatOfDepth(int bits, bool is555 = false, bool redLow = false);

// Installs the headless backend; the virtual clock starts again at 1000 ms.
void HostUseHeadless(const HostHeadlessOptions& options);

// Moves the virtual clock on (the time a frame's work would take).
void HostHeadlessAdvanceClock(uint32_t ms);

// How often the program went to sleep (HostSleep, or a window's wait for
// messages) since the backend was installed: what wakes an idle program.
uint64_t HostHeadlessSleepCount();

// Exit status of a headless run stopped by its frame limit.
constexpr int kHostHeadlessFrameLimitStatus = 3;
