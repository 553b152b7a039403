/*
 * Writes the run lengths of one screen row, either from target spans or as given.
 */
#include "effects/wipes/wipe_spans.h"

#include <algorithm>

void WipeRunsRecord(int32_t* rec, int runs, int32_t r0, int32_t r1, int32_t r2, int32_t r3, int32_t r4, int32_t r5) {
  // With runs = 4 the last two values are dropped; runs must not exceed 6.
  const int32_t v[6] = {r0, r1, r2, r3, r4, r5};
  for (int k = 0; k < runs; ++k) rec[k] = v[k];
}

void WipeSpansRecord(int32_t* rec, int runs, int W, int spans, int x1, int x2, int x3, int x4) {
  int32_t out[6] = {W, 0, 0, 0, 0, 0};
  int k = 0, x = 0;  // next run, next column
  auto span = [&](int a, int b) {
    // For W = 100, spans 10-20 and 15-40 give 10, 11, 0, 20, 59, 0: the second is cut to start at
    // 21, with an empty source run before it.
    a = std::max({a, x, 0});
    b = std::min(b, W - 1);
    // A span that is empty after cutting adds no runs, so its columns stay source.
    if (b < a) return;
    out[k++] = a - x;
    out[k++] = b - a + 1;
    x = b + 1;
  };
  if (spans >= 1) span(x1, x2);
  if (spans >= 2) span(x3, x4);
  out[k] = W - x;
  for (int i = k + 1; i < 6; ++i) out[i] = 0;
  for (int i = 0; i < runs; ++i) rec[i] = out[i];
}
