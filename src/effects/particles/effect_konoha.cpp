/*
 * Works out each leaf afresh in Print from the frame counter and the record's words, so no leaf is
 * stored. A leaf's number counts as extra age: leaf i has the radius and turn that leaf 0 reaches
 * i frames later, plus an angle of its own. The constructor fills the whole-degree tables Print
 * reads, CheckRecord holds the counts Print divides by, and Calcu turns the frame counter back
 * once it passes 10000.
 */
#include "effects/particles/effect_konoha.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"

CEffectKonoha::CEffectKonoha(CEffectControl* control) : CCommonEffect(control, kDrawsLayer) {
  for (int d = 0; d < 360; ++d) {
    const double a = d / 360.0 * 6.28318;
    cos_[d] = static_cast<int>(std::cos(a) * 256 + 0.5);
    sin_[d] = static_cast<int>(std::sin(a) * 256 + 0.5);
  }
}

// Words: 30/31 sprite size, 32 kinds, 33 turning frames, 34 leaves, 35
// arms, 36 radius growth, 37 turn, 38/39 start and end radius, 40 frame
// offset, 41/42 centre. The frame counts and the arms divide 360: they are
// held to 1..360.
int CEffectKonoha::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 16);
  Start(r, kNumber, 999999);
  r[29] = 999999;
  p.Store(r, 2, {32, 32, 1, 1, 100, 3, 7, 15, 0, 1000, 0, ScreenWidth / 2, ScreenHeight / 2, 0, 0});
  return CheckRecord(r, layer);
}

int CEffectKonoha::CheckRecord(EffectLayer& r, int) {
  BoundWords(r, 30, 42);
  r[33] = std::clamp(r[33], 1, 360);
  r[34] = std::clamp(r[34], 0, kMaxLeaves);
  r[35] = std::clamp(r[35], 1, 360);
  return 1;
}

// Going back to word 40 makes b in Print 0 again, so the leaves do not wait through the opening
// frames a second time.
void CEffectKonoha::Calcu(EffectLayer& r, int) {
  if (r[kLayerFrame] > 10000) r[kLayerFrame] = r[40];
}

void CEffectKonoha::Print(EffectLayer& r, int layer) {
  CPicture* sheet = SheetOfLayer(control_, layer, layer);
  const int n = std::clamp(r[34], 0, kMaxLeaves);
  if (!sheet || n <= 0) return;
  const int64_t sw = r[30], sh = r[31], kinds = r[32], frames = std::clamp(r[33], 1, 360);
  const int64_t b = int64_t{r[kLayerFrame]} - r[40];
  const int64_t v = 360 / frames, g = 360 / std::clamp(r[35], 1, 360);
  const int64_t start = r[38], end = r[39];
  const int64_t span = std::llabs(end - start) == 0 ? 1 : std::llabs(end - start);
  const int64_t W = ScreenWidth, H = ScreenHeight;
  int64_t arm = 0;
  for (int64_t i = 0; i < n; ++i) {
    arm = (arm + g) % 360;
    if (b + i < 0) continue;
    const int64_t t = r[36] * (b + i);
    // With start 0, end 1000 and growth 7, an age of 150 frames gives 1050 % 1000, a radius of 50.
    const int64_t d = end < start ? std::max<int64_t>(start - t % span, 0) : start + t % span;
    const int64_t a = Wrap(Wrap(360 * i / n, 360) + Wrap(r[37] * (b + i), 360) + arm, 360);
    const int64_t x = d * cos_[a] / 256 + r[41] - sw / 2, y = d * sin_[a] / 256 + r[42] - sh / 2;
    if (x < -sw || x >= W + sw || y < -sh || y >= H + sh) continue;
    const int64_t row = kinds < 2 ? 0 : i % kinds;
    // Adding half a step picks the nearest turning frame: with 8 frames v is 45, and angle 350
    // gives 372, wrapped to 12, column 0. The last remainder matters when the frames do not divide
    // 360: 7 frames of 51 degrees could otherwise reach column 7.
    const int64_t column = frames < 2 ? 0 : (Wrap(v / 2 + a, 360) / v) % frames;
    sheet->Blt(static_cast<int>(x), static_cast<int>(y), static_cast<int>(column * sw), static_cast<int>(row * sh),
               static_cast<int>(sw), static_cast<int>(sh), 1);
  }
}

