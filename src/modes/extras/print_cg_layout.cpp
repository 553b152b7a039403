/*
 * Computes scroll offsets and piece limits without keeping state.
 */
#include "modes/extras/print_cg_layout.h"

#include <algorithm>
#include <cstdint>

int ScrollOffset(int total, int screen, int countdown, int time, int direction) {
  if (total <= screen) return 0;
  time = std::max(time, 1);
  const int64_t u = std::clamp(countdown, 0, time);
  const int64_t range = static_cast<int64_t>(total) - screen;
  // Total 1000, screen 800, countdown 15 of 60: direction 0 gives 50, any other 150.
  return static_cast<int>(direction == 0 ? range * u / time : range * (time - u) / time);
}

bool ClampPieces(int* across, int* down) {
  const int a = std::max(*across, 1), d = std::max(*down, 1);
  *down = std::min(d, 16);
  *across = std::min(a, 16 / *down);
  // Raising 0 to 1 does not count as a cut.
  return *across != a || *down != d;
}
