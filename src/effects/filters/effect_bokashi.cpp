#include "effects/filters/effect_bokashi.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/filters/blur_common.h"
#include "effects/filters/filter_common.h"

CEffectBokashi::CEffectBokashi(CEffectControl* control)
    : CCommonEffect(control), sums_(static_cast<size_t>(std::max(ScreenWidth, 1)) * 4) {}

int CEffectBokashi::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  StoreBlurParam(r, EffectParams(count, params, 16));
  Start(r, kNumber, r[29]);
  return 1;
}

int CEffectBokashi::CheckPut(EffectLayer&, int) { return 0; }

void CEffectBokashi::Print(EffectLayer& r, int layer) {
  CPicture* p = OwnPicture(control_, layer);
  if (!ScreenPixels || !p->loaded || p->is8Bit || !p->PixelsUsable()) return;
  BlurSize s = FrameBlurSize(r);
  const int x = r[kLayerDst], y = r[kLayerDst + 1];
  if (s.bx * s.by == 1) {
    p->Blt(x, y, 0, 0, r[kLayerDst + 2], r[kLayerDst + 3], 0);
    return;
  }
  const int W = ScreenWidth, H = ScreenHeight;
  // The picture must cover the screen from (-x, -y); it is read with its
  // own row length, whatever the layer's size words say.
  if (x > 0 || y > 0 || int64_t{W} - x > p->width || int64_t{H} - y > p->height) return;
  if (sums_.size() < static_cast<size_t>(W) * 4) sums_.assign(static_cast<size_t>(W) * 4, 0);
  // The window never leaves the screen-sized area.
  s.bx = std::min(s.bx, W);
  s.by = std::min(s.by, H);
  const int64_t recip = std::min(65536 / (s.bx * s.by), 32767);
  const size_t stride = static_cast<size_t>(p->width);
  const uint32_t* area = p->pixels + static_cast<size_t>(-y) * stride + static_cast<size_t>(-x);
  uint32_t* cs = sums_.data();
  auto addRow = [&](int row, int sign) {
    const uint32_t* px = area + static_cast<size_t>(row) * stride;
    for (int c = 0; c < W; ++c)
      for (int k = 0; k < 4; ++k) cs[4 * c + k] += static_cast<uint32_t>(sign * static_cast<int>((px[c] >> (8 * k)) & 0xFF));
  };
  std::fill(cs, cs + 4 * static_cast<size_t>(W), 0u);
  for (int row = 0; row < s.by; ++row) addRow(row, 1);
  int firstRow = 0;
  for (int Y = 0; Y < H; ++Y) {
    const int want = static_cast<int>(int64_t{Y} * (H - s.by + 1) / H);
    for (; firstRow < want; ++firstRow) {
      addRow(firstRow, -1);
      addRow(firstRow + s.by, 1);
    }
    uint32_t sum[4] = {0, 0, 0, 0};
    for (int c = 0; c < s.bx; ++c)
      for (int k = 0; k < 4; ++k) sum[k] += cs[4 * c + k];
    int firstCol = 0;
    uint32_t* out = ScreenPixels + static_cast<size_t>(Y) * W;
    for (int X = 0; X < W; ++X) {
      const int col = static_cast<int>(int64_t{X} * (W - s.bx + 1) / W);
      for (; firstCol < col; ++firstCol)
        for (int k = 0; k < 4; ++k) sum[k] += cs[4 * (firstCol + s.bx) + k] - cs[4 * firstCol + k];
      uint32_t v = 0;
      for (int k = 0; k < 4; ++k)
        v |= static_cast<uint32_t>(std::min<int64_t>((((sum[k] >> 1) * recip) >> 16) * 2, 255)) << (8 * k);
      out[X] = v;
    }
  }
}
