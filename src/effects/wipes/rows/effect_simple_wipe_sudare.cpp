#include "effects/wipes/rows/effect_simple_wipe_sudare.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/simple_wipe_table.h"
#include "effects/wipes/wipe_pixels.h"

namespace {

// Places source rows start, start + dir, ... at rows start, start + dir,
// start + 3 dir, start + 6 dir, ... (the step grows by one up to 8) while
// the placement stays inside lo..hi; placements outside it and source rows
// outside srcLo..srcHi are skipped.
void PlaceSlats(int32_t* map, int start, int dir, int lo, int hi, int srcLo, int srcHi) {
  int pos = start, src = start, step = 1;
  while (dir > 0 ? pos <= hi : pos >= lo) {
    if (pos >= lo && pos <= hi && src >= srcLo && src <= srcHi) map[pos] = src;
    pos += dir * step;
    src += dir;
    step = std::min(step + 1, 8);
  }
}

void SameRows(int32_t* map, int first, int last) {
  for (int y = std::max(first, 0); y <= last; ++y) map[y] = y;
}

}  // namespace

void CEffectSimpleWipeSudare::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                   const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int W = ScreenWidth, H = ScreenHeight, T = total_;
  int32_t* map = table_ ? table_->Rows(static_cast<size_t>(H)) : nullptr;
  if (!map) return;
  const int f = PlayedFrame(reverse_);
  const int64_t C = H / 8 + H + 28;
  std::fill(map, map + H, -1);
  if (kind_ == 0) {
    const int e = static_cast<int>(H - f * C / T);
    SameRows(map, 0, std::min(e, H) - 1);
    PlaceSlats(map, e, 1, 0, H - 1, 0, H - 1);
  } else if (kind_ == 1) {
    const int e = static_cast<int>(f * C / T);
    SameRows(map, e, H - 1);
    PlaceSlats(map, e, -1, 0, H - 1, 0, H - 1);
  } else {
    const int D = H / 2;
    const int j = static_cast<int>(f * (C / 2) / T);
    SameRows(map, j, D - 1);
    // Each half's slats are its own rows: a slat of the lower half placed in
    // the upper one would stay on the screen after the end.
    PlaceSlats(map, j, -1, 0, D - 1, 0, D - 1);
    const int e = H - j;
    SameRows(map, D, std::min(e, H) - 1);
    PlaceSlats(map, e, 1, D, H - 1, D, H - 1);
  }
  for (int y = 0; y < H; ++y) WipeCopy(ScreenRow(y), map[y] >= 0 ? FromRow(map[y]) : ToRow(y), W);
}
