#include "effects/filters/effect_c_trans.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/filters/filter_common.h"

// Parameter n in word 28 + n (29-51): 1 total, 2/3 opacity at the end/start,
// 4/5 its ease mode/period, 6 clip flag, 7-10 clip rectangle at the end,
// 11-14 at the start, 15 colour flag, 16-18 colour at the end, 19-21 at the
// start, 22/23 the colour's ease mode/period.
int CEffectCTrans::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 23);
  p.Store(r, 1, {20, 50, 100, 0, 0, 0, 0, 0, ScreenWidth, ScreenHeight});
  for (int k = 11; k <= 14; ++k) p.Put(r, k, r[28 + k - 4]);
  p.Store(r, 15, {0, 0});
  p.Put(r, 17, r[44]);
  p.Put(r, 18, r[45]);
  for (int k = 19; k <= 21; ++k) p.Put(r, k, r[28 + k - 3]);
  p.Store(r, 22, {0, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

namespace {

// Cuts the destination to the clip rectangle, the source following it.
// False when nothing is left.
bool CutToClip(LayerRect& d, int64_t cx, int64_t cy, int64_t cw, int64_t ch) {
  const int64_t x = d.x, y = d.y, w = d.w, h = d.h;
  if (cw < 1 || ch < 1 || cx + cw < x || cy + ch < y || x + w < cx || y + h < cy) return false;
  int64_t w2 = x < cx ? x + w - cx : w;
  int64_t h2 = y < cy ? y + h - cy : h;
  if (w2 < 1 || h2 < 1) return false;
  const int64_t x2 = std::max(x, cx), y2 = std::max(y, cy);
  if (cx + cw < w2 + x2) w2 = cx + cw - x2;
  if (cy + ch < h2 + y2) h2 = cy + ch - y2;
  if (w2 < 1 || h2 < 1) return false;
  const int64_t sx = x < cx ? d.sx + cx - x : d.sx, sy = y < cy ? d.sy + cy - y : d.sy;
  d = {Sat32(x2), Sat32(y2), Sat32(sx), Sat32(sy), Sat32(w2), Sat32(h2)};
  return true;
}

}  // namespace

void CEffectCTrans::Print(EffectLayer& r, int layer) {
  if (r[kLayerPicture] == -1) return;
  CPicture* picture = OwnPicture(control_, layer);
  const int o = std::clamp(Ease(r, r[31], r[30], r[33], r[32]), 0, 100);
  const int c1 = Ease(r, r[47], r[44], r[51], r[50]);
  const int c2 = Ease(r, r[48], r[45], r[51], r[50]);
  const int c3 = Ease(r, r[49], r[46], r[51], r[50]);
  LayerRect d = CurrentRect(r);
  if (r[34] != 0) {
    const int64_t cx = Ease(r, r[39], r[35], 0, 0), cy = Ease(r, r[40], r[36], 0, 0);
    const int64_t cw = Ease(r, r[41], r[37], 0, 0), ch = Ease(r, r[42], r[38], 0, 0);
    if (!CutToClip(d, cx, cy, cw, ch)) return;
  }
  if (r[43] != 0)
    picture->ColorAddBlt(d.x, d.y, d.sx, d.sy, d.w, d.h, 1, c1, c2, c3, o);
  else if (picture->MaskUsable())
    picture->TransLucentBlt3(d.x, d.y, d.sx, d.sy, d.w, d.h, o);
  else
    picture->TransLucentBlt0(d.x, d.y, d.sx, d.sy, d.w, d.h, o);
}
