// Parameters of the effect cases whose defaults cannot start or draw next
// to nothing on a screen of w x h: layer is the case's layer, whose picture
// they take as their second picture, mask or sprite sheet. Empty for the
// others (their defaults).
#pragma once

#include <cstdint>
#include <vector>

std::vector<int32_t> BenchEffectParams(int number, int layer, int w, int h);

// The first picture number of the background animation's files and the
// palette movie's number at a screen of w x h (their files are written at
// the screen's size).
int BenchAnimationFirst(int w);
int BenchMovie(int w);
