/*
 * Steps a 32-bit linear congruential state and hands out bits 16 to 30 of it. Single draws and
 * bulk fills share the state of the calling thread, so they can be mixed freely, and seeding one
 * thread leaves the others' sequences alone. From state 1 the first draw is 41.
 */
#include "effects/game_random.h"

namespace {
thread_local uint32_t g_randomState = 1;
}  // namespace

int GameRand() {
  g_randomState = g_randomState * 214013u + 2531011u;
  return static_cast<int>((g_randomState >> 16) & 0x7fff);
}

void GameSrand(uint32_t seed) { g_randomState = seed; }

void GameRandFill(int* out, size_t n) {
  constexpr uint32_t kA = 214013u, kC = 2531011u;
  // Four steps at once: s(k + 4) = A4 s(k) + C4, so four chains of states
  // run side by side.
  constexpr uint32_t kA2 = kA * kA, kC2 = kA * kC + kC;
  // The two-step rule applied to itself; unsigned wrap-around keeps it exact modulo 2^32.
  constexpr uint32_t kA4 = kA2 * kA2, kC4 = kA2 * kC2 + kC2;
  uint32_t s = g_randomState;
  size_t i = 0;
  if (n >= 4) {
    uint32_t a = s * kA + kC, b = a * kA + kC, c = b * kA + kC, d = c * kA + kC;
    for (; i + 4 <= n; i += 4) {
      out[i] = static_cast<int>((a >> 16) & 0x7fff);
      out[i + 1] = static_cast<int>((b >> 16) & 0x7fff);
      out[i + 2] = static_cast<int>((c >> 16) & 0x7fff);
      out[i + 3] = static_cast<int>((d >> 16) & 0x7fff);
      // Taken before the chains jump ahead, so the state left behind is that of the last value
      // written. For n 6, one group is followed by two single steps from here.
      s = d;
      a = a * kA4 + kC4;
      b = b * kA4 + kC4;
      c = c * kA4 + kC4;
      d = d * kA4 + kC4;
    }
  }
  for (; i < n; ++i) {
    s = s * kA + kC;
    out[i] = static_cast<int>((s >> 16) & 0x7fff);
  }
  g_randomState = s;
}
