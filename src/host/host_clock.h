// Time as the engine sees it: a millisecond tick count for pacing and fades,
// a sleep, and the calendar. The headless backend runs all of them on a
// virtual clock, so a run is repeatable and never waits.
#pragma once

#include <cstdint>

// Milliseconds on a monotonic clock; wraps around after 2^32.
uint32_t HostTicks();
void HostSleep(uint32_t ms);

struct HostDateTime {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int weekday = 0;  // 0 = Sunday
};
void HostLocalTime(HostDateTime* out);
void HostUtcTime(HostDateTime* out);
