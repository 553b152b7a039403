#include "base/graphics/ellipse_painters.h"

#include <cmath>

#include "base/graphics/shape_rules.h"

namespace {

// The half width of an ellipse's row y: trunc(sqrt(max(0, 1 - t^2)) x r + 0.5)
// with t = (y - c) / rr.
int64_t HalfWidth(int64_t y, int c, int rr, int r) {
  const double t = static_cast<double>(y - c) / rr;
  const double half = std::trunc(std::sqrt(std::max(0.0, 1.0 - t * t)) * r + 0.5);
  return static_cast<int64_t>(half);  // at most |r| + 1
}

struct Rows {
  int first, last;
};

// The screen rows of an ellipse, or an empty range.
Rows EllipseRows(int cy, int ry) {
  const int64_t first = std::max<int64_t>(static_cast<int64_t>(cy) - ry, 0);
  const int64_t last = std::min<int64_t>(static_cast<int64_t>(cy) + ry, ScreenHeight - 1);
  if (last < first) return {0, -1};
  return {static_cast<int>(first), static_cast<int>(last)};
}

// The screen columns of row y of an ellipse (left past right when none).
void RowSpan(int y, int cx, int cy, int rx, int ry, int64_t* left, int64_t* right) {
  const int64_t half = HalfWidth(y, cy, ry, rx);
  *left = std::max<int64_t>(cx - half, 0);
  *right = std::min<int64_t>(cx + half, ScreenWidth - 1);
}

// Computes the spans of an ellipse into the table; returns its rows.
Rows EllipseSpans(int32_t* spans, int cx, int cy, int rx, int ry) {
  ClearSpans(spans);
  const Rows rows = EllipseRows(cy, ry);
  for (int y = rows.first; y <= rows.last; ++y) {
    int64_t left, right;
    RowSpan(y, cx, cy, rx, ry, &left, &right);
    AddSpan(spans, y, left, right);
  }
  return rows;
}

// Computes the spans of a ring into the table; returns its rows. Both parts
// of a row are kept within the outer span, so an inner ellipse reaching past
// the outer one paints nothing outside the ring.
Rows RingSpans(int32_t* spans, int cx, int cy, int rx, int ry, int icx, int icy, int irx,
               int iry) {
  ClearSpans(spans);
  const Rows rows = EllipseRows(cy, ry);
  for (int y = rows.first; y <= rows.last; ++y) {
    int64_t left, right;
    RowSpan(y, cx, cy, rx, ry, &left, &right);
    if (right < left) continue;
    if (y < static_cast<int64_t>(icy) - iry || y > static_cast<int64_t>(icy) + iry) {
      AddSpan(spans, y, left, right);
      continue;
    }
    const int64_t ihalf = HalfWidth(y, icy, iry, irx);
    AddSpan(spans, y, left, std::min<int64_t>(icx - ihalf - 1, right));
    AddSpan(spans, y, std::max<int64_t>(icx + ihalf + 1, left), right);
  }
  return rows;
}

bool Ready(const int32_t* spans) { return ScreenPixels && spans; }

}  // namespace

void CTransCircleFill::Paint(int cx, int cy, int rx, int ry, int red, int green, int blue,
                             int level) {
  if (!Ready(spans) || rx < 1 || ry < 1) return;
  const ScaleAddArgs a = CircleBlend(SolidColour(red, green, blue), level);
  const Rows rows = EllipseSpans(spans, cx, cy, rx, ry);
  FillSpans(spans, rows.first, rows.last, [&](uint32_t* p, size_t n) { ScaleAddSpan(p, n, a); });
}

void CAddCircleFill::Paint(int cx, int cy, int rx, int ry, int red, int green, int blue,
                           int level) {
  if (!Ready(spans) || rx < 1 || ry < 1) return;
  const AddSubArgs a = AdditiveBlend(red, green, blue, level);
  const Rows rows = EllipseSpans(spans, cx, cy, rx, ry);
  FillSpans(spans, rows.first, rows.last, [&](uint32_t* p, size_t n) { AddSubSpan(p, n, a); });
}

void CTransTorusFill::Paint(int cx, int cy, int rx, int ry, int icx, int icy, int irx, int iry,
                            int red, int green, int blue, int level) {
  if (!Ready(spans) || rx < 1 || ry < 1 || irx < 1 || iry < 1) return;
  const ScaleAddArgs a = CircleBlend(SolidColour(red, green, blue), level);
  const Rows rows = RingSpans(spans, cx, cy, rx, ry, icx, icy, irx, iry);
  FillSpans(spans, rows.first, rows.last, [&](uint32_t* p, size_t n) { ScaleAddSpan(p, n, a); });
}

void CAddTorusFill::Paint(int cx, int cy, int rx, int ry, int icx, int icy, int irx, int iry,
                          int red, int green, int blue, int level) {
  if (!Ready(spans) || rx < 1 || ry < 1 || irx < 1 || iry < 1) return;
  const AddSubArgs a = AdditiveBlend(red, green, blue, level);
  const Rows rows = RingSpans(spans, cx, cy, rx, ry, icx, icy, irx, iry);
  FillSpans(spans, rows.first, rows.last, [&](uint32_t* p, size_t n) { AddSubSpan(p, n, a); });
}
