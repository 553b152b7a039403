/*
 * Shifts the screen's rows sideways in place by a cosine that runs down the height. SetParam puts
 * the amplitudes and their ease into the record; Print eases the amplitude for the frame, fills
 * the control's scratch buffer with one offset per row, then moves the rows.
 */
#include "effects/filters/effect_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/filters/filter_common.h"
#include "effects/filters/shifted_rows.h"

namespace {

// An amplitude of W/2 or more becomes W/2 - 1.
int32_t HeldAmplitude(int32_t a) { return a >= ScreenWidth / 2 ? ScreenWidth / 2 - 1 : a; }

}  // namespace

// Words: 29 total, 30/31 amplitude at the start/end in pixels, 32/33 ease
// mode/period.
int CEffectRaster::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 5);
  r[29] = p.Get(1, 60);
  r[30] = HeldAmplitude(p.Get(2, 0));
  r[31] = HeldAmplitude(p.Get(3, 64));
  p.Store(r, 4, {0, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectRaster::Print(EffectLayer& r, int) {
  const int W = ScreenWidth, H = ScreenHeight;
  if (!ScreenPixels || W < 2 || H < 1) return;
  const int32_t A = Ease(r, int64_t{r[30]} * 100, int64_t{r[31]} * 100, r[33], r[32]);
  // A is in hundredths of a pixel, so an amplitude under one pixel leaves the screen as it is.
  if (A < 100) return;
  int64_t v = r[kLayerFrame], s = 1;
  // A growing wave counts the frames left, so row 0 reaches phase 0 on the last frame; otherwise
  // it starts there.
  if (r[31] > r[30]) v = int64_t{r[kLayerTotal]} - r[kLayerFrame], s = -1;
  int32_t* off = control_->ScratchBuffer();
  for (int i = 0; i < H; ++i)
    off[i] = HeldWaveOffset((A / 100.0) * std::cos(static_cast<double>(10 * v + s * i) * (6.28318 / H * 3.0)) + 0.5, W);
  for (int i = 0; i < H; ++i) {
    uint32_t* row = ScreenPixels + static_cast<size_t>(i) * W;
    const int k = off[i];
    if (k < 0) {
      // Source and target overlap, hence memmove: with W = 800 and k = -5, 795 pixels move left
      // and the last 5 become 0.
      std::memmove(row, row - k, static_cast<size_t>(W + k) * 4);
      std::fill(row + W + k, row + W, 0u);
    } else if (k > 0) {
      std::memmove(row + k, row, static_cast<size_t>(W - k) * 4);
      std::fill(row, row + k, 0u);
    }
  }
}
