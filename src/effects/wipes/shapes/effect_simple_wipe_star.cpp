/*
 * Places the star's ten corners for the current size, cuts the shape into four horizontal bands
 * and writes one or two target spans on each row between the straight edges. Rows outside the
 * bands keep the all-source record they were given first.
 */
#include "effects/wipes/shapes/effect_simple_wipe_star.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_spans.h"

namespace {

struct Pt {
  int x, y;
};

// The x of the edge p -> q on row y, limited to the screen.
int EdgeX(Pt p, Pt q, int y, int W) {
  // The divisor is held to at least 1 because rounding can leave an edge with no height. From
  // (320, 0) to (220, 300), row 150 gives 270.
  const int64_t x = p.x + static_cast<int64_t>(y - p.y) * (q.x - p.x) / std::max(q.y - p.y, 1);
  return static_cast<int>(std::clamp<int64_t>(x, -1, W));
}

}  // namespace

void CEffectSimpleWipeStar::MakeShape(int a, int b) {
  int32_t* rec = RowRecords();
  if (!rec) return;
  const int W = ScreenWidth, H = ScreenHeight;
  for (int y = 0; y < H; ++y) WipeRunsRecord(rec + 6 * y, 6, W, 0, 0, 0, 0, 0);
  // r is about 0.382 R, the pentagram's ratio. It puts the upper inner corners level with the side
  // points, so the first band can end at sideL.y.
  const double R = 1.8 * W * a / b, r = R * (3 - std::sqrt(5.0)) / 2;
  const double deg = 3.14159 / 180, s36 = std::sin(36 * deg), c36 = std::cos(36 * deg);
  const double s18 = std::sin(18 * deg), c18 = std::cos(18 * deg);
  auto at = [&](double dx, double dy) {
    return Pt{static_cast<int>(std::lround(W / 2 + dx)), static_cast<int>(std::lround(H / 2 + dy))};
  };
  const Pt top = at(0, -R);
  const Pt innerL = at(-s36 * r, -c36 * r), innerR = at(s36 * r, -c36 * r);
  const Pt sideL = at(-c18 * R, -s18 * R), sideR = at(c18 * R, -s18 * R);
  const Pt lowL = at(-c18 * r, s18 * r), lowR = at(c18 * r, s18 * r);
  const Pt bottom = at(0, r);
  const Pt footL = at(-s36 * R, c36 * R), footR = at(s36 * R, c36 * R);
  // A band includes its first row and excludes its last, so neighbouring bands never write the
  // same row. At a = 0 all corners coincide and every band is empty.
  auto rows = [&](int from, int to) { return std::pair<int, int>(std::max(from, 0), std::min(to, H)); };
  auto band = rows(top.y, sideL.y);
  for (int y = band.first; y < band.second; ++y)
    WipeSpansRecord(rec + 6 * y, 6, W, 1, EdgeX(top, innerL, y, W), EdgeX(top, innerR, y, W), 0, 0);
  band = rows(sideL.y, lowL.y);
  for (int y = band.first; y < band.second; ++y)
    WipeSpansRecord(rec + 6 * y, 6, W, 1, EdgeX(sideL, lowL, y, W), EdgeX(sideR, lowR, y, W), 0, 0);
  band = rows(lowL.y, bottom.y);
  for (int y = band.first; y < band.second; ++y)
    WipeSpansRecord(rec + 6 * y, 6, W, 1, EdgeX(lowL, footL, y, W), EdgeX(lowR, footR, y, W), 0, 0);
  // Below the inner corner at the bottom the star parts into two legs, hence two spans.
  band = rows(bottom.y, footL.y);
  for (int y = band.first; y < band.second; ++y)
    WipeSpansRecord(rec + 6 * y, 6, W, 2, EdgeX(lowL, footL, y, W), EdgeX(bottom, footL, y, W),
                    EdgeX(bottom, footR, y, W), EdgeX(lowR, footR, y, W));
}
