/*
 * Checks the indices before reading any point, then walks both chains from top to bottom. Ties go
 * to the first vertex found, as in ScanPolygon, so both agree on the ends.
 */
#include "effects/wipes/polygon_scan.h"

bool PolygonIsMonotone(const std::vector<ShatterPoint>& pts, const std::vector<int>& poly) {
  const int c = static_cast<int>(poly.size());
  if (c < 3) return false;
  for (int i : poly)
    if (i < 0 || i >= static_cast<int>(pts.size())) return false;
  int top = 0;
  for (int i = 1; i < c; ++i)
    if (pts[poly[i]].y < pts[poly[top]].y) top = i;
  // The double remainder wraps negative steps too: -1 of 4 gives 3.
  auto y = [&](int k) { return pts[poly[((k % c) + c) % c]].y; };
  int bottom = 0;
  for (int k = 1; k < c; ++k)
    if (y(top + k) > y(top + bottom)) bottom = k;
  for (int k = 0; k < bottom; ++k)
    if (y(top + k + 1) < y(top + k)) return false;
  for (int k = 0; k < c - bottom; ++k)
    if (y(top - k - 1) < y(top - k)) return false;
  return true;
}
