/*
 * Shifts each row of a picture sideways by an amount that shrinks toward the fixed end. Calcu
 * advances the frame and the ripple phase, Swing turns the frame into the movement of the free
 * end, and Offset weights swing and ripple for one row. Print clips the picture first, then fills
 * one offset per remaining row and hands them to ShiftedRows.
 */
#include "effects/particles/effect_soyosoyo.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/particles/particle_util.h"
#include "effects/particles/tiled_sheet.h"

// Words: 30 period, 31/32 swing right and left, 33 the share swinging out,
// 34 mode, 35 loop, 36 the picture's layer, 37 reverse, 38-41 the ripple.
int CEffectSoyosoyo::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 13);
  p.Store(r, 1, {20, 20, 10, 10, 50, 2, 1, -1, 0, 0, 1, 1, 0});
  Start(r, kNumber, r[29]);
  return CheckRecord(r, layer);
}

int CEffectSoyosoyo::CheckRecord(EffectLayer& r, int) {
  BoundWords(r, 30, 32);
  r[33] = Bound(r[33], -10000, 10000);
  BoundWords(r, 38, 41);
  return 1;
}

void CEffectSoyosoyo::Calcu(EffectLayer& r, int) {
  if (r[35] != 0 && r[30] > 0) r[kLayerFrame] %= r[30];
  // The phase stays within one wavelength, so it cannot overflow on a long run.
  r[41] = static_cast<int32_t>((int64_t{r[41]} + r[40]) % std::max(r[39], 1));
}

double CEffectSoyosoyo::Swing(const EffectLayer& r) {
  const int64_t period = r[30];
  int64_t f = period > 0 ? r[kLayerFrame] % period : r[kLayerFrame];
  f = std::max<int64_t>(std::min<int64_t>(f, int64_t{r[kLayerTotal]} - 1), 0);
  // With period 20, share 50 and both swings 10, the value goes from -10 at frame 0 through 0 at
  // frame 5 to 10 at frame 10, then eases back. The divisors below are at least 1, so a period of
  // 0 does not divide by zero.
  const int64_t split = r[33] * period / 100;
  const double A = r[31], B = r[32];
  if (f < split) {
    const double e = (1 - std::cos(static_cast<double>(f) / std::max<int64_t>(split, 1) * 3.14159)) * 0.5;
    return (A + B) * e - B;
  }
  const double e = (1 - std::cos(static_cast<double>(f - split) / std::max<int64_t>(period - split, 1) * 3.14159)) * 0.5;
  return A - (A + B) * e;
}

int CEffectSoyosoyo::Offset(const EffectLayer& r, double swing, int i, int n) {
  const int j = r[37] ? n - i : i;
  // The weight is 1 at j = 0, about 0.29 halfway and 0 at j = n, so a swing of 10 moves the middle
  // row by 3. Reversing the rows holds the top still instead of the bottom.
  const double weight = 1 - std::sin(j * 3.14159 / n * 0.5);
  double ripple = 0;
  if (r[38] > 0) {
    const int64_t wave = std::max(r[39], 1);
    ripple = std::cos(static_cast<double>((int64_t{r[41]} + i) % wave) * 6.28318 / wave) * r[38];
  }
  return static_cast<int>((ripple + swing) * weight + 0.5);
}

void CEffectSoyosoyo::Print(EffectLayer& r, int layer) {
  if (r[34] != 2) return;
  CPicture* pic = SheetOfLayer(control_, r[36] == -1 ? layer : std::clamp(r[36], 0, 31), layer);
  if (!pic || pic->is8Bit) return;
  int dx = r[kLayerDst], dy = r[kLayerDst + 1], sx = 0, sy = 0, w = pic->width, h = pic->height;
  if (!pic->ClipSrc(dx, dy, sx, sy, w, h) || !pic->ClipDst(dx, dy, sx, sy, w, h)) return;
  // Rows above the screen are dropped from the source too: dy = -10 with h = 100 leaves 90 rows
  // starting 10 further down.
  if (dy < 0) {
    sy -= dy;
    h += dy;
    dy = 0;
  }
  h = std::min(h, ScreenHeight - dy);
  if (w < 1 || h < 1) return;
  const double swing = Swing(r);
  // The height is held to the screen before this, which limits how many offsets go into the
  // control's buffer.
  int32_t* offsets = control_->ScratchBuffer();
  for (int i = 0; i < h; ++i) offsets[i] = Offset(r, swing, i, h);
  ShiftedRows(*pic, dx, dy, sx, sy, w, h, true, offsets);
}

