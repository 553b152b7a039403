/*
 * Turns entry numbers into word and bit: 31 gives word 1, bit 0.
 */
#include "modes/extras/zukan_grid.h"

bool ZukanBit(int n, int words, int* word, int* bit) {
  if (n < 1) return false;
  const int w = (n - 1) / 30;
  if (w >= words) return false;
  *word = w;
  *bit = (n - 1) % 30;
  return true;
}
