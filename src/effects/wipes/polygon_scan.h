// Scan conversion of one y-monotone polygon: from its top vertex down to
// its bottom vertex, the left edge follows the vertex list forward and the
// right edge backward (indices taken round the list), each interpolated in
// single precision between the vertices of its current segment, plus one
// half and truncated. Flat segments are stepped over.
#pragma once

#include <cmath>
#include <vector>

#include "effects/wipes/shatter_pattern.h"

// Both chains from the top vertex (the first with the smallest y) to the
// bottom vertex (the first with the largest y along the list) never rise.
bool PolygonIsMonotone(const std::vector<ShatterPoint>& points, const std::vector<int>& polygon);

// Calls row(y, left, right) for the rows top..bottom - 1, or top..bottom
// when includeBottom; nothing for a polygon that is not monotone or whose
// indices leave the point list.
template <class Row>
void ScanPolygon(const std::vector<ShatterPoint>& pts, const std::vector<int>& poly, bool includeBottom, Row row) {
  const int c = static_cast<int>(poly.size());
  if (c < 3 || !PolygonIsMonotone(pts, poly)) return;
  int top = 0;
  for (int i = 1; i < c; ++i)
    if (pts[poly[i]].y < pts[poly[top]].y) top = i;
  auto at = [&](int k) { return pts[poly[((k % c) + c) % c]]; };
  int bottomSteps = 0;  // steps forward from top to the bottom vertex
  for (int k = 1; k < c; ++k)
    if (at(top + k).y > at(top + bottomSteps).y) bottomSteps = k;
  const int y0 = at(top).y, y1 = at(top + bottomSteps).y;
  int l = 0, r = 0;  // segments: forward top + l -> top + l + 1; backward top - r -> top - r - 1
  const int rightSteps = c - bottomSteps;
  for (int y = y0; y < y1 || (includeBottom && y == y1); ++y) {
    while (l + 1 < bottomSteps && at(top + l + 1).y <= y && !(at(top + l + 1).y == y && y == y1)) ++l;
    while (r + 1 < rightSteps && at(top - r - 1).y <= y && !(at(top - r - 1).y == y && y == y1)) ++r;
    const ShatterPoint a = at(top + l), b = at(top + l + 1);
    const ShatterPoint p = at(top - r), q = at(top - r - 1);
    const float xl = b.y == a.y ? static_cast<float>(b.x)
                                : a.x + static_cast<float>(y - a.y) * static_cast<float>(b.x - a.x) / static_cast<float>(b.y - a.y);
    const float xr = q.y == p.y ? static_cast<float>(q.x)
                                : p.x + static_cast<float>(y - p.y) * static_cast<float>(q.x - p.x) / static_cast<float>(q.y - p.y);
    row(y, static_cast<int>(std::trunc(xl + 0.5f)), static_cast<int>(std::trunc(xr + 0.5f)));
  }
}
