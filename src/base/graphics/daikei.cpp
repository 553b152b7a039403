/*
 * Paints a solid trapezoid by first turning each visible row into one span in the span table, then
 * filling those spans. The table is working memory: each row's entry is reset before use, so
 * nothing has to survive between calls.
 */
#include "base/graphics/daikei.h"

#include "base/graphics/shape_rules.h"

void CDaikei::Paint(int ax, int ay, int aw, int bx, int by, int bw, int red, int green, int blue) {
  if (!ScreenPixels || !spans) return;
  if (aw < 0 || bw < 0 || by < ay || ay >= ScreenHeight || by < 0) return;
  const int last = std::min(by, ScreenHeight - 1);
  const int first = std::max(ay, 0);
  // At least 1, since by < ay has been refused, so the divisions below are defined even for a
  // shape of one row. The edges stop one step short of the bottom corners: with ax = 10, bx = 40
  // and 10 rows, the last row has left = 10 + 30 * 9 / 10 = 37.
  const int64_t rows = static_cast<int64_t>(by) - ay + 1;
  const int64_t top_right = static_cast<int64_t>(ax) + aw;
  const int64_t left_step = static_cast<int64_t>(bx) - ax;
  const int64_t right_step = static_cast<int64_t>(bx) + bw - top_right;
  for (int y = first; y <= last; ++y) {
    const int64_t s = static_cast<int64_t>(y) - ay;
    // Products reach 2^65 for extreme corners; the quotients fit 64 bits.
    const int64_t left = ax + static_cast<int64_t>(static_cast<__int128>(left_step) * s / rows);
    const int64_t right = top_right + static_cast<int64_t>(static_cast<__int128>(right_step) * s / rows);
    int32_t* row = SpanRow(spans, y);
    // A row whose edges lie wholly off screen adds no span; the zero count makes the fill loop
    // skip it instead of using an old entry.
    row[0] = 0;
    if (left < ScreenWidth && right >= 0)
      AddSpan(spans, y, std::max<int64_t>(left, 0), std::min<int64_t>(right, ScreenWidth - 1));
  }
  const uint32_t colour = SolidColour(red, green, blue);
  for (int y = first; y <= last; ++y) {
    const int32_t* row = SpanRow(spans, y);
    if (row[0] > 0) FillSpan(ScreenPixels + static_cast<ptrdiff_t>(y) * ScreenWidth + row[1],
                             static_cast<size_t>(row[0]), colour);
  }
}
