// One row of the greyscale mask wipe. Per 8-bit channel, with m the mask's
// value in that channel: the target weight w = min(255, max(0, S x m + P))
// and out = ((256 - w) x source + w x target) >> 8. S is 0..127, so the
// sums fit the 16-bit lanes of the packed path, which gives the plain
// path's bytes.
#pragma once

#include <cstdint>

void MaskWipeRowScalar(uint32_t* d, const uint32_t* s, const uint32_t* t, const uint32_t* m, int n, int S, int P);
void MaskWipeRowSse2(uint32_t* d, const uint32_t* s, const uint32_t* t, const uint32_t* m, int n, int S, int P);
void MaskWipeRow(uint32_t* d, const uint32_t* s, const uint32_t* t, const uint32_t* m, int n, int S, int P);
