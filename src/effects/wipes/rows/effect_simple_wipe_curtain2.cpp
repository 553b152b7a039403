/*
 * Fills the screen from the top in runs of rows, finished groups first, then the moving ones, then
 * the untouched.
 */
#include "effects/wipes/rows/effect_simple_wipe_curtain2.h"

#include <algorithm>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_comb.h"
#include "effects/wipes/wipe_pixels.h"

void CEffectSimpleWipeCurtain2::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                     const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int W = ScreenWidth, H = ScreenHeight;
  // Rounded up to cover the last rows: a height of 600 makes 19 groups, and the row helper cuts
  // off the surplus 8.
  const WipeComb comb = MakeWipeComb((H + 31) / 32, frame_, total_);
  int y = 0;
  // n rows from the target (or the source), stopping at row H.
  auto rows = [&](int n, bool target) {
    for (int i = 0; i < n && y < H; ++i, ++y) WipeCopy(ScreenRow(y), target ? ToRow(y) : FromRow(y), W);
  };
  rows(32 * comb.done, true);
  for (int j = 0; j < comb.moving; ++j) {
    // Each group lags the one above by a row: with first at 5, group 2 has 3 target rows in each
    // half.
    const int n = std::clamp(comb.first - j, 0, 16);
    for (int half = 0; half < 2; ++half) {
      rows(n, true);
      rows(16 - n, false);
    }
  }
  rows(32 * comb.untouched, false);
}
