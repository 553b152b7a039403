#include "effects/filters/effect_noise.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/filters/filter_common.h"
#include "effects/filters/shifted_rows.h"
#include "effects/game_random.h"

namespace {

// The words of band i.
int Life(int i) { return 45 + 8 * i; }
int Row(int i) { return 46 + 8 * i; }
int Thickness(int i) { return 47 + 8 * i; }
int Strength(int i) { return 48 + 8 * i; }

// The band count of a record, from a script or a save: 0..16.
int Bands(const EffectLayer& r) { return std::clamp(r[30], 0, CEffectNoise::kBands); }

// Band rows beyond this are far below any screen; the limit keeps a band's
// loop (and its random draws) finite for any record.
constexpr int64_t kMaxThickness = 1 << 16;

}  // namespace

// Words: 29 total, 30 band count (at most 16), 31 band amplitude, 32 rows
// per half wave, 33 thickness, 34 its variation in percent, 35 band life,
// 36 band speed, 37 row jitter in 1/100 pixel, 38/39 opacity percent at the
// end/start, 40/41 its ease mode/period, 42-44 kept; bands from word 45.
int CEffectNoise::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 16);
  r[29] = p.Get(1, 20);
  r[30] = std::min(p.Get(2, 2), kBands);
  p.Store(r, 3, {32, 2, 40, 50, 50, 0, 0, 100});
  r[39] = p.Get(11, r[38]);
  for (int k = 12; k <= 16; ++k) r[28 + k] = p.Get(k, 0);
  Start(r, kNumber, r[29]);
  for (int i = 0; i < Bands(r); ++i) InitBand(r, i, layer);
  return 1;
}

int CEffectNoise::BandHeight(const EffectLayer& r, int layer) {
  const CPicture* p = OwnPicture(control_, layer);
  return r[kLayerPicture] != -1 && p->PixelsUsable() ? p->height : ScreenHeight;
}

void CEffectNoise::InitBand(EffectLayer& r, int i, int layer) {
  const int64_t h = BandHeight(r, layer);
  int64_t life = r[35];
  const int64_t e = 2 * int64_t{r[35]} / 10;
  if (e > 0) life += GameRand() % (2 * e) - e;
  r[Life(i)] = Sat32(std::max<int64_t>(life, 1));
  const int64_t g = int64_t{r[33]} * r[34] / 100;
  int64_t thickness = r[33];
  if (g > 0) thickness += GameRand() % (2 * g) - g;
  r[Thickness(i)] = Sat32(std::max<int64_t>(thickness, 1));
  r[Row(i)] = Sat32(GameRand() % std::max<int64_t>(h - r[Thickness(i)], 1));
  r[Strength(i)] = GameRand() % 60 + 20;
}

void CEffectNoise::Calcu(EffectLayer& r, int layer) {
  if (r[kLayerPicture] == -1 || !OwnPicture(control_, layer)->PixelsUsable()) return;
  const int64_t h = BandHeight(r, layer);
  for (int i = 0; i < Bands(r); ++i) {
    r[Life(i)] = Sat32(int64_t{r[Life(i)]} - 1);
    if (r[Life(i)] <= 0) InitBand(r, i, layer);
    const int64_t row = int64_t{r[Row(i)]} + r[36];
    r[Row(i)] = Sat32(row);
    if (row < -int64_t{r[Thickness(i)]} || row >= h) InitBand(r, i, layer);
    const int a = GameRand(), b = GameRand();
    int64_t strength = int64_t{r[Strength(i)]} + a % 10 - 6;
    if (b % 100 == 0 || b % 100 == 1) strength += GameRand() % 160 - 40;
    r[Strength(i)] = static_cast<int32_t>(std::clamp<int64_t>(strength, 30, 100));
  }
}

void CEffectNoise::Print(EffectLayer& r, int layer) {
  const int H = ScreenHeight;
  if (!ScreenPixels || ScreenWidth < 1 || H < 1 || r[kLayerPicture] == -1) return;
  int o = 256;
  if (r[39] != 100 || r[39] != r[38]) o = std::clamp(EaseTimes256(r, r[39], r[38], r[41], r[40]), 0, 256);
  int32_t* off = control_->ScratchBuffer();
  for (int Y = 0; Y < H; ++Y) {
    off[Y] = 0;
    if (r[37] > 0) {
      const int j = (GameRand() % r[37] + 50) / 100;
      if (j > 0) off[Y] = GameRand() % 2 == 1 ? j : -j;
    }
  }
  const int64_t y = r[kLayerDst + 1];
  // Absurd amplitudes and wave lengths are held where the products below
  // stay inside 64 bits.
  const int64_t v = std::clamp<int64_t>(r[32], 1, kMaxThickness);
  const int64_t amp = std::clamp<int64_t>(r[31], -(1 << 24), 1 << 24);
  for (int i = 0; i < Bands(r); ++i) {
    const int64_t t = std::min<int64_t>(r[Thickness(i)], kMaxThickness);
    const int64_t R = std::max<int64_t>(y, 0) + r[Row(i)];
    const int64_t w = std::max<int64_t>(t / 2, 1);
    const int64_t scale = std::max<int64_t>(amp * r[Strength(i)] / 100, 1);
    int64_t u = 100;
    for (int64_t j = 0; j < t; ++j) {
      if (j % v == 0) u = GameRand() % 70 + 30;
      const int64_t sign = j % (2 * v) < v ? 1 : -1;
      int64_t B = j % w;
      if (j % t >= w) B = j % t < 2 * w ? w - j % w : 0;
      if (R + j < 0 || R + j >= H) continue;
      const int64_t add = sign * ((v - 2 * (j % v)) * B * u * scale / (v * w * 100));
      off[R + j] = Sat32(off[R + j] + add);
    }
  }
  // Rows moved a whole screen or more are simply off it.
  for (int Y = 0; Y < H; ++Y) off[Y] = std::clamp(off[Y], -ScreenWidth, ScreenWidth);
  DrawShiftedRows(OwnPicture(control_, layer), r[kLayerDst], y, off, o);
}
