#include "effects/wipes/rows/effect_simple_wipe_curtain.h"

#include <algorithm>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/simple_wipe_table.h"
#include "effects/wipes/wipe_comb.h"
#include "effects/wipes/wipe_mix_kernels.h"

void CEffectSimpleWipeCurtain::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                    const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const WipeComb comb = MakeWipeComb(ScreenWidth / 32, frame_, total_);
  // Every row takes the same columns from the target: picked once in the
  // table's row buffer (there for the table's life), then each row
  // selected pixel by pixel.
  const int width = 32 * (comb.done + comb.moving + comb.untouched);
  int32_t* pick = table_ ? table_->Rows(static_cast<size_t>(ScreenWidth)) : nullptr;
  if (!pick) return;
  std::fill(pick, pick + width, 0);
  std::fill(pick, pick + 32 * comb.done, 1);
  for (int j = 0; j < comb.moving; ++j) {
    const int n = std::clamp(comb.first - j, 0, 16);
    for (int half = 0; half < 2; ++half) {
      const int x = 32 * (comb.done + j) + 16 * half;
      std::fill(pick + x, pick + x + n, 1);
    }
  }
  for (int y = 0; y < ScreenHeight; ++y) WipeSelectRow(ScreenRow(y), FromRow(y), ToRow(y), pick, width);
}
