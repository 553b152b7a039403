/*
 * Draws the layer picture through a cut that moves with the frame. Print eases the geometry from
 * the record, BuildSpans turns it into one visible run of columns per screen row in the control's
 * scratch buffer, and the picture is blended inside those runs only. DrawEdges then lays the band
 * or frame over the result, so it has to come last. A line or a box is chosen by parameter 6,
 * which BuildSpans and DrawEdges both test.
 */
#include "effects/filters/effect_ta_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/graphics/all_geo.h"
#include "base/graphics/blit_kernels.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/filters/filter_common.h"
#include "effects/filters/filter_spans.h"

namespace {

// Parameter k of the record.
int32_t P(const EffectLayer& r, int k) { return r[28 + k]; }

// The edge band is held to this many lines: wider bands lie far off any
// screen, and each line costs as many points as it is long.
constexpr int64_t kMaxEdge = 4096;

// A base point and a signed extent: the direction of the cutting line, or the way from one corner
// of the box to the opposite one.
struct Geometry {
  int64_t x0, y0, dx, dy;
};

// Writes the visible span of every screen row (start, length) into spans.
// False when nothing at all is to be drawn.
bool BuildSpans(const EffectLayer& r, const Geometry& g, int32_t* spans) {
  const int64_t W = ScreenWidth, H = ScreenHeight;
  // keep writes only rows that show something, so the others must already hold length 0. The
  // buffer needs room for 2 x H values.
  std::fill(spans, spans + 2 * H, 0);
  auto keep = [&](int64_t row, int64_t from, int64_t to) {  // columns from..to - 1
    from = std::clamp<int64_t>(from, 0, W);
    to = std::clamp<int64_t>(to, 0, W);
    if (row < 0 || row >= H || from >= to) return;
    spans[2 * row] = static_cast<int32_t>(from);
    spans[2 * row + 1] = static_cast<int32_t>(to - from);
  };
  if (P(r, 6) != 0) {
    if (g.dx == 0 || g.dy == 0) return false;
    const int64_t left = std::min(g.x0, g.x0 + g.dx), right = std::max(g.x0, g.x0 + g.dx);
    // The base row belongs to the box whichever way it extends: y0 = 300 gives rows 300..339 for
    // dy = 40 and 261..300 for dy = -40.
    const int64_t y1 = g.dy > 0 ? g.y0 + g.dy - 1 : g.y0 + g.dy + 1;
    const int64_t top = std::min(g.y0, y1), bottom = std::max(g.y0, y1);
    if (left >= W || top >= H || right < 0 || bottom < 0) return false;
    for (int64_t row = std::max<int64_t>(top, 0); row <= std::min(bottom, H - 1); ++row) keep(row, left, right);
    return true;
  }
  // A line keeps what lies to the right when looking along (dx, dy), with y growing downwards:
  // heading right keeps the rows from y0 down, heading up the columns from x0 on.
  if (g.dy == 0) {
    for (int64_t row = 0; row < H; ++row)
      if (g.dx > 0 ? row >= g.y0 : row <= g.y0) keep(row, 0, W);
    return true;
  }
  if (g.dx == 0) {
    for (int64_t row = 0; row < H; ++row) g.dy < 0 ? keep(row, g.x0, W) : keep(row, 0, g.x0 + 1);
    return true;
  }
  const float k = static_cast<float>(g.dx) / static_cast<float>(g.dy);
  const float b = g.dy < 0 ? 0.0f : -1.0f;
  for (int64_t j = 0; j < H; ++j) {
    // The clamp keeps the cast to an integer defined for nearly level lines. With x0 = 400, y0 =
    // 300 and direction (-60, -40), row 200 gives t = -149.5 and keeps columns from 251; direction
    // (60, 40) gives -150.5 and keeps 0..250.
    const float t = static_cast<float>(j - g.y0) * k + b + 0.5f;
    const int64_t c = g.x0 + static_cast<int64_t>(std::clamp(t, -1e12f, 1e12f));
    if (g.dy < 0 && c < W) keep(j, std::max<int64_t>(c, 0), W);
    if (g.dy > 0 && c >= 0) keep(j, 0, std::min(c, W - 1) + 1);
  }
  return true;
}

void DrawEdges(const EffectLayer& r, const Geometry& g, int64_t n, int er, int eg, int eb, int ea) {
  const int64_t half = n / 2;
  if (P(r, 6) == 0) {
    const float W = static_cast<float>(ScreenWidth), H = static_cast<float>(ScreenHeight);
    const float fn = static_cast<float>(n), x0 = static_cast<float>(g.x0), y0 = static_cast<float>(g.y0);
    for (int64_t j = 0; j < n; ++j) {
      const float shift = static_cast<float>(j - half);
      // Dividing by the larger extent keeps the slope within -1..1 and the divisor off zero, as
      // Print never passes two zero extents. The copies are set apart along the other axis: n = 5
      // shifts them by -2..2.
      if (std::llabs(g.dx) > std::llabs(g.dy)) {
        const float s = static_cast<float>(g.dy) / static_cast<float>(g.dx);
        DrawLine(-fn, y0 - (fn + x0) * s + shift, W + fn, y0 + (W + fn - x0) * s + shift, er, eg, eb, ea);
      } else {
        const float s = static_cast<float>(g.dx) / static_cast<float>(g.dy);
        DrawLine(x0 - (fn + y0) * s + shift, -fn, x0 + (H + fn - y0) * s + shift, H + fn, er, eg, eb, ea);
      }
    }
    return;
  }
  const int64_t minX = std::min(g.x0, g.x0 + g.dx), minY = std::min(g.y0, g.y0 + g.dy);
  const int64_t L = minX - half, T = minY - half;
  const int64_t R = std::max(g.x0, g.x0 + g.dx), B = std::max(g.y0, g.y0 + g.dy);
  const int64_t WD = R - minX + n;
  auto box = [&](int64_t x, int64_t y, int64_t w, int64_t h) {
    TransBoxFill(Sat32(x), Sat32(y), Sat32(w), Sat32(h), er, eg, eb, ea);
  };
  box(L, T, WD, n);
  int64_t bottomRow = B - half;
  // The bands are blended, so they must not overlap. In a low box the lower one starts under the
  // upper one and is cut: rows 100..105 with n = 10 give a band at 95..104 and one at 105..110.
  if (bottomRow < T + n) {
    bottomRow = T + n;
    if (B - minY > 0) box(L, T + n, WD, B - minY);
  } else {
    box(L, bottomRow, WD, n);
  }
  const int64_t s = bottomRow - T - n;
  // The sides fill only the rows between the two bands; none are left when the bands meet.
  if (s <= 0) return;
  box(L, T + n, n, s);
  if (R - half >= L + n) box(R - half, T + n, n, s);
}

}  // namespace

int CEffectTaClip::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 35);
  p.Store(r, 1, {20, 400, 300, -60, -40, 0, 100});
  // The steps below run in this order because later defaults read words stored earlier: a start
  // value that is not given equals its end value, so that part does not change over the frames.
  p.Put(r, 8, P(r, 7));
  for (int k = 9; k <= 13; ++k) p.Put(r, k, 0);
  for (int k = 14; k <= 16; ++k) p.Put(r, k, 255);
  p.Store(r, 17, {0, 100});
  for (int k = 19; k <= 21; ++k) p.Put(r, k, 255);
  p.Store(r, 22, {P(r, 18), 0, 0});
  for (int k = 25; k <= 27; ++k) p.Put(r, k, P(r, k - 6));
  p.Store(r, 28, {0, 0});
  for (int k = 30; k <= 33; ++k) p.Put(r, k, P(r, k - 28));
  p.Store(r, 34, {0, 0});
  r[kLayerActive] = 1;
  r[kLayerEffect] = kNumber;
  r[kLayerFrame] = 0;
  r[kLayerTotal] = P(r, 1);
  return 1;
}

void CEffectTaClip::Print(EffectLayer& r, int layer) {
  if (!ScreenPixels || ScreenWidth < 1 || ScreenHeight < 1) return;
  const int64_t g = Ease(r, 0, 10000, P(r, 35), P(r, 34));
  // g runs in 1/10000 from the start to the end: from 400 to 100 at g = 2500 gives 325.
  auto along = [&](int start, int end) { return P(r, start) + (int64_t{P(r, end)} - P(r, start)) * g / 10000; };
  Geometry geo = {along(30, 2), along(31, 3), along(32, 4), along(33, 5)};
  // A line needs a direction; without one it becomes a level line that keeps the rows from y0
  // down.
  if (geo.dx == 0 && geo.dy == 0) geo.dx = 1;
  const int64_t n = std::min<int64_t>(P(r, 17), kMaxEdge);
  int er = 0, eg = 0, eb = 0, ea = 0;
  if (n > 0) {
    er = Ease(r, P(r, 25), P(r, 19), P(r, 29), P(r, 28));
    eg = Ease(r, P(r, 26), P(r, 20), P(r, 29), P(r, 28));
    eb = Ease(r, P(r, 27), P(r, 21), P(r, 29), P(r, 28));
    ea = Ease(r, P(r, 22), P(r, 18), P(r, 24), P(r, 23));
  }
  if (r[kLayerPicture] == -1) return;
  const CPicture* p = OwnPicture(control_, layer);
  if (!p->loaded || p->is8Bit || !p->PixelsUsable()) return;
  int32_t* spans = control_->ScratchBuffer();
  // False ends the frame here, without the edges as well.
  if (!BuildSpans(r, geo, spans)) return;
  // The opacity is held to 0..255 so that the screen's weight stays
  // positive.
  const int o = std::clamp<int64_t>(int64_t{Ease(r, int64_t{P(r, 8)} * 100, int64_t{P(r, 7)} * 100, P(r, 10), P(r, 9))} * 255 / 10000, 0, 255);
  const bool tint = P(r, 11) != 0;
  const int e = tint ? Ease(r, 0, 255, P(r, 12), P(r, 13)) : 0;
  // The tint fades out as e rises from 0 to 255. For a tint value of 255 and e = 51, add is 204
  // and a channel of 100 becomes 19 + 204 = 223.
  const int64_t add[3] = {int64_t{P(r, 16)} * (255 - e) / 255, int64_t{P(r, 15)} * (255 - e) / 255,
                          int64_t{P(r, 14)} * (255 - e) / 255};  // blue, green, red
  const uint8_t* mask = p->MaskUsable() ? p->mask : nullptr;
  const bool packed = !tint && BlitSimd() && CpuHasAvx2();
  Placed a;
  // A picture wholly off the screen skips the blending, but the edges are still drawn.
  if (PlaceOnScreen(r[kLayerDst], r[kLayerDst + 1], p->width, p->height, &a)) {
    for (int j = 0; j < a.h; ++j) {
      const int Y = a.y0 + j;
      const int from = std::max(spans[2 * Y], a.x0), to = std::min(spans[2 * Y] + spans[2 * Y + 1], a.x0 + a.w);
      // Offset from a screen column to its picture pixel, so that so + X is the index. It may wrap
      // below zero in size_t; adding X, at least a.x0 here, wraps it back.
      const size_t so = static_cast<size_t>(a.py0 + j) * p->width + (a.px0 - a.x0);
      uint32_t* d = ScreenPixels + static_cast<size_t>(Y) * ScreenWidth;
      int X = from;
      // The packed path knows no tint. X moves on by the count it returns, and the loop below does
      // the remaining pixels.
      if (packed && to > from) X += ClipRowAvx2(d + from, p->pixels + so + from, mask ? mask + so + from : nullptr, to - from, o);
      for (; X < to; ++X) {
        const int m = mask ? mask[so + X] : 255;
        if (m == 0) continue;
        // m + 1 lets a full mask give exactly o: 256 x 127 >> 8 = 127. Alpha stays at 255 or less,
        // so the screen's weight is at least 1.
        const int alpha = ((m + 1) * o) >> 8;
        uint32_t colour = p->pixels[so + X];
        if (tint) {
          const uint32_t px = colour;
          colour = 0;
          for (int c = 0; c < 3; ++c)
            colour |= static_cast<uint32_t>(std::min<int64_t>(((((px >> (8 * c)) & 0xFF) * e) >> 8) + add[c], 255)) << (8 * c);
        }
        uint32_t out = 0;
        for (int c = 0; c < 4; ++c)
          out |= static_cast<uint32_t>((alpha * static_cast<int>((colour >> (8 * c)) & 0xFF) +
                                        (256 - alpha) * static_cast<int>((d[X] >> (8 * c)) & 0xFF)) >> 8)
                 << (8 * c);
        d[X] = out;
      }
    }
  }
  if (n > 0) DrawEdges(r, geo, n, er, eg, eb, ea);
}
