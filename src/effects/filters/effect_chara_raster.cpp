#include "effects/filters/effect_chara_raster.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/filters/filter_common.h"
#include "effects/filters/shifted_rows.h"

// Words: 29 total, 30 amplitude at the end, 31 wave speed in rows a frame,
// 32 wave count in percent of three waves a screen, 33/34 the amplitude's
// ease mode/period, 35/36 opacity percent at the end/start, 37/38 its ease
// mode/period, 39-44 kept.
int CEffectCharaRaster::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  p.Store(r, 1, {20, 32, 10, 100, 0, 0, 100});
  r[36] = p.Get(8, r[35]);
  for (int k = 9; k <= 16; ++k) r[28 + k] = p.Get(k, 0);
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectCharaRaster::Print(EffectLayer& r, int layer) {
  const int W = ScreenWidth, H = ScreenHeight;
  if (!ScreenPixels || W < 2 || H < 1 || r[kLayerPicture] == -1) return;
  const CPicture* p = OwnPicture(control_, layer);
  if (!MaskedPixels(p)) return;
  const double A = Ease(r, 0, int64_t{r[30]} * 100, r[34], r[33]);
  int o = 256;
  if (r[36] != 100 || r[35] != r[36]) o = std::clamp(EaseTimes256(r, r[36], r[35], r[38], r[37]), 0, 256);
  const int64_t y = r[kLayerDst + 1];
  const double phase = int64_t{r[kLayerFrame]} * r[31];
  int32_t* off = control_->ScratchBuffer();
  for (int Y = 0; Y < H; ++Y) {
    const double row = static_cast<double>(Y - y);
    off[Y] = HeldWaveOffset(A * 0.01 * std::cos(1.0 / H * 18.84954 * r[32] * 0.01 * (row + phase)) + 0.5, W);
  }
  DrawShiftedRows(p, r[kLayerDst], y, off, o);
}
