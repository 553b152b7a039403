// The one interpolation function of the screen effects: the value of the
// current frame between a start and an end value. The mode number is read in
// decimal parts: hundreds odd = reversed, 200 or more (or -200 or less) = a
// random factor, (mode % 100) % 15 = the shape of the progress and
// (mode % 100) / 15 = the easing (2 square, 4 square root, 5 half cosine).
#pragma once

#include <cstdint>

int32_t EffectEase(int32_t frame, int32_t total, int32_t start, int32_t end, int32_t period,
                   int32_t mode);
