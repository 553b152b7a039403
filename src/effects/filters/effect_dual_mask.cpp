/*
 * Draws the layer's picture where its own mask and the mask of a second layer's picture are both
 * non-zero. SetParam stores the settings; Print reads the other layer's record and picture afresh
 * on each call, so the shape follows that layer's current position. Both pictures are clipped to
 * the screen, the overlap of the two rectangles is walked row by row, and the two masks and the
 * eased opacity multiply into one blend weight.
 */
#include "effects/filters/effect_dual_mask.h"

#include <algorithm>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/filters/filter_common.h"
#include "effects/filters/filter_spans.h"

// Words: 29 total, 30 the other layer, 31/32 opacity percent at the
// end/start, 33/34 its ease mode/period, 35 tint flag, 36/37 the tint's ease
// mode/period, 38-40 tint red, green, blue.
int CEffectDualMask::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 12);
  p.Store(r, 1, {20, 13, 100});
  // Without parameter 4 the start opacity equals the end one, so there is no fade.
  r[32] = p.Get(4, r[31]);
  for (int k = 5; k <= 9; ++k) r[28 + k] = p.Get(k, 0);
  for (int k = 10; k <= 12; ++k) r[28 + k] = p.Get(k, 255);
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectDualMask::Print(EffectLayer& r, int layer) {
  if (r[kLayerPicture] == -1 || !ScreenPixels) return;
  // Held to a valid index, since it also selects the record in control_->layers below.
  const int otherLayer = std::clamp(r[30], 0, CEffectControl::kLayers - 1);
  const CPicture* p = OwnPicture(control_, layer);
  const CPicture* q = control_->GetLayerPicture(otherLayer);
  if (!MaskedPixels(p) || !MaskedPixels(q)) return;
  const EffectLayer& other = control_->layers[otherLayer];
  int ax = r[kLayerDst], ay = r[kLayerDst + 1], asx = 0, asy = 0, aw = p->width, ah = p->height;
  int bx = other[kLayerDst], by = other[kLayerDst + 1], bsx = 0, bsy = 0, bw = q->width, bh = q->height;
  if (!p->Clip(ax, ay, asx, asy, aw, ah) || !q->Clip(bx, by, bsx, bsy, bw, bh)) return;
  // The overlap in screen coordinates: pictures at x 100 and x 250, both 200 wide, share columns
  // 250 to 299.
  const int left = std::max(ax, bx), top = std::max(ay, by);
  const int right = std::min(ax + aw, bx + bw), bottom = std::min(ay + ah, by + bh);
  if (left >= right || top >= bottom) return;
  // The opacity is held to 0..256: beyond it the screen's weight turns
  // negative and the bytes wrap.
  const int o = static_cast<int>(
      std::clamp<int64_t>(int64_t{Ease(r, int64_t{r[32]} * 100, int64_t{r[31]} * 100, r[34], r[33])} * 256 / 10000, 0, 256));
  const bool tint = r[35] != 0;
  // e runs from 0, the plain tint colour, to 255, the picture's own colours; the tint's share
  // shrinks by the same measure.
  const int e = tint ? Ease(r, 0, 255, r[37], r[36]) : 0;
  const int64_t tintAdd[3] = {int64_t{r[40]} * (255 - e) / 255, int64_t{r[39]} * (255 - e) / 255,
                              int64_t{r[38]} * (255 - e) / 255};  // blue, green, red
  // The packed rows take tint parts of 0..255, which the colours give.
  const bool packed = BlitSimd() && CpuHasAvx2() &&
                      (!tint || std::all_of(tintAdd, tintAdd + 3, [](int64_t t) { return t >= 0 && t <= 255; }));
  const int packedTint[4] = {static_cast<int>(tintAdd[0]), static_cast<int>(tintAdd[1]), static_cast<int>(tintAdd[2]), e};
  for (int Y = top; Y < bottom; ++Y) {
    // Each picture has its own offset and width, so the same screen pixel needs a separate index
    // in each.
    const size_t pa = static_cast<size_t>(asy + Y - ay) * p->width + (asx + left - ax);
    const size_t pb = static_cast<size_t>(bsy + Y - by) * q->width + (bsx + left - bx);
    const uint32_t* src = p->pixels + pa;
    const uint8_t* u = p->mask + pa;
    const uint8_t* v = q->mask + pb;
    uint32_t* d = ScreenPixels + static_cast<size_t>(Y) * ScreenWidth + left;
    for (int i = packed ? DualMaskRowAvx2(d, src, u, v, right - left, o, tint ? packedTint : nullptr) : 0; i < right - left;
         ++i) {
      if (u[i] == 0 || v[i] == 0) continue;
      uint32_t colour = src[i];
      if (tint) {
        colour = 0;
        // With e = 100 and a tint part of 255, tintAdd is 155 and a source byte of 200 gives 78 +
        // 155 = 233. The cap at 255 keeps a sum from carrying into the next channel.
        for (int c = 0; c < 3; ++c)
          colour |= static_cast<uint32_t>(std::min<int64_t>(((((src[i] >> (8 * c)) & 0xFF) * e) >> 8) + tintAdd[c], 255))
                    << (8 * c);
      }
      // The + 1 lets a full second mask pass u unchanged: 255, 255 and opacity 256 give 255, while
      // v = 127 gives 127.
      const int a = (((u[i] * (v[i] + 1)) >> 8) * o) >> 8;
      uint32_t out = 0;
      for (int c = 0; c < 4; ++c)
        out |= static_cast<uint32_t>((a * static_cast<int>((colour >> (8 * c)) & 0xFF) +
                                      (256 - a) * static_cast<int>((d[i] >> (8 * c)) & 0xFF)) >> 8)
               << (8 * c);
      d[i] = out;
    }
  }
}
