/*
 * Fills rectangles of the back buffer with a solid, a blended or an additive colour, and paints a
 * vertical ramp of signed colour offsets. The three plain fills work alike: leave when there is no
 * screen or the clip fails, work out the blend arguments once, then run a span routine over the
 * rows. Both entry points of the gradient end in PaintBox, which clips for itself and works in two
 * passes through the span table it was given.
 */
#include "base/graphics/box_painters.h"

#include <algorithm>
#include <cstdlib>

#include "base/graphics/shape_rules.h"

void CBoxFill::Paint(int x, int y, int width, int height, int red, int green, int blue) {
  if (!ScreenPixels || !ClipToScreen(x, y, width, height)) return;
  const uint32_t colour = SolidColour(red, green, blue);
  FillRect(x, y, width, height, [&](uint32_t* p, size_t n) { FillSpan(p, n, colour); });
}

void CTransBoxFill::Paint(int x, int y, int width, int height, int red, int green, int blue,
                          int level) {
  if (!ScreenPixels || !ClipToScreen(x, y, width, height)) return;
  const ScaleAddArgs a = BoxBlend(SolidColour(red, green, blue), level);
  FillRect(x, y, width, height, [&](uint32_t* p, size_t n) { ScaleAddSpan(p, n, a); });
}

void CAddBoxFill::Paint(int x, int y, int width, int height, int red, int green, int blue,
                        int level) {
  if (!ScreenPixels || !ClipToScreen(x, y, width, height)) return;
  const AddSubArgs a = AdditiveBlend(red, green, blue, level);
  FillRect(x, y, width, height, [&](uint32_t* p, size_t n) { AddSubSpan(p, n, a); });
}

// Row height is the plain difference of the corners, so the row of the larger y is not painted: y0
// = 10 and y1 = 20 give rows 10 to 19. Corners in reverse order swap the colours as well, so each
// colour stays with its own corner.
void CTransGradationBoxV::Paint(int x0, int y0, int x1, int y1, int topRed, int topGreen,
                                int topBlue, int bottomRed, int bottomGreen, int bottomBlue) {
  int first[3] = {topRed, topGreen, topBlue};
  int second[3] = {bottomRed, bottomGreen, bottomBlue};
  if (y1 < y0) std::swap(first, second);
  const int64_t left = std::min(x0, x1), top = std::min(y0, y1);
  const int64_t width = std::llabs(static_cast<int64_t>(x1) - x0);
  const int64_t height = std::llabs(static_cast<int64_t>(y1) - y0);
  PaintBox(left, top, width, height, first, second);
}

void CTransGradationBoxV::PaintRect(int x, int y, int width, int height, int topRed,
                                    int topGreen, int topBlue, int bottomRed, int bottomGreen,
                                    int bottomBlue) {
  const int top[3] = {topRed, topGreen, topBlue};
  const int bottom[3] = {bottomRed, bottomGreen, bottomBlue};
  PaintBox(x, y, width, height, top, bottom);
}

// The coordinates are 64-bit because the difference of two int corners, or x + width, can leave
// the int range.
void CTransGradationBoxV::PaintBox(int64_t x, int64_t y, int64_t width, int64_t height,
                                   const int top[3], const int bottom[3]) {
  if (!ScreenPixels || !spans || width <= 0 || height <= 0) return;
  if (x >= ScreenWidth || x + width < 0 || y >= ScreenHeight || y + height < 0) return;
  const int64_t left = std::max<int64_t>(x, 0), right = std::min<int64_t>(x + width, ScreenWidth);
  // Only the loop bounds are clipped; y and height keep their unclipped values, so the ramp does
  // not shift when part of the box is off screen.
  const int64_t first = std::max<int64_t>(y, 0);
  const int64_t last = std::min<int64_t>(y + height, ScreenHeight) - 1;
  if (right <= left || last < first) return;
  // The row offsets first, kept in the span table, then the rows. Offsets
  // beyond +-255 only saturate, so they are held there.
  for (int64_t r = first; r <= last; ++r) {
    const int64_t k = r - y;
    int32_t* row = SpanRow(spans, static_cast<int>(r));
    for (int c = 0; c < 3; ++c) {
      // With y = -10, height = 100 and a ramp from 0 to 200, screen row 0 has k = 10 and gets 200
      // * 10 / 100 = 20. The last row has k = 99 and gets 198, so the bottom colour itself is
      // never quite reached. The product is taken in 128 bits because extreme corners and colours
      // would overflow 64.
      const __int128 step = (static_cast<__int128>(bottom[c]) - top[c]) * k / height;
      const int64_t v = top[c] + static_cast<int64_t>(step);
      row[c] = static_cast<int32_t>(std::clamp<int64_t>(v, -255, 255));
    }
  }
  for (int64_t r = first; r <= last; ++r) {
    const int32_t* row = SpanRow(spans, static_cast<int>(r));
    AddSubArgs a{{0, 0, 0, 0}, {0, 0, 0, 0}, 0x00FFFFFF};
    for (int c = 0; c < 3; ++c) {
      const int k = 2 - c;  // red, green, blue are bytes 2, 1, 0
      // One signed offset becomes an add and a subtract of which at least one is 0: -40 gives add
      // 0 and sub 40. The clamp to +-255 above is what makes both fit a byte.
      a.add[k] = static_cast<uint8_t>(std::max(row[c], 0));
      a.sub[k] = static_cast<uint8_t>(std::max(-row[c], 0));
    }
    AddSubSpan(ScreenPixels + r * ScreenWidth + left, static_cast<size_t>(right - left), a);
  }
}
