/*
 * Scales a picture about a pivot and draws it opaque, colour-keyed or through its mask, with an
 * optional colour offset. Print eases zoom, level and offset for the frame, places the four edges,
 * clips them together with the source span, and then walks the source in 16.16 fixed point. The
 * column list is worked out once in the control's scratch buffer and serves every row, so that
 * buffer must stay untouched until the rows are drawn.
 */
#include "effects/motion/effect_stretch_blt.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/motion/motion_draw.h"
#include "effects/motion/transform_pixels.h"
#include "effects/motion/picked_rows.h"

// Parameter k in word 28 + k: 1 frames, 2/3 pivot offset, 4/5 zoom at the
// end, 6/7 at the start, 8/9 zoom easing, 10 drawing kind, 11/12 level at
// the end and start, 13/14 level easing, 15 colour offset on, 16-18 offset
// at the end, 19-21 at the start, 22/23 offset easing, 24/25 kept.
int CEffectStretchBlt::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 25);
  auto pk = [&](int k) { return r[28 + k]; };
  p.Store(r, 1, {20, 0, 0, 100, 100});
  // A start value defaults to its end value, which gives no change over time. The stores go in
  // stages because later defaults read words that earlier ones have filled.
  p.Store(r, 6, {pk(4), pk(5), 0, 0, 0, 100});
  p.Store(r, 12, {pk(11), 0, 0, 0, 0});
  // A missing offset part takes the one before it: 40 in parameter 16 alone gives 40, 40, 40.
  p.Put(r, 17, pk(16));
  p.Put(r, 18, pk(17));
  for (int k = 19; k <= 21; ++k) p.Put(r, k, pk(k - 3));
  for (int k = 22; k <= 25; ++k) p.Put(r, k, 0);
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectStretchBlt::Print(EffectLayer& r, int layer) {
  auto p = [&](int k) { return r[28 + k]; };
  const int32_t f = r[kLayerFrame], t = r[kLayerTotal];
  auto hundred = [](int32_t v) { return HoldToInt(int64_t{v} * 100); };
  // The zoom is eased in hundredths of a percent: 150 becomes 15000, then 1.5. The floor of 0.001
  // keeps zero out of the divisions by sx and sy below.
  const double sx = std::max(EffectEase(f, t, hundred(p(6)), hundred(p(4)), p(9), p(8)) / 10000.0, 0.001);
  const double sy = std::max(EffectEase(f, t, hundred(p(7)), hundred(p(5)), p(9), p(8)) / 10000.0, 0.001);
  auto shifted = [](int32_t v) { return HoldToInt(int64_t{v} * 256); };
  const uint32_t level =
      static_cast<uint32_t>(std::clamp(EffectEase(f, t, shifted(p(12)), shifted(p(11)), p(14), p(13)) / 100, 0, 256));
  const ColourOffset offset(EffectEase(f, t, p(19), p(16), p(23), p(22)), EffectEase(f, t, p(20), p(17), p(23), p(22)),
                            EffectEase(f, t, p(21), p(18), p(23), p(22)));
  const bool useOffset = p(15) != 0;

  CPicture* pic = LayerPicture32(control_, layer);
  if (r[kLayerPicture] == -1 || !pic || pic->width < 1 || pic->height < 1) return;
  const int pw = pic->width, ph = pic->height, w = ScreenWidth, h = ScreenHeight;
  const double px = int64_t{p(2)} + pw / 2, py = int64_t{p(3)} + ph / 2;
  const double cx = w / 2 + LayerX(r), cy = h / 2 + LayerY(r);
  // The pivot lands on the screen centre plus the layer position. With pw = 200, no pivot offset,
  // zoom 1.5 and cx = 320, left is 320 - 150 = 170 and right is 470.
  double left = cx - px * sx, right = cx + (pw - px) * sx, top = cy - py * sy, bottom = cy + (ph - py) * sy;
  if (left >= w || right < 0 || top >= h || bottom < 0) return;
  double srcX = 0, srcW = pw, srcY = 0, srcH = ph;
  // What is cut off at a screen edge is turned back into source pixels: left = -60 at zoom 1.5
  // skips 40 source columns.
  if (left < 0) {
    srcX += -left / sx;
    srcW -= -left / sx;
    left = 0;
  }
  if (right > w) {
    srcW -= (right - w) / sx;
    right = w;
  }
  if (top < 0) {
    srcY += -top / sy;
    srcH -= -top / sy;
    top = 0;
  }
  if (bottom > h) {
    srcH -= (bottom - h) / sy;
    bottom = h;
  }
  const int c0 = static_cast<int>(left), r0 = static_cast<int>(top);
  const int columns = static_cast<int>(right) - c0, rows = static_cast<int>(bottom) - r0;
  if (columns < 1 || rows < 1) return;
  const int64_t stepX = ToFixed16(srcW / columns), stepY = ToFixed16(srcH / rows);
  const int64_t startX = ToFixed16(srcX), startY = ToFixed16(srcY);
  // Kind 2 without a mask plane, and kind 1, skip the colour key.
  const int kind = p(10) <= 0 ? 0 : (p(10) == 1 || !pic->MaskUsable() ? 1 : 2);
  const uint32_t key = pic->Key();
  // The source column of each destination column, -1 outside the picture;
  // the same for every row (columns <= W fit the scratch buffer).
  int32_t* column = control_->ScratchBuffer();
  bool allInside = true;
  for (int i = 0; i < columns; ++i) {
    const int64_t sCol = (startX + i * stepX) >> 16;
    column[i] = sCol < 0 || sCol >= pw ? -1 : static_cast<int32_t>(sCol);
    allInside &= column[i] >= 0;
  }
  // After the list, its plan for the opaque copy (columns + plan <= 3 W fit the scratch buffer).
  if (allInside) MakeColumnPlan(column, columns, pw, column + columns);
  for (int j = 0; j < rows; ++j) {
    const int64_t sRow = (startY + j * stepY) >> 16;
    if (sRow < 0 || sRow >= ph) continue;
    const uint32_t* src = pic->pixels + static_cast<size_t>(sRow) * pw;
    const uint8_t* mask = kind == 2 ? pic->mask + static_cast<size_t>(sRow) * pw : nullptr;
    uint32_t* dst = ScreenPixels + static_cast<size_t>(r0 + j) * w + c0;
    // The planned copy is taken only when no column is skipped and no pixel is changed.
    if (kind == 0 && !useOffset && allInside) {
      PlannedColumnRow(dst, src, column, column + columns, 0, columns);
      continue;
    }
    for (int i = 0; i < columns; ++i) {
      const int32_t sCol = column[i];
      if (sCol < 0) continue;
      const uint32_t raw = src[sCol];
      // Tested on the raw pixel, since the offset could change the key colour.
      if (kind == 1 && raw == key) continue;
      const uint32_t s = useOffset ? offset.Apply(raw) : raw;
      // Kinds 0 and 1 write the pixel outright; the level counts for kind 2 alone.
      if (kind != 2) {
        dst[i] = s;
        continue;
      }
      const uint32_t m = mask[sCol];
      if (m == 0) continue;
      if (level == 256) {
        dst[i] = m == 255 ? s : MixSplit255(s, dst[i], m);
      } else {
        // A level of 128 turns mask 255 into 127; at 256 the product would give m back, so the
        // branch above uses m directly.
        dst[i] = MixSplit255(s, dst[i], (m * level) >> 8);
      }
    }
  }
}
