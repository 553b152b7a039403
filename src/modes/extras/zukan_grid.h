// The picture book's seen words and grid: entry n (from 1) is bit
// (n - 1) mod 30 of seen word (n - 1) / 30; cells sit on a grid of columns x
// rows with a step that may leave gaps between them.
#pragma once

#include <vector>

// The word and bit of entry n, false when n is outside 1..30 x words.
bool ZukanBit(int n, int words, int* word, int* bit);

struct ZukanGrid {
  int printX = 0, printY = 0;
  int sizeX = 16, sizeY = 16;
  int nextX = 16, nextY = 16;
  int columns = 5, rows = 4;
  // The entry index under a point, -1 for none; entries must be below count
  // and seen (seen(i) for entry index i from 0).
  template <typename Seen>
  int Hit(int x, int y, int count, Seen seen) const {
    const long long dx = static_cast<long long>(x) - printX, dy = static_cast<long long>(y) - printY;
    // Steps below 1 count as 1: they are divisors.
    const long long sx = nextX < 1 ? 1 : nextX, sy = nextY < 1 ? 1 : nextY;
    if (dx < 0 || dy < 0) return -1;
    const long long col = dx / sx, row = dy / sy;
    if (col >= columns || dx % sx >= sizeX || row >= rows || dy % sy >= sizeY) return -1;
    const long long i = col + static_cast<long long>(columns) * row;
    return i < count && seen(static_cast<int>(i)) ? static_cast<int>(i) : -1;
  }
};
