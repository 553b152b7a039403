// The clicks that clear a crossing board: a click on a cell of the 8 x 8
// board flips it and its four neighbours, so the cells to click x solve
// board = M x over GF(2) (M symmetric, one row per cell).
#pragma once

#include <bitset>
#include <cstdlib>
#include <utility>
#include <vector>

inline std::vector<int> SolveCrossing(const std::bitset<64>& board) {
  std::vector<std::bitset<65>> rows(64);
  for (int cell = 0; cell < 64; ++cell) {
    for (int click = 0; click < 64; ++click)
      if (std::abs(click % 8 - cell % 8) + std::abs(click / 8 - cell / 8) <= 1) rows[cell][click] = true;
    rows[cell][64] = board[cell];
  }
  std::vector<int> pivot_of(64, -1);
  int row = 0;
  for (int col = 0; col < 64 && row < 64; ++col) {
    int p = row;
    while (p < 64 && !rows[p][col]) ++p;
    if (p == 64) continue;
    std::swap(rows[p], rows[row]);
    for (int i = 0; i < 64; ++i)
      if (i != row && rows[i][col]) rows[i] ^= rows[row];
    pivot_of[col] = row++;
  }
  std::vector<int> clicks;
  for (int col = 0; col < 64; ++col)
    if (pivot_of[col] >= 0 && rows[pivot_of[col]][64]) clicks.push_back(col);
  return clicks;
}
