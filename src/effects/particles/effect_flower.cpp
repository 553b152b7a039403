/*
 * Supplies the petals' own rules to the shared particle field: how one is created, how it moves
 * and which flutter frame it shows. Init builds the sway tables and spawns the whole field;
 * SetParam only fills the record with what its layer draws, which Share hands on.
 */
#include "effects/particles/effect_flower.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"

namespace {

const int kSizes[3] = {32, 16, 8};
// Each entry is the sum of the sizes before it, so the two arrays change together.
const int kRows[3] = {0, 32, 48};

const CParticleField::Kind kPetal = {
    CEffectFlower::kPetals, 3, kSizes, kRows, 30, "sys\\ta_eff_saku", "sys\\eff_saku",
    "ta_eff_saku.dwq 又は eff_saku.dwqが見つかりません"};

// The classes are fixed by index: many small far petals, fewer near ones.
int ClassOfPetal(int i) { return i < 50 ? 2 : i < 85 ? 1 : 0; }

// The flutter frames run 0, 1, 2, 3, 4, 3, 2, 1 over one sway period.
int FrameOf(int phase, int period) {
  // The phase must lie in 0 to period - 1. With period 30, phase 19 gives f = 5 and so frame 3.
  const int f = phase * 8 / period;
  return f >= 5 ? 8 - f : f;
}

}  // namespace

CEffectFlower::CEffectFlower(CEffectControl* control) : CParticleField(control, kPetal) {}

void CEffectFlower::BuildTables() {
  for (int r = 0; r < kSwayRows; ++r) {
    const int n = 30 + r, q = n / 4;
    for (int k = 0; k < n; ++k) {
      // Differences of a cosine cancel over a full cycle, so the sideways sway brings a petal back
      // but for rounding.
      sway_[0][r][k] = static_cast<int32_t>(
          (std::cos(6.28318 * (q + k + 1) / n) - std::cos(6.28318 * (q + k) / n)) * 2000 + 0.5);
      // Runs from -240 to at most 60, so a petal with the smallest stepY of 200 can briefly rise
      // by 40.
      sway_[1][r][k] = static_cast<int32_t>((std::sin(6.28318 * (k % (n / 2)) / n) - 0.8) * 300);
    }
  }
}

void CEffectFlower::Spawn(int index) {
  Particle& p = particles_[index];
  // Index 0 to 49 is class 2, 50 to 84 class 1, the rest class 0.
  p.sizeClass = ClassOfPetal(index);
  p.column = 0;
  const int32_t x = StartPosition(ScreenWidth * 40, true);
  const int32_t y = StartPosition(ScreenHeight * 40, true);
  p.stepX = RandMod(600) - 300;
  p.stepY = RandMod(150) + 200;
  p.phase = 0;
  p.period = RandMod(10) + 30;
  PlaceAt(p, x, y);
  p.column = FrameOf(p.phase, p.period);
}

void CEffectFlower::Step(Particle& p) {
  p.worldX += p.stepX + Sway(0, p);
  p.worldY += p.stepY + Sway(1, p);
  p.column = FrameOf(p.phase, p.period);
}

void CEffectFlower::Share(const EffectLayer& r, int* lo, int* hi, int* count) const {
  *lo = r[30];
  *hi = r[31];
  *count = r[32];
}

int CEffectFlower::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 4);
  Start(r, kNumber, 99999);
  p.Store(r, 1, {20, 0, 2});
  r[32] = std::min(kPetals, p.Get(4, kPetals / 2));
  return 1;
}

int CEffectFlower::CountIsEnd(EffectLayer&, int) { return 1; }

void CEffectFlower::Init(EffectLayer*, int) {
  BuildTables();
  SpawnAll();
}
