// Parameters of the effects that cannot start with their defaults, for the
// effect cases: layer is the case's layer, whose picture they take as their
// second picture and mask. Empty for the others (their defaults).
#pragma once

#include <cstdint>
#include <vector>

std::vector<int32_t> BenchEffectParams(int number, int layer);
