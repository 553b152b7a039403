// The comb of the two curtain wipes: G groups of 32 columns (or rows), k
// steps gone; finished groups show the target, untouched ones the source,
// and each moving group j takes first - j target lines in each half of 16.
#pragma once

#include <algorithm>
#include <cstdint>

struct WipeComb {
  int done, moving, untouched, first;
};

inline WipeComb MakeWipeComb(int groups, int frame, int total) {
  const int k = static_cast<int>(static_cast<int64_t>(groups + 16) * frame / std::max(total, 1));
  WipeComb c;
  c.untouched = std::max(groups - k, 0);
  c.done = std::min(std::max(k - 15, 0), groups);
  c.moving = groups - c.untouched - c.done;
  c.first = k >= 15 ? 15 : k + 1;
  return c;
}
