/*
 * Draws a zoomed background through a clip that eases from its start to its end values, then lays
 * the border over the edge. Print works out the clip for the frame, MakeSpans turns it into one
 * start and length per screen row, and only those runs are copied from the picture. The spans
 * share the manager's scratch buffer with the zoom's column table, so they must stay intact until
 * the last row is copied. DrawBorder works from the clip and box, not from the spans.
 */
#include "effects/motion/effect_clip_zoom_in.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/all_geo.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/motion/bg_zoom.h"
#include "effects/motion/motion_draw.h"

namespace {

// Trims an inclusive column range to the screen and stores it as start and length: -5 to 9 becomes
// 0 and 10. A range that misses the screen writes nothing, so the row keeps the zero length
// MakeSpans gave it.
void SetSpan(int32_t* spans, int64_t row, int64_t first, int64_t last) {
  const int64_t w = ScreenWidth;
  first = std::max<int64_t>(first, 0);
  last = std::min<int64_t>(last, w - 1);
  if (row < 0 || row >= ScreenHeight || first > last) return;
  spans[row * 2] = static_cast<int32_t>(first);
  spans[row * 2 + 1] = static_cast<int32_t>(last - first + 1);
}

// Far outside the screen either way; keeps a line's end points finite and
// its point count small.
float Hold(double v) { return static_cast<float>(std::clamp(v, -1e6, 1e6)); }

}  // namespace

// Words 29-61 hold parameters 1-33: 29-37 as effect 37; 38/39 clip point
// (box corner) at the end, 40/41 direction (box size) at the end, 42 clip
// mode (0 line, 1 fixed box, 2 moving box), 43-46 the clip at the start,
// 47/48 its easing, 49 border width, 50 border level at the end, 51-53 its
// colour at the end, 54 level at the start, 55/56 level easing, 57-59
// colour at the start, 60/61 colour easing.
int CEffectClipZoomIn::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  SetBgZoomWords(r, count, params, 33);
  const EffectParams p(count, params, 33);
  // The order of these calls matters, because later defaults read words stored earlier: the clip
  // point defaults to the middle of the zoom rectangle.
  p.Store(r, 10, {r[30] + r[32] / 2, r[31] + r[33] / 2, -60, -40, 0});
  // An omitted start clip copies the end clip, so the clip stands still.
  for (int k = 15; k <= 18; ++k) p.Put(r, k, r[28 + k - 5]);
  p.Store(r, 19, {0, 0, 0, 100});
  for (int k = 23; k <= 25; ++k) p.Put(r, k, 255);
  p.Store(r, 26, {r[50], 0, 0});
  for (int k = 29; k <= 31; ++k) p.Put(r, k, r[28 + k - 6]);
  p.Store(r, 32, {r[55], r[56]});
  Start(r, kNumber, r[29]);
  return 1;
}

bool CEffectClipZoomIn::MakeSpans(const EffectLayer& r, const Clip& c, int32_t* spans, Box* box) {
  const int64_t w = ScreenWidth, h = ScreenHeight;
  std::fill(spans, spans + 2 * h, 0);
  if (r[42] == 1 || r[42] == 2) {
    // This test uses the eased size in both modes, while the fixed box takes its edges straight
    // from the end words.
    if (c.dx == 0 || c.dy == 0) return false;
    const int64_t bx = r[42] == 1 ? r[38] : c.cx, by = r[42] == 1 ? r[39] : c.cy;
    const int64_t bw = r[42] == 1 ? r[40] : c.dx, bh = r[42] == 1 ? r[41] : c.dy;
    box->x0 = std::min(bx, bx + bw);
    box->x1 = std::max(bx, bx + bw);
    // The anchor row is included whichever way the box extends: by 100 with bh 40 gives rows 100
    // to 139, with bh -40 rows 61 to 100.
    const int64_t end = bh < 1 ? by + bh + 1 : by + bh - 1;
    box->top = std::min(by, end);
    box->bottom = std::max(by, end);
    if (box->x1 <= 0 || box->x0 >= w || box->bottom < 0 || box->top >= h) return false;
    for (int64_t row = std::max<int64_t>(box->top, 0); row <= std::min(box->bottom, h - 1); ++row)
      SetSpan(spans, row, box->x0, box->x1 - 1);
    return true;
  }
  // A horizontal line keeps whole rows, from cy down for positive dx and from the top to cy
  // otherwise. It is handled apart because the slope below divides by dy.
  if (c.dy == 0) {
    const int64_t first = c.dx > 0 ? c.cy : 0, last = c.dx > 0 ? h - 1 : c.cy;
    for (int64_t row = std::max<int64_t>(first, 0); row <= std::min(last, h - 1); ++row) SetSpan(spans, row, 0, w - 1);
    return true;
  }
  if (c.dx == 0) {
    for (int64_t row = 0; row < h; ++row) {
      if (c.dy > 0)
        SetSpan(spans, row, 0, c.cx);
      else
        SetSpan(spans, row, c.cx, w - 1);
    }
    return true;
  }
  const float k = static_cast<float>(c.dx) / static_cast<float>(c.dy);
  for (int64_t row = 0; row < h; ++row) {
    // Positive dy keeps the left side of the line, negative dy the right. With direction (60, 40)
    // k is 1.5, and ten rows below cy the run ends at cx + 14; direction (-60, -40) starts its run
    // there at cx + 15.
    const float v = static_cast<float>(row - c.cy) * k + (c.dy > 0 ? -1.0f : 0.0f) + 0.5f;
    const int64_t x = int64_t{TruncToInt(v)} + c.cx;
    if (c.dy > 0) {
      if (x >= 0) SetSpan(spans, row, 0, x);
    } else if (x < w) {
      SetSpan(spans, row, x, w - 1);
    }
  }
  return true;
}

void CEffectClipZoomIn::DrawBorder(const EffectLayer& r, const Clip& c, const Box& box) {
  const int32_t frame = r[kLayerFrame], total = r[kLayerTotal];
  const int64_t span = std::max(ScreenWidth, ScreenHeight);
  // A border is never wider than twice the screen: past that it only
  // repeats the lines it already drew.
  const int64_t lw = std::min<int64_t>(r[49], 2 * span);
  const int level = EffectEase(frame, total, r[54], r[50], r[56], r[55]);
  const int red = EffectEase(frame, total, r[57], r[51], r[61], r[60]);
  const int green = EffectEase(frame, total, r[58], r[52], r[61], r[60]);
  const int blue = EffectEase(frame, total, r[59], r[53], r[61], r[60]);
  if (r[42] == 1 || r[42] == 2) {
    const int64_t lx = box.x0 - lw / 2, ty = box.top - lw / 2, outer = box.x1 - box.x0 + lw;
    const int64_t y1 = box.bottom + 1;
    // When the top and bottom strips would overlap, the bottom one is shortened so no row is
    // blended twice. For rows 100 to 109 and width 20, the top strip covers 90 to 109 and the
    // bottom 110 to 119.
    const bool overlap = y1 - lw / 2 < ty + lw;
    const int64_t by = std::max(y1 - lw / 2, ty + lw), bh = overlap ? y1 - lw / 2 - ty : lw;
    auto fill = [&](int64_t x, int64_t y, int64_t w, int64_t h) {
      TransBoxFill(HoldToInt(x), HoldToInt(y), HoldToInt(w), HoldToInt(h), red, green, blue, level);
    };
    fill(lx, ty, outer, lw);
    fill(lx, by, outer, bh);
    fill(lx, ty + lw, lw, by - (ty + lw));
    if (box.x1 - lw / 2 >= lx + lw) fill(box.x1 - lw / 2, ty + lw, lw, by - (ty + lw));
    return;
  }
  if (level <= 0) return;
  const int64_t ax = c.dx == -1 ? -1 : std::llabs(c.dx), ay = c.dy == -1 ? -1 : std::llabs(c.dy);
  const double w = ScreenWidth, h = ScreenHeight, cx = static_cast<double>(c.cx), cy = static_cast<double>(c.cy);
  // A horizontal direction has no x step per row: it is drawn as rows.
  const bool alongX = ax > ay || c.dy == 0;
  // The border is lw parallel lines shifted around the clip line: width 4 gives shifts -2 to 1.
  for (int64_t j = 0; j < lw; ++j) {
    const double shift = static_cast<double>(j - lw / 2);
    if (alongX) {
      const double slope = static_cast<double>(c.dy) / static_cast<double>(c.dx);
      const double x0 = static_cast<double>(-lw), x1 = w + static_cast<double>(lw);
      DrawLine(Hold(x0), Hold(cy + (x0 - cx) * slope + shift), Hold(x1), Hold(cy + (x1 - cx) * slope + shift), red,
               green, blue, level);
    } else {
      const double slope = static_cast<double>(c.dx) / static_cast<double>(c.dy);
      const double y0 = static_cast<double>(-lw), y1 = h + static_cast<double>(lw);
      DrawLine(Hold(cx + (y0 - cy) * slope + shift), Hold(y0), Hold(cx + (y1 - cy) * slope + shift), Hold(y1), red,
               green, blue, level);
    }
  }
}

void CEffectClipZoomIn::Print(EffectLayer& r, int layer) {
  CPicture* pic = LayerPicture32(control_, layer);
  if (r[kLayerPicture] == -1 || !pic || pic->width < ScreenWidth || pic->height < ScreenHeight) return;
  const int32_t frame = r[kLayerFrame], total = r[kLayerTotal];
  const int64_t a = EffectEase(frame, total, 0, 10000, r[48], r[47]);
  // Progress a runs in ten-thousandths: from 100 to 300 at a = 2500 gives 150. The 64-bit
  // difference keeps the product from overflowing.
  auto move = [&](int from, int to) { return r[from] + (int64_t{r[to]} - r[from]) * a / 10000; };
  Clip c{move(43, 38), move(44, 39), move(45, 40), move(46, 41)};
  const bool boxMode = r[42] == 1 || r[42] == 2;
  // A line needs a direction; with both parts zero the border slope would be zero divided by zero.
  if (c.dx == 0 && c.dy == 0 && !boxMode) c.dx = 1;
  int32_t* spans = control_->ScratchBuffer();
  Box box{};
  // A false result skips the border as well as the picture.
  if (!MakeSpans(r, c, spans, &box)) return;
  BgZoom z;
  // If no zoom can be worked out, the picture is left out but the border is still drawn.
  if (WorkOutBgZoom(r, &z)) {
    // The column table follows the spans in the scratch buffer (2H + W
    // entries of max(W, H) x 8).
    int32_t* columns = spans + 2 * ScreenHeight;
    BgZoomColumns(z, columns);
    for (int row = 0; row < ScreenHeight; ++row)
      if (spans[row * 2 + 1] > 0) CopyBgZoomRun(*pic, z, columns, row, spans[row * 2], spans[row * 2 + 1]);
  }
  if (r[49] > 0) DrawBorder(r, c, box);
}
