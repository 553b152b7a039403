/*
 * Supplies the snow's own part of a particle field: the sheet layout, how a flake starts, and how
 * it moves. The constructor and SetParam both rebuild the sway table and then respawn the shared
 * flakes. Share picks by size class which of them a layer draws, so several layers can split one
 * field between them.
 */
#include "effects/particles/effect_snow2.h"

#include <cmath>

#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"

namespace {

const int kSizes[6] = {64, 48, 32, 24, 16, 8};
// Each row starts where the sizes before it end: 64, then 64 + 48 = 112, and so on.
const int kRows[6] = {0, 64, 112, 144, 168, 184};

const CParticleField::Kind kSnow = {
    CEffectSnow2::kFlakes, 6, kSizes, kRows, 20, "sys\\ta_eff_snow", "sys\\eff_snow",
    "ta_eff_snow.dwq 又は eff_snow.dwqが見つかりません"};

// Out of 25600 draws, class 0 gets 1, class 1 gets 9 and class 5 gets 11600, so large flakes are
// rare.
int ClassOf(int r) {
  if (r < 1) return 0;
  if (r < 10) return 1;
  if (r < 2000) return 2;
  if (r < 6000) return 3;
  if (r < 14000) return 4;
  return 5;
}

}  // namespace

CEffectSnow2::CEffectSnow2(CEffectControl* control, int number, bool twoDraws)
    : CParticleField(control, kSnow), number_(number), twoDraws_(twoDraws) {
  // Virtual calls made from this constructor reach this class's overrides, not those of a class
  // derived from it. Spawn reads twoDraws_, which is set by then.
  if (!loaded_) return;
  BuildTables();
  SpawnAll();
}

void CEffectSnow2::BuildTables() {
  for (int r = 0; r < kSwayRows; ++r) {
    const int n = 20 + r;
    // Entries are differences between neighbouring cosine values, so adding them frame by frame
    // traces the curve: for n = 20 the first is -48.
    for (int k = 0; k < n; ++k)
      sway_[0][r][k] =
          static_cast<int32_t>((std::cos(6.28318 * (k + 1) / n) - std::cos(6.28318 * k / n)) * 1000 + 0.5);
  }
}

void CEffectSnow2::Spawn(int index) {
  Particle& p = particles_[index];
  p.sizeClass = ClassOf(RandMod(25600));
  p.column = RandMod(4);
  // One draw reaches only 0..32767: wider screens take two, as effect 14 does.
  const int xr = ScreenWidth * 40, yr = ScreenHeight * 40;
  // A width of 800 gives 32000 and one draw; 1024 gives 40960 and takes two.
  const int32_t x = StartPosition(xr, twoDraws_ || xr > 32768);
  const int32_t y = StartPosition(yr, twoDraws_ || yr > 32768);
  p.stepX = RandMod(300) - 150;
  p.stepY = RandMod(200) + 500;
  p.phase = 0;
  p.period = RandMod(10) + 20;
  PlaceAt(p, x, y);
}

void CEffectSnow2::Step(Particle& p) {
  p.worldX += p.stepX + Sway(0, p);
  p.worldY += p.stepY;
}

void CEffectSnow2::Share(const EffectLayer& r, int* lo, int* hi, int* count) const {
  *lo = r[30] == -1 ? 0 : r[30];
  *hi = r[31] == -1 ? 5 : r[31];
  *count = kFlakes;
}

int CEffectSnow2::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 3);
  p.Store(r, 1, {20, 0, 5});
  Start(r, number_, r[29]);
  // The field is one for all layers: a start anywhere lays it out anew.
  BuildTables();
  SpawnAll();
  return 1;
}

void CEffectSnow2::Init(EffectLayer*, int) {}

void CEffectSnow2::ReSetParam(EffectLayer& r, int layer) {
  RestartFromWords(*this, r, 3, layer);
}
