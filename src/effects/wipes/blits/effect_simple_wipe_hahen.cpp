/*
 * Breaks one picture into polygon pieces and slides them outwards over the other. The constructor
 * fixes each piece's centre and velocity; Wipe turns the played frame into a common factor, sets
 * the offsets from it, draws the target and then copies each piece span by span. Offsets come from
 * the frame alone, not from the previous call, so frames may be played in any order.
 */
#include "effects/wipes/blits/effect_simple_wipe_hahen.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/polygon_scan.h"
#include "effects/wipes/simple_wipe_table.h"
#include "effects/wipes/wipe_pixels.h"

CEffectSimpleWipeHahen::CEffectSimpleWipeHahen(SimpleWipeTable* table, int reverse)
    : CEffectSimpleWipeCommon(table, 0), reverse_(reverse), mesh_(BuiltInShatterMesh(ScreenWidth, ScreenHeight)) {
  const int W = ScreenWidth, H = ScreenHeight;
  for (int i = 0; i < kShatterPieces; ++i) {
    const std::vector<int>& poly = mesh_.polygons[i];
    int sx = 0, sy = 0;
    for (int v : poly) {
      sx += mesh_.points[v].x;
      sy += mesh_.points[v].y;
    }
    Piece& p = pieces_[i];
    p.cx = sx / static_cast<int>(poly.size());
    p.cy = sy / static_cast<int>(poly.size());
    const float dx = static_cast<float>(p.cx - W / 2), dy = static_cast<float>(p.cy - H / 2);
    const float d = std::max(std::sqrt(dx * dx + dy * dy), 1.0f);
    const float theta = std::atan2(dy, dx);
    // Outer pieces fly faster: 200 pixels from the centre gives 60, and 400 gives 90. Holding d to
    // at least 1 has little effect here, as d is not a divisor.
    const float s = 30 * (d / 200 + 1);
    p.vx = std::cos(theta) * s;
    p.vy = std::sin(theta) * s;
    p.ox = p.oy = 0;
  }
}

void CEffectSimpleWipeHahen::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                  const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int W = ScreenWidth, H = ScreenHeight, T = total_;
  const int f = PlayedFrame(reverse_);
  if (!table_ || table_->rowBuffer.empty()) return;
  // The first fifth creeps by 0.01 a frame, then the factor grows linearly with the screen
  // diagonal. On 1280 x 720 w is about 14.69, so with T = 100 k is 0.2 at frame 20 and about 14.89
  // at frame 100; both formulas meet at g.
  const int g = T * 20 / 100;
  const float w = std::sqrt(static_cast<float>(W) * W + static_cast<float>(H) * H) / 30 * 0.3f;
  for (Piece& p : pieces_) {
    const float k = f <= g ? 0.01f * f : static_cast<float>(f - g) * w / std::max(T - g, 1) + 0.01f * g;
    p.ox = p.vx * k;
    p.oy = p.vy * k;
  }
  BlitTo(0, 0, 0, 0, W, H);
  for (int i = 0; i < kShatterPieces; ++i) {
    const Piece& p = pieces_[i];
    const int ox = static_cast<int>(p.ox + 0.5f), oy = static_cast<int>(p.oy + 0.5f);
    int left = W, right = -1, top = H, bottom = -1;
    for (int v : mesh_.polygons[i]) {
      left = std::min(left, mesh_.points[v].x);
      right = std::max(right, mesh_.points[v].x);
      top = std::min(top, mesh_.points[v].y);
      bottom = std::max(bottom, mesh_.points[v].y);
    }
    if (left + ox >= W || right + ox < 0 || top + oy >= H || bottom + oy < 0) continue;
    ScanPolygon(mesh_.points, mesh_.polygons[i], true, [&](int y, int xl, int xr) {
      const int dy = y + oy;
      if (dy < 0 || dy >= H || y < 0 || y >= H) return;
      // The span is in source columns with both ends included, clipped so that source and shifted
      // target stay on the screen. With W = 1280 and ox = 1000, columns 200..400 become 200..279
      // and land on 1200..1279.
      const int a = std::max({xl, -ox, 0}), b = std::min({xr, W - 1 - ox, W - 1});
      if (b < a) return;
      WipeCopy(ScreenRow(dy) + a + ox, FromRow(y) + a, b - a + 1);
    });
  }
}
