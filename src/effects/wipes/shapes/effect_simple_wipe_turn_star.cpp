#include "effects/wipes/shapes/effect_simple_wipe_turn_star.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_spans.h"

namespace {

struct Pt {
  int x, y;
};

// Row states of the two-span scan conversion, kept in the row's record
// while the edges are applied: state, then x1..x4.
enum { kState = 0, kX1, kX2, kX3, kX4 };

int Clip(int64_t v, int W) { return static_cast<int>(std::clamp<int64_t>(v, 0, W)); }

}  // namespace

void CEffectSimpleWipeTurnStar::MakeShape(int a, int b) {
  int32_t* rec = RowRecords();
  if (!rec) return;
  const int W = ScreenWidth, H = ScreenHeight;
  for (int y = 0; y < H; ++y) std::fill(rec + 6 * y, rec + 6 * y + 6, 0);
  const double R = W * 1.8 * a / b, r = R * (3 - std::sqrt(5.0)) / 2;
  const int phi = 234 + static_cast<int>((static_cast<int64_t>(a) * turn_ / b) % 72);
  Pt outer[5], inner[5];
  auto vertex = [&](int angle, double radius) {
    const double t = ((angle % 360 + 360) % 360) * 3.14159 / 180;
    return Pt{static_cast<int>(std::trunc(std::cos(t) * radius + W / 2 + 0.5)),
              static_cast<int>(std::trunc(std::sin(t) * radius + H / 2 + 0.5))};
  };
  for (int k = 0; k < 5; ++k) {
    outer[k] = vertex(phi + 72 * k - 36, R);
    inner[k] = vertex(phi + 72 * k, r);
  }
  // A star with no height is no star: its ten edges would all fall on the
  // centre row as left edges and leave a line of the target from the centre
  // to the right edge, a line that stays on the screen when the reversed
  // pattern ends there.
  int top = outer[0].y, bottom = outer[0].y;
  for (int k = 0; k < 5; ++k) {
    top = std::min({top, outer[k].y, inner[k].y});
    bottom = std::max({bottom, outer[k].y, inner[k].y});
  }
  if (top == bottom) {
    for (int y = 0; y < H; ++y) WipeRunsRecord(rec + 6 * y, 6, W, 0, 0, 0, 0, 0);
    return;
  }
  const Pt* edges[10][2] = {{&inner[4], &outer[0]}, {&outer[0], &inner[0]}, {&outer[4], &inner[4]},
                            {&inner[3], &outer[4]}, {&inner[0], &outer[1]}, {&outer[1], &inner[1]},
                            {&outer[3], &inner[3]}, {&inner[2], &outer[3]}, {&outer[2], &inner[2]},
                            {&inner[1], &outer[2]}};
  for (const auto& e : edges) {
    const Pt p = *e[0], q = *e[1];
    const bool right = p.y < q.y;
    const Pt up = p.y <= q.y ? p : q, low = p.y <= q.y ? q : p;
    for (int y = std::max(up.y, 0); y <= std::min(low.y, H - 1); ++y) {
      const int64_t x = up.x + static_cast<int64_t>(y - up.y) * (low.x - up.x) / std::max(low.y - up.y, 1);
      const int xi = static_cast<int>(std::clamp<int64_t>(x, -1, W + 1));
      int32_t* s = rec + 6 * y;
      if (!right) {
        if (s[kState] == 0) { s[kState] = 1; s[kX1] = xi; }
        else if (s[kState] == 2) { s[kState] = 3; s[kX3] = xi; }
      } else {
        if (s[kState] == 1) { s[kState] = 2; s[kX2] = xi; }
        else if (s[kState] == 2) { s[kX2] = std::max(s[kX2], xi); }
        else if (s[kState] == 3) { s[kState] = 4; s[kX4] = xi; }
      }
    }
  }
  for (int y = 0; y < H; ++y) {
    int32_t* s = rec + 6 * y;
    const int state = s[kState];
    if (state == 0) {
      WipeRunsRecord(s, 6, W, 0, 0, 0, 0, 0);
      continue;
    }
    int x1 = s[kX1], x2 = s[kX2], x3 = s[kX3], x4 = s[kX4];
    if (state == 1) { x2 = x3 = W + 1; x4 = W; }
    if (state == 2) { x3 = x4 = W; }
    if (state == 3) { x4 = W + 1; }
    // Each run is the part of its interval inside the screen.
    auto run = [&](int from, int to) { return std::max(Clip(to, W) - Clip(from, W), 0); };
    WipeRunsRecord(s, 6, run(0, x1), run(x1, x2), run(x2, x3), run(x3, x4), run(x4, W), 0);
  }
}
