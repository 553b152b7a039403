/*
 * Runs a pool of sprites that fall in a world space and are scaled to the screen by their size.
 * Derived classes supply the sway tables, the spawning, the step and each layer's share. The first
 * Print of a frame moves the whole pool, and later ones only draw from it.
 */
#include "effects/particles/particle_field.h"

#include <algorithm>
#include <string>

#include "base/graphics/picture_load.h"
#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"
#include "host/host_dialog.h"
#include "host/host_text.h"

// No particle is spawned here: a virtual call from this constructor can't reach the derived
// class's Spawn.
CParticleField::CParticleField(CEffectControl* control, const Kind& kind)
    : CCommonEffect(control), kind_(kind), particles_(static_cast<size_t>(kind.count)) {
  sheet_.Init();
  LoadSheet();
}

CParticleField::~CParticleField() { sheet_.Flush(); }

void CParticleField::LoadSheet() {
  // The loader's own box stays quiet; the field names both files at once.
  const int report = DwqLoadErrorSwitch();
  SetDwqLoadErrorSwitch(0);
  // The fallback is tried only when the first sheet fails. The caller's error switch is put back
  // afterwards and also decides whether the field's own box appears.
  loaded_ = sheet_.LoadDWQ(kind_.sheet, 0) != 0 || sheet_.LoadDWQ(kind_.fallback, 1) != 0;
  SetDwqLoadErrorSwitch(report);
  if (!loaded_ && report) HostMessageBox("Error", SjisLiteral(kind_.missing), kHostBoxOk);
}

int32_t CParticleField::StartPosition(int range, bool twoDraws) {
  if (range < 1) return 0;
  if (!twoDraws) return RandMod(range);
  const int hi = RandMod(16);
  // The first draw counts blocks of 32768: 3 and then 100 give 98404, which for a range of 25600
  // is 21604.
  return static_cast<int32_t>((static_cast<int64_t>(hi) * 32768 + GameRand()) % range);
}

void CParticleField::Project(Particle& p) const {
  const int64_t size = Size(p);
  p.screenX = static_cast<int32_t>(static_cast<int64_t>(p.worldX) * size / 2560);
  p.screenY = static_cast<int32_t>(static_cast<int64_t>(p.worldY) * size / 2560);
}

void CParticleField::PlaceAt(Particle& p, int32_t x, int32_t y) const {
  // Undoes Project's scaling: x 4000 at size 32 gives world 8000, which projects to pixel 100,
  // that is 4000 / 40.
  p.worldX = x * 64 / Size(p);
  p.worldY = y * 64 / Size(p);
  Project(p);
}

void CParticleField::SpawnAll() {
  for (int i = 0; i < kind_.count; ++i) Spawn(i);
}

void CParticleField::Move() {
  for (int i = 0; i < kind_.count; ++i) {
    Particle& p = particles_[i];
    // The phase stays below the period and is advanced before Step, which may use it to index the
    // sway table.
    p.phase = p.phase + 1 >= p.period ? 0 : p.phase + 1;
    Step(p);
    Project(p);
    if (p.screenY >= ScreenHeight) {
      // It re-enters above the top edge with new random values.
      Spawn(i);
      // Replaces the height Spawn chose, so the screen position must be projected again. At size
      // 32 it becomes -12.
      p.worldY = -1000;
      Project(p);
    }
  }
}

void CParticleField::FrameEnd(EffectLayer&, int) { moved_ = false; }

void CParticleField::Print(EffectLayer& r, int) {
  if (!loaded_) return;
  if (!moved_) {
    Move();
    moved_ = true;
  }
  int lo = 0, hi = 0, count = 0;
  Share(r, &lo, &hi, &count);
  count = std::clamp(count, 0, kind_.count);
  for (int i = 0; i < count; ++i) {
    const Particle& p = particles_[i];
    if (p.sizeClass < lo || p.sizeClass > hi) continue;
    const int size = Size(p);
    sheet_.Blt(p.screenX, p.screenY, Column(p) * size, kind_.sheetRows[p.sizeClass], size, size, 1);
  }
}
