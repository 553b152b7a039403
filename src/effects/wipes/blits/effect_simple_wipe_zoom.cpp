/*
 * Stretches a window of the current picture over the whole screen. The window shrinks round the
 * centre until the half-way frame; then the pictures are swapped and it grows back. Columns are
 * worked out once per frame and reused for each row.
 */
#include "effects/wipes/blits/effect_simple_wipe_zoom.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/simple_wipe_table.h"
#include "effects/motion/picked_rows.h"

void CEffectSimpleWipeZoom::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                 const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int W = ScreenWidth, H = ScreenHeight, T = total_, h = std::max(T / 2, 1);
  int e = frame_;
  if (e >= h) {
    SwapPictures();
    // An odd total such as 41 leaves 21 frames at the change but h is 20, so the zoom is held at
    // its deepest.
    e = std::min(h, T - e);
  }
  const int z = 2 << (level_ + 1);
  // For width 640 and z 4 the window runs from 0..640 at e = 0 to 240..400 at e = h, a quarter of
  // the width.
  const int64_t left = std::max<int64_t>(static_cast<int64_t>(e) * (W / 2 - W / z / 2) / h, 0);
  const int64_t right = std::min<int64_t>(W, static_cast<int64_t>(e) * (W / z / 2 + W / 2 - W) / h + W);
  const int64_t top = std::max<int64_t>(static_cast<int64_t>(e) * (H / 2 - H / z / 2) / h, 0);
  const int64_t bottom = std::min<int64_t>(H, static_cast<int64_t>(e) * (H / z / 2 + H / 2 - H) / h + H);
  const int64_t width = right - left, height = bottom - top;
  if (width <= 0 || height <= 0) return;
  // Source steps in 16.16 fixed point, as the row and column walk adds them.
  const int64_t sx = width * 65536 / W, sy = height * 65536 / H;
  // The source column of every screen column, once per frame, with its plan.
  int32_t* columns = table_ ? table_->Rows(static_cast<size_t>(W + ColumnPlanSize(W))) : nullptr;
  // Without a table there is no room for the column list, and nothing is drawn.
  if (!columns) return;
  for (int x = 0; x < W; ++x) columns[x] = static_cast<int32_t>(left + ((x * sx) >> 16));
  // The plan lies directly behind the W columns in the same buffer, which is why both sizes were
  // requested together.
  MakeColumnPlan(columns, W, W, columns + W);
  for (int y = 0; y < H; ++y) {
    const uint32_t* src = FromRow(static_cast<int>(top + ((y * sy) >> 16)));
    uint32_t* d = ScreenRow(y);
    PlannedColumnRow(d, src, columns, columns + W, 0, W);
  }
}
