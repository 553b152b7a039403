// The one pseudo-random generator that scripts and effects share: a 32-bit
// state per thread, initially 1; each draw steps the state and gives 0..32767.
// The order of the draws is part of every algorithm that uses it.
#pragma once

#include <cstddef>
#include <cstdint>

int GameRand();
void GameSrand(uint32_t seed);
// n draws in a row into out, the same values and the same state after them
// as n calls of GameRand, worked four steps at a time.
void GameRandFill(int* out, size_t n);
