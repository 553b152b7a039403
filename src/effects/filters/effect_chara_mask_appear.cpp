/*
 * Blends the layer picture onto the screen with a per-byte opacity taken from a second layer's
 * picture and a threshold that moves with the eased progress. SetParam stores the order layer and
 * the progress range, and Print works everything out afresh from the record. CountIsEnd moves the
 * frame to the total, so a later Print starts from the final frame.
 */
#include "effects/filters/effect_chara_mask_appear.h"

#include <algorithm>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/filters/filter_common.h"
#include "effects/filters/filter_spans.h"

// Words: 29 total, 30 order layer, 31 sharpness, 32/33 ease mode/period, 34
// invert the order, 35/36 progress percent at the end/start. The order
// layer is required.
int CEffectCharaMaskAppear::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  if (count < 2 || !params) return 0;
  const EffectParams p(count, params, 8);
  p.Store(r, 1, {20, 0, 1, 0, 0, 0, 100, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

int CEffectCharaMaskAppear::CountIsEnd(EffectLayer& r, int) {
  r[kLayerFrame] = r[kLayerTotal];
  return 1;
}

void CEffectCharaMaskAppear::Print(EffectLayer& r, int layer) {
  if (r[kLayerPicture] == -1 || r[30] == -1 || !ScreenPixels) return;
  const CPicture* p = OwnPicture(control_, layer);
  const CPicture* order = control_->GetLayerPicture(r[30]);
  if (!MaskedPixels(p) || !order->loaded || order->is8Bit || !order->PixelsUsable()) return;
  // The order picture is read at screen positions, not relative to the layer picture, so it must
  // cover the whole screen to keep the reads below in bounds.
  if (order->width < ScreenWidth || order->height < ScreenHeight) return;
  // The sharpness is held to 1..255: the per-byte opacity s x E + T is
  // worked out in 16-bit lanes, where a larger s would overflow.
  const int s = std::clamp(r[31], 1, 255);
  const int64_t percent = Ease(r, r[36], r[35], r[33], r[32]);
  const int64_t f = 256 * (s + 1);
  // At 0 percent the threshold is -256 s, so even order value 255 gives opacity 0; at 100 it is
  // 256, so every value gives 255. With s = 4 at 50 percent it is 640 - 1024 = -384: order value
  // 96 gives 0 and 160 gives 255.
  const int threshold = static_cast<int>(std::clamp<int64_t>(f * percent / 100, 0, f) - 256 * s);
  const bool invert = r[34] != 0;
  Placed a;
  if (!PlaceOnScreen(r[kLayerDst], r[kLayerDst + 1], p->width, p->height, &a)) return;
  const bool packed = BlitSimd() && CpuHasAvx2();
  for (int j = 0; j < a.h; ++j) {
    const int Y = a.y0 + j;
    const size_t so = static_cast<size_t>(a.py0 + j) * p->width + a.px0;
    const uint32_t* src = p->pixels + so;
    const uint8_t* m = p->mask + so;
    const uint32_t* e = order->pixels + static_cast<size_t>(Y) * order->width + a.x0;
    uint32_t* d = ScreenPixels + static_cast<size_t>(Y) * ScreenWidth + a.x0;
    // The scalar loop goes on from the index the AVX2 row returns, or does the whole row from 0.
    for (int i = packed ? MaskAppearRowAvx2(d, src, m, e, a.w, s, threshold, invert) : 0; i < a.w; ++i) {
      if (m[i] == 0) continue;
      uint32_t out = 0;
      // Each colour byte has its own order value, so a coloured order picture reveals the channels
      // at different times.
      for (int c = 0; c < 4; ++c) {
        int ev = static_cast<int>((e[i] >> (8 * c)) & 0xFF);
        if (invert) ev = 255 - ev;
        const int w = (std::clamp(s * ev + threshold, 0, 255) * m[i]) >> 8;
        const int sb = static_cast<int>((src[i] >> (8 * c)) & 0xFF), db = static_cast<int>((d[i] >> (8 * c)) & 0xFF);
        out |= static_cast<uint32_t>((db * (256 - w) + sb * w) >> 8) << (8 * c);
      }
      d[i] = out;
    }
  }
}
