/*
 * Fills a cyclic table of six colour bands, one entry per screen row, and tints a masked picture
 * with it. Calcu has to run before Print, since it advances the scroll offset and refills the
 * table that Print reads. Levels, easing and speed come from the layer's record.
 */
#include "effects/motion/effect_rainbow.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_ease.h"
#include "effects/motion/blend_rows.h"
#include "effects/motion/motion_draw.h"

namespace {

// Red, yellow, green, cyan, blue, magenta and red again.
constexpr uint32_t kKeys[7] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFF0000};

// Each byte is mixed on its own, in signed arithmetic because a channel may fall: red to yellow at
// 40 of 80 gives green 255 * 40 / 80 = 127, so 0xFF7F00.
uint32_t Between(uint32_t from, uint32_t to, int64_t i, int64_t span) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int64_t a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
    out |= static_cast<uint32_t>(a + (b - a) * i / span) << shift;
  }
  return out;
}

}  // namespace

CEffectRainbow::CEffectRainbow(CEffectControl* control)
    : CCommonEffect(control, kDrawsLayer), table_(static_cast<size_t>(std::max(ScreenHeight, 1)) + 7, 0) {}

// Words: 29 frames, 30/31 tint level at the end and start, 32/33 its
// easing, 34 kept, 35 scroll speed in rows per frame, 36/37 kept.
int CEffectRainbow::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 9);
  p.Store(r, 1, {20, 100});
  // The start level defaults to the end level, so word 30 must be stored before this line reads
  // it.
  p.Store(r, 3, {r[30], 0, 0, 0, 1, 1, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectRainbow::ReSetParam(EffectLayer& r, int layer) { SetParam(r, 16, &r[29], layer); }
void CEffectRainbow::Init(EffectLayer*, int) { offset_ = 0; }

void CEffectRainbow::Calcu(EffectLayer& r, int) {
  const int64_t h = ScreenHeight;
  if (h < 1 || static_cast<int64_t>(table_.size()) < h) return;
  // A negative speed leaves a negative remainder, which the + h in the index below brings back
  // into the table.
  offset_ = static_cast<int32_t>((offset_ + int64_t{r[35]}) % h);
  // Rounded up so that six bands cover every row: 482 rows give bands of 81, and the last one is
  // cut to 77 by the second test of the i loop.
  const int64_t band = (h + 5) / 6;
  for (int64_t k = 0; k < 6; ++k)
    for (int64_t i = 0; i < band && k * band + i < h; ++i)
      table_[static_cast<size_t>((k * band + i + offset_ + h) % h)] = Between(kKeys[k], kKeys[k + 1], i, band);
}

void CEffectRainbow::Print(EffectLayer& r, int layer) {
  CPicture* pic = LayerPicture32(control_, layer);
  if (r[kLayerPicture] == -1 || !pic || pic->width < 1 || pic->height < 1 || !pic->MaskUsable()) return;
  const int left = std::clamp(pic->validLeft, 0, pic->width), right = std::clamp(pic->validRight, left, pic->width);
  const int top = std::clamp(pic->validTop, 0, pic->height), bottom = std::clamp(pic->validBottom, top, pic->height);
  int dx = LayerX(r) + left, dy = LayerY(r) + top, w = right - left, h = bottom - top;
  const int ox = dx, oy = dy;
  if (w < 1 || h < 1 || !ClipToScreen(dx, dy, w, h)) return;
  // What clipping took off the left and top is skipped in the picture as well.
  const int sx = left + (dx - ox), sy = top + (dy - oy);
  const uint32_t level = static_cast<uint32_t>(std::clamp(
      EffectEase(r[kLayerFrame], std::max(r[kLayerTotal], 1), HoldToInt(int64_t{r[31]} * 256),
                 HoldToInt(int64_t{r[30]} * 256), r[33], r[32]) / 100,
      0, 256));
  for (int j = 0; j < h; ++j) {
    const uint32_t tint = ScaleBytes(table_[dy + j], level);
    const size_t at = static_cast<size_t>(sy + j) * pic->width + sx;
    // Never past 255 a byte: the tint and the picture share 256 parts.
    TintRow(ScreenPixels + static_cast<size_t>(dy + j) * ScreenWidth + dx, pic->pixels + at, pic->mask + at, w,
                tint, level);
  }
}
