#include "effects/motion/effect_pers.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/motion/motion_draw.h"
#include "effects/motion/transform_pixels.h"
#include "effects/motion/picked_rows.h"

// Parameter k in word 28 + k: 1 frames, 2/3 ray offsets g and h of the top
// and bottom rows at the end, 4 viewing distance at the end, 5 zoom at the
// end, 6 kept, 7-10 g, h, distance and zoom at the start, 11/12 top and
// bottom screen row at the end, 13/14 at the start, 15/16 kept.
int CEffectPers::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  p.Store(r, 1, {20, 0, 0, 100, 100, 0});
  for (int k = 7; k <= 10; ++k) p.Put(r, k, r[28 + k - 5]);
  p.Store(r, 11, {0, ScreenHeight});
  p.Store(r, 13, {r[39], r[40], 0, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectPers::Print(EffectLayer& r, int layer) {
  const int w = ScreenWidth, h = ScreenHeight;
  const int64_t t = std::max(r[kLayerTotal], 1), f = std::min<int64_t>(r[kLayerFrame], t);
  auto move = [&](int startK, int endK) { return r[28 + startK] + (int64_t{r[28 + endK]} - r[28 + startK]) * f / t; };
  const double g = static_cast<double>(move(7, 2)), hh = static_cast<double>(move(8, 3));
  int64_t d = move(9, 4);
  const int64_t zoom = move(10, 5);
  const int64_t top = std::max<int64_t>(0, move(13, 11)), bottom = std::min<int64_t>(move(14, 12), h - 1);
  const int64_t n = bottom - top + 1;
  if (n < 1) return;
  if (d == 0) d = 1;
  const double dd = static_cast<double>(d);
  const double a0 = std::atan2(g, dd), a1 = std::atan2(hh, dd);
  const double k = 1 / std::sqrt(dd * dd + g * g) / (static_cast<double>(std::max<int64_t>(zoom, 1)) / 100);

  CPicture* pic = LayerPicture32(control_, layer);
  if (r[kLayerPicture] == -1 || !pic || pic->width < 1 || pic->height <= 0) return;
  const int pw = pic->width, ph = pic->height;
  const int64_t x = LayerX(r), y = LayerY(r);
  const int64_t base = (int64_t{pw / 2} - x) * 65536;
  double sum = 0;
  for (int64_t j = 0; j < n; ++j) {
    const double angle = a0 + static_cast<double>(j) * (a1 - a0) / static_cast<double>(n);
    const double step = dd / std::cos(angle) * k;
    const int64_t sourceRow = TruncToInt(sum + 0.5);
    sum += std::clamp(step, -1e9, 1e9);
    const int64_t pictureRow = sourceRow - y;
    if (pictureRow < 0 || pictureRow >= ph) continue;
    const int64_t fixedStep = ToFixed16(std::clamp(step, -1e6, 1e6));
    const int64_t rowBase = base + (0 - w / 2) * fixedStep;
    int first = 0, last = w - 1;
    if (!FixedRange(rowBase, fixedStep, int64_t{pw} << 16, w, &first, &last)) continue;
    const uint32_t* src = pic->pixels + static_cast<size_t>(pictureRow) * pw;
    uint32_t* dst = ScreenPixels + static_cast<size_t>(top + j) * w;
    // The row walks rowBase + c x step from its first column.
    SteppedRow(dst + first, src, pw, rowBase + first * fixedStep, fixedStep, last - first + 1);
  }
}
