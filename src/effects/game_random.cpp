#include "effects/game_random.h"

namespace {
thread_local uint32_t g_randomState = 1;
}  // namespace

int GameRand() {
  g_randomState = g_randomState * 214013u + 2531011u;
  return static_cast<int>((g_randomState >> 16) & 0x7fff);
}

void GameSrand(uint32_t seed) { g_randomState = seed; }
