// The one pseudo-random generator that scripts and effects share: a 32-bit
// state per thread, initially 1; each draw steps the state and gives 0..32767.
// The order of the draws is part of every algorithm that uses it.
#pragma once

#include <cstdint>

int GameRand();
void GameSrand(uint32_t seed);
