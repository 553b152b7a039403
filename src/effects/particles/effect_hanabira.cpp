/*
 * Keeps a table of petals in blocks of 300 for each layer, and moves and draws one block per
 * Print. SetParam stores the parameters as words and, unless the keep word is set, refills the
 * layer's block; Print moves each petal a step, then draws the living ones at the eased opacity.
 * The layers share current_, which Spawn, Move and Draw read, so TakeWords has to copy the layer's
 * own words before they run.
 */
#include "effects/particles/effect_hanabira.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_ease.h"
#include "effects/particles/particle_util.h"

namespace {

// Words: 30 petals, 31/32 sprite size, 33 -1 = hidden, 34 kinds, 35/36
// spawn centre, 37 spread, 38/39 base speed, 40 respawn, 41 keep, 42
// reserved, 43/44 end and start opacity, 45 sway, 46 flutter base, 47
// frames, 48 reverse pick, 49/50 opacity ease mode and period, 51 steps.
int Petals(const EffectLayer& r) { return std::clamp(r[30], 0, CEffectHanabira::kPerLayer); }

// v + step + trunc(sway), held far outside any screen (a petal there has
// died long before).
int32_t Advance(int32_t v, int32_t step, double sway) {
  constexpr double kFar = 1 << 30;
  // Clamped while still a double, because casting a value outside the range of int64_t is
  // undefined; the sum is then made in 64 bits.
  const int64_t s = static_cast<int64_t>(std::clamp(sway, -kFar, kFar));
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} + step + s, -(1 << 30), 1 << 30));
}

}  // namespace

CEffectHanabira::CEffectHanabira(CEffectControl* control)
    : CCommonEffect(control, kDrawsLayer), petals_(static_cast<size_t>(kPerLayer) * kLayers) {
  for (Petal& p : petals_) Spawn(p);
}

void CEffectHanabira::TakeWords(const EffectLayer& r) {
  current_.centreX = Bound(r[35]);
  current_.centreY = Bound(r[36]);
  current_.spread = Bound(r[37], 1);
  current_.speedX = Bound(r[38]);
  current_.speedY = Bound(r[39]);
  current_.respawn = r[40];
  current_.kinds = std::clamp(r[34], 1, kMaxCells);
  current_.frames = std::clamp(r[47], 1, kMaxCells);
  current_.reversePick = r[48];
  current_.base = Bound(r[46], 0);
  current_.steps = std::clamp(r[51], 1, kMaxCells);
}

void CEffectHanabira::Spawn(Petal& p) const {
  const Current& c = current_;
  // One number holds kind, frame and blend step: with 4 steps and 3 frames, cell 17 is kind 17 /
  // 12 = 1, sheet cell 17 / 4 = 4 and blend step 17 % 4 = 1. The factors are at most 1024 each, so
  // the product fits int32_t.
  p.cell = RandMod(int64_t{c.steps} * c.frames * c.kinds);
  const int64_t s = std::max(c.spread, 1);
  p.x = static_cast<int32_t>((c.centreX + RandMod(2 * s) - s / 2) * 100);
  p.y = static_cast<int32_t>((c.centreY + RandMod(2 * s) - s / 2) * 100);
  const int64_t a = int64_t{c.speedX} * 100, b = int64_t{c.speedY} * 100;
  const int64_t hx = std::max<int64_t>(std::llabs(a / 2), 1), hy = std::max<int64_t>(std::llabs(b / 2), 1);
  // Varies the step by about a quarter either way: speed -100 gives a = -10000 and hx = 5000, so
  // steps run from -12500 to -7501.
  p.stepX = static_cast<int32_t>(a + RandMod(hx) - hx / 2);
  p.stepY = static_cast<int32_t>(b + RandMod(hy) - hy / 2);
  p.period = std::max(c.base / 2 + RandMod(std::max(c.base, 1)) + 2, 1);
  p.phase = RandMod(p.period);
  p.reverse = 0;
  if (c.reversePick && GameRand() % 100 < 50) p.reverse = 1;
}

int CEffectHanabira::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 24);
  p.Put(r, 1, 20);
  Start(r, kNumber, r[29]);
  r[42] = std::clamp(p.Get(14, 0), 0, kPerLayer - 1);
  // Needs word 42 already set, as that lowers the count: with 250 reserved, 100 petals become 50.
  r[30] = std::min(std::clamp(p.Get(2, 100), 1, kPerLayer), kPerLayer - r[42]);
  r[31] = Bound(p.Get(3, 100));
  r[32] = Bound(p.Get(4, 100));
  r[33] = p.Get(5, 0);
  r[34] = std::clamp(p.Get(6, 1), 1, kMaxCells);
  r[35] = Bound(p.Get(7, 600));
  r[36] = Bound(p.Get(8, 300));
  r[37] = Bound(p.Get(9, 100));
  r[38] = Bound(p.Get(10, -100));
  r[39] = Bound(p.Get(11, 10));
  p.Store(r, 12, {0, 0});
  p.Store(r, 15, {100, 100});
  r[45] = Bound(p.Get(17, 100));
  r[46] = Bound(p.Get(18, 50));
  r[47] = std::clamp(p.Get(19, 1), 1, kMaxCells);
  p.Store(r, 20, {1, 0, 0});
  r[51] = std::clamp(p.Get(23, 1), 1, kMaxCells);
  r[52] = p.Get(24, 0);
  // With the keep word set, the petals already in the block fly on and meet the new parameters in
  // Print.
  if (r[41] == 0) {
    TakeWords(r);
    const int L = layer < 0 ? 0 : layer;
    if (L < kLayers)
      for (int i = 0; i < r[30]; ++i) Spawn(petals_[static_cast<size_t>(L) * kPerLayer + i]);
  }
  return 1;
}

void CEffectHanabira::Move(Petal& p, double swayX, double swayY, int sw, int sh) const {
  if (p.cell == -1) {
    if (!current_.respawn) return;
    Spawn(p);
  }
  if (current_.frames > 1) {
    // One blend step a frame through the frames of the petal's kind.
    const int32_t c = current_.steps * current_.frames;
    const int32_t m = static_cast<int32_t>(Wrap(p.cell, c));
    // Wraps inside the petal's kind: with c = 12, cell 23 goes forward to 12 and cell 12 goes back
    // to 23. The added c keeps the left side of % from going negative.
    p.cell = c * (p.cell / c) + (c + m + (p.reverse ? -1 : 1)) % c;
  }
  p.phase = (p.phase + 1) % std::max(p.period, 1);
  const double s = std::sin(6.28318 * p.phase / std::max(p.period, 1));
  p.x = Advance(p.x, p.stepX, swayX * s * 0.2 + 0.5);
  p.y = Advance(p.y, p.stepY, swayY * s * 0.2 + 0.5);
  const int left = -sw / 2, top = -sh / 2, right = ScreenWidth + sw / 2, bottom = ScreenHeight + sh / 2;
  // A petal dies only beyond an edge it moves towards, so one spawned outside the opposite edge
  // can still drift in.
  if ((p.stepX >= 0 && p.x / 100 > right) || (p.stepX < 0 && p.x / 100 < left) ||
      (p.stepY >= 0 && p.y / 100 > bottom) || (p.stepY < 0 && p.y / 100 < top))
    p.cell = -1;
}

void CEffectHanabira::Draw(CPicture* sheet, const Petal& p, int t, int sw, int sh) const {
  const int cols = sheet->width / sw;
  const int x = p.x / 100 - sw / 2, y = p.y / 100 - sh / 2;
  const int steps = current_.steps, frames = current_.frames;
  auto sx = [&](int cell) { return (cell % cols) * sw; };
  auto sy = [&](int cell) { return static_cast<int>(std::min<int64_t>(int64_t{cell / cols} * sh, kWordLimit)); };
  if (steps <= 1) {
    if (t == 100) {
      sheet->Blt(x, y, sx(p.cell), sy(p.cell), sw, sh, 1);
    } else {
      sheet->TransLucentBlt3(x, y, sx(p.cell), sy(p.cell), sw, sh, t);
    }
    return;
  }
  // Going forward with 4 steps and 3 frames, cell 17 shows sheet cell 4 with e = 25 and blends in
  // cell 5; from cell 5 the next is 3, the first of that kind. At t = 80 the weights are 60 and
  // 20.
  const int c = p.cell / steps, e = (p.cell % steps) * 100 / steps;
  int d;
  if (!p.reverse) {
    d = (c + 1) % frames == 0 ? frames * (c / frames) : c + 1;
  } else {
    d = c % frames == 0 ? c + frames - 1 : c - 1;
  }
  sheet->ChangeTransLucentBlt(x, y, sx(c), sy(c), sw, sh, t * (100 - e) / 100, t * e / 100, sheet, sx(d), sy(d));
}

void CEffectHanabira::Print(EffectLayer& r, int layer) {
  const int32_t T = std::max(r[kLayerTotal], 1);
  const int sw = r[31], sh = r[32];
  CPicture* sheet = SheetOfLayer(control_, layer, layer);
  if (r[kLayerFrame] >= T || r[33] == -1 || !sheet || sw < 1 || sh < 1) return;
  // Draw takes a remainder by the number of columns, so a sheet narrower than one sprite has to
  // stop here.
  if (sheet->width / sw < 1 || sheet->height / sh < 1) return;
  const int L = layer < 0 ? 0 : layer;
  if (L >= kLayers) return;
  TakeWords(r);
  // The base velocity turned by a right angle, scaled by the sway percent.
  const double swayX = -static_cast<double>(current_.speedY) * r[45];
  const double swayY = static_cast<double>(current_.speedX) * r[45];
  Petal* first = &petals_[static_cast<size_t>(L) * kPerLayer];
  const int n = Petals(r);
  // Comes before the opacity test, so petals fly on while faded out; a layer hidden by word 33 has
  // returned above and its petals stand still.
  for (int i = 0; i < n; ++i) Move(first[i], swayX, swayY, sw, sh);
  int t = EffectEase(r[kLayerFrame], T, r[44], r[43], r[50], r[49]);
  if (t <= 0) return;
  t = std::min(t, 100);
  const int left = -sw / 2, top = -sh / 2, right = ScreenWidth + sw / 2, bottom = ScreenHeight + sh / 2;
  for (int i = 0; i < n; ++i) {
    const Petal& p = first[i];
    if (p.cell == -1) continue;
    const int px = p.x / 100, py = p.y / 100;
    if (px < left || px >= right || py < top || py >= bottom) continue;
    Draw(sheet, p, t, sw, sh);
  }
}

void CEffectHanabira::ReSetParam(EffectLayer& r, int layer) {
  RestartFromWords(*this, r, 24, layer);
}
