/*
 * Gives each row its own start and end column from two numbers of the table and moves its edge
 * evenly between them.
 */
#include "effects/wipes/shapes/effect_simple_wipe_gaza.h"

#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/simple_wipe_table.h"

void CEffectSimpleWipeGaza::MakeShape(int a, int b) {
  int32_t* rec = RowRecords();
  if (!rec || !table_) return;
  const int32_t* random = table_->RandomTable();
  if (!random || table_->randomTable.size() < 2 * static_cast<size_t>(ScreenHeight)) return;
  const int64_t W = ScreenWidth;
  for (int y = 0; y < ScreenHeight; ++y, rec += RecordWords()) {
    const int64_t p = random[2 * y], q = random[2 * y + 1];
    int64_t x0 = -(W * p / 32768);
    if (soft_) x0 -= edgeWidth_;
    // With W = 640, p = q = 16384 and a hard edge, the row travels from -320 to 800 and stands at
    // 240 halfway.
    const int64_t x = x0 + a * (W + W * q / 65536 - x0) / b;
    EdgeRecord(rec, static_cast<int>(x));
  }
}
