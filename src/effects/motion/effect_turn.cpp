#include "effects/motion/effect_turn.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_ease.h"
#include "effects/motion/motion_draw.h"
#include "effects/motion/path_point.h"
#include "effects/motion/transform_pixels.h"
#include "effects/motion/picked_rows.h"

// Parameter k in word 28 + k: 1 frames, 2/3 angle at the end and start in
// degrees, 4/5 pivot offset, 6/7 zoom at the end and start, 8 drawing kind,
// 9/10 level at the end and start, 11-16 angle, zoom and level easing, 17
// colour offset on, 18-20 offset at the end, 21-23 at the start, 24/25 its
// easing, 26 path (2 quadratic, 3 cubic), 27-34 path points, 35/36 path
// easing.
int CEffectTurn::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 36);
  auto pk = [&](int k) { return r[28 + k]; };
  p.Store(r, 1, {20, 0});
  p.Store(r, 3, {pk(2), 0, 0, 100});
  p.Store(r, 7, {pk(6), 0, 100});
  p.Put(r, 10, pk(9));
  for (int k = 11; k <= 17; ++k) p.Put(r, k, 0);
  p.Put(r, 18, 0);
  p.Put(r, 19, pk(18));
  p.Put(r, 20, pk(19));
  for (int k = 21; k <= 23; ++k) p.Put(r, k, pk(k - 3));
  p.Store(r, 24, {0, 0, 0});
  const int32_t points[8] = {0, 0, 200, -100, 300, -200, 400, 100};
  for (int k = 0; k < 8; ++k) p.Put(r, 27 + k, points[k]);
  p.Store(r, 35, {0, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectTurn::Print(EffectLayer& r, int layer) {
  auto p = [&](int k) { return r[28 + k]; };
  CPicture* pic = LayerPicture32(control_, layer);
  if (r[kLayerPicture] == -1 || !pic || pic->width < 1 || pic->height < 1) return;
  const int32_t f = r[kLayerFrame], t = r[kLayerTotal];
  auto tenfold = [](int32_t v) { return HoldToInt(int64_t{v} * 10); };
  const int64_t u = EffectEase(f, t, tenfold(p(3)), tenfold(p(2)), p(12), p(11));
  const int64_t tenths = u < 0 ? (3600 - (-u) % 3600) % 3600 : u % 3600;
  const double theta = static_cast<double>(tenths) * 0.0017453277777777778;
  const int32_t zoom = std::max(1, EffectEase(f, t, tenfold(p(7)), tenfold(p(6)), p(14), p(13)) / 10);
  // The level is a percent: held to 0..100 so that a stays a byte weight.
  const int32_t level = std::clamp(EffectEase(f, t, p(10), p(9), p(16), p(15)), 0, 100);
  const ColourOffset offset(EffectEase(f, t, p(21), p(18), p(25), p(24)), EffectEase(f, t, p(22), p(19), p(25), p(24)),
                            EffectEase(f, t, p(23), p(20), p(25), p(24)));
  const bool useOffset = p(17) != 0;

  int64_t x = LayerX(r), y = LayerY(r);
  if (p(26) == 2 || p(26) == 3) {
    const float tp = static_cast<float>(EffectEase(f, t, 0, 10000, p(36), p(35))) * 0.0001f;
    const PathOffset d = p(26) == 3 ? CubicPathOffset(tp, &r[28 + 27]) : QuadraticPathOffset(tp, &r[28 + 27]);
    x += d.x;
    y += d.y;
  }
  const int pw = pic->width, ph = pic->height, w = ScreenWidth, h = ScreenHeight;
  const double ex = static_cast<double>(w / 2 + x), ey = static_cast<double>(h / 2 + y);
  const double px = static_cast<double>(int64_t{p(4)} + pw / 2), py = static_cast<double>(int64_t{p(5)} + ph / 2);
  const double cs = std::cos(theta) * 100 / zoom, sn = std::sin(theta) * 100 / zoom;
  const int64_t u0 = ToFixed16(-ex * cs + ey * sn + px + 0.5), v0 = ToFixed16(-ex * sn - ey * cs + py + 0.5);
  const int64_t uCol = ToFixed16(cs), uRow = ToFixed16(-sn), vCol = ToFixed16(sn), vRow = ToFixed16(cs);
  const int64_t uLimit = int64_t{pw} << 16, vLimit = int64_t{ph} << 16;

  const int kind = p(8) <= 0 ? 0 : (p(8) == 1 || !pic->MaskUsable() ? 1 : 2);
  const uint32_t key = pic->Key();
  const uint32_t weight = static_cast<uint32_t>(level * 256 / 100);
  for (int row = 0; row < h; ++row) {
    const int64_t ub = u0 + row * uRow, vb = v0 + row * vRow;
    // Only the columns whose source lies inside the picture: the same
    // values as stepping every column, start + c x step in 64 bits.
    int first = 0, last = w - 1;
    if (!FixedRange(ub, uCol, uLimit, w, &first, &last) || !FixedRange(vb, vCol, vLimit, w, &first, &last)) continue;
    uint32_t* dst = ScreenPixels + static_cast<size_t>(row) * w;
    // Stepping by addition gives exactly start + c x step.
    int64_t u = ub + first * uCol, v = vb + first * vCol;
    if (kind == 0 && !useOffset) {
      PlaneRow(dst + first, pic->pixels, pw, ph, {u, v, uCol, vCol}, last - first + 1);
      continue;
    }
    for (int c = first; c <= last; ++c, u += uCol, v += vCol) {
      const size_t at = static_cast<size_t>(v >> 16) * pw + static_cast<size_t>(u >> 16);
      const uint32_t raw = pic->pixels[at];
      if (kind == 1 && raw == key) continue;
      const uint32_t s = useOffset ? offset.Apply(raw) : raw;
      if (kind != 2) {
        dst[c] = s;
        continue;
      }
      const uint32_t m = pic->mask[at];
      if (m == 0) continue;
      const uint32_t a = (m * weight) >> 8;
      dst[c] = a == 255 ? s : MixSplit256(s, dst[c], a);
    }
  }
}
