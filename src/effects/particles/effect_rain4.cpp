/*
 * Draws one to four scaled sheets from a single depth kept for each layer. Calcu moves that depth
 * by the step in word 33 and jumps to the other end of the range when it runs out. Print spaces
 * the sheets evenly through the range from it, orders them by depth, and asks Opacity how strongly
 * to draw each. The depth lives outside the record, so SetParam and Init both set it back to 0.
 */
#include "effects/particles/effect_rain4.h"

#include <algorithm>
#include <iterator>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"

// Words: 30 sheets, 31 far, 32 near, 33 depth step, 34/35 centre, 36 the
// opacity at the limits, 37 the fade band.
int CEffectRain4::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 9);
  p.Put(r, 1, 20);
  Start(r, kNumber, r[29]);
  r[30] = std::clamp(p.Get(2, 2), 1, kSheets);
  r[31] = Bound(p.Get(3, 500), 10);
  r[32] = Bound(p.Get(4, 20), 10);
  if (r[32] >= r[31]) r[32] = r[31] - 1;
  r[33] = Bound(p.Get(5, -20));
  r[34] = std::clamp(p.Get(6, ScreenWidth / 2), 0, std::max(ScreenWidth - 1, 0));
  r[35] = std::clamp(p.Get(7, ScreenHeight / 2), 0, std::max(ScreenHeight - 1, 0));
  r[36] = Bound(p.Get(8, 0));
  r[37] = Bound(p.Get(9, 60));
  // Depth 0 lies below the near limit, so with a negative step the first Calcu jumps straight to
  // the far end.
  depth_[layer & 31] = 0;
  return 1;
}

int CEffectRain4::CheckRecord(EffectLayer& r, int) {
  BoundWords(r, 30, 37);
  r[30] = std::clamp(r[30], 1, kSheets);
  r[31] = std::max(r[31], 10);
  // The lower limit is 9, not 10, because SetParam itself stores a near depth of 9 when far is 10.
  // Near stays below far, so the span in Print is at least 1.
  r[32] = std::clamp(r[32], 9, r[31] - 1);
  return 1;
}

void CEffectRain4::Init(EffectLayer*, int layer) {
  if (layer < 0) {
    std::fill(std::begin(depth_), std::end(depth_), 0);
  } else {
    depth_[layer & 31] = 0;
  }
}

void CEffectRain4::Calcu(EffectLayer& r, int layer) {
  const int32_t far = r[31], near = r[32], step = r[33];
  int32_t z = Bound(depth_[layer & 31] + step);
  if (step < 0 && z < near) z = far;
  if (step >= 0 && z > far) z = near;
  depth_[layer & 31] = z;
}

int CEffectRain4::Opacity(const EffectLayer& r, int32_t z) {
  const int64_t far = r[31], near = r[32], edge = r[36], band = r[37];
  int64_t o = 100;
  if (band > 0) {
    // With near 20, band 60 and edge 0, depth 50 gives 100 * 30 / 60 = 50 percent. Where the two
    // bands overlap, the near one decides.
    if (z - near < band) {
      o = (100 - edge) * (z - near) / band + edge;
    } else if (far - z < band) {
      o = (100 - edge) * (far - z) / band + edge;
    }
  }
  return static_cast<int>(std::clamp<int64_t>(o, 1, 100));
}

void CEffectRain4::Print(EffectLayer& r, int layer) {
  const CPicture* pic = SheetOfLayer(control_, layer, layer);
  if (!pic || pic->is8Bit) return;
  const int64_t far = r[31], near = r[32];
  const int64_t span = far - near == 0 ? 1 : far - near;
  const int n = std::clamp(r[30], 1, kSheets);
  int64_t z[kSheets];
  for (int k = 0; k < n; ++k) {
    z[k] = depth_[layer & 31] + k * span / n;
    // For far 500, near 20 and two sheets, a depth of 300 puts the second at 540, which wraps to
    // 60.
    if (z[k] > far) z[k] = near + Wrap(z[k] - near, span);
  }
  // Far sheets first: toward the viewer the deepest leads, going down
  // through the indices; away from the viewer the shallowest, going up.
  const bool toward = r[33] < 0;
  // The depths rise with the index except at one wrap, so finding the first sheet settles the
  // whole order: 300, 460, 140 going toward the viewer are drawn as 460, 300, 140.
  int first = 0;
  for (int k = 1; k < n; ++k)
    if (toward ? z[k] > z[first] : z[k] < z[first]) first = k;
  const int64_t w = pic->width, h = pic->height, W = ScreenWidth, H = ScreenHeight;
  for (int i = 0, k = first; i < n; ++i, k = toward ? (k + n - 1) % n : (k + 1) % n) {
    const int64_t depth = z[k] == 0 ? 1 : z[k];
    const int opacity = Opacity(r, static_cast<int32_t>(depth));
    // Depth 100 is natural size and depth 50 doubles it. A very deep sheet can shrink to nothing,
    // and the next line skips it before the tile counts divide by its size.
    const int64_t sw = w * 100 / depth, sh = h * 100 / depth;
    if (sw <= 0 || sh <= 0 || sw > kWordLimit || sh > kWordLimit) continue;
    const int64_t x0 = r[34] - sw / 2, y0 = r[35] - sh / 2;
    // The tile at column 0 is centred on word 34. With sw 300, centre 512 and W 1024, x0 is 362
    // and columns -2..2 cover -238 to 1262.
    const int64_t c0 = x0 > 0 ? -((x0 + sw - 1) / sw) : 0, c1 = x0 + sw < W ? (W - x0 - 1) / sw : 0;
    const int64_t r0 = y0 > 0 ? -((y0 + sh - 1) / sh) : 0, r1 = y0 + sh < H ? (H - y0 - 1) / sh : 0;
    sheet_.Draw(*pic, opacity, x0, y0, sw, sh, c0, c1, r0, r1);
  }
}

void CEffectRain4::ReSetParam(EffectLayer& r, int layer) {
  RestartFromWords(*this, r, 9, layer);
}
