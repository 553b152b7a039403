/*
 * Bends a picture row by row so that it seems to wave in perspective. ReSetParam takes the depth
 * geometry from the record and scatters the gusts, Calcu moves the gusts through the depths, and
 * Print adds a base wave and the waiting-free gusts into one table of row shifts for ShiftedRows.
 * The geometry and the gusts are members shared by all layers, so the latest start decides them,
 * and ReSetParam must run before Print can use Depth.
 */
#include "effects/particles/effect_grass_plane.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"
#include "effects/particles/tiled_sheet.h"

namespace {

// Words: 30 top row, 31 rows, 32/33 far and near depth, 34 direction, 35
// base amplitude, 36 gusts, 37 strength, 38 speed, 39 half range, 40 the
// picture's layer.
int Gusts(const EffectLayer& r) { return std::clamp(r[36], 0, CEffectGrassPlane::kGusts); }

}  // namespace

int CEffectGrassPlane::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 12);
  const int32_t total = p.Get(1, 20);
  const int32_t H = std::max(ScreenHeight, 1);
  Start(r, kNumber, total);
  r[29] = total;
  r[30] = std::clamp(p.Get(2, H / 2), 0, H - 1);
  r[31] = std::clamp(p.Get(3, H / 2), 1, std::max(H - r[30], 1));
  // The near depth divides: at least 1.
  r[33] = Bound(p.Get(5, 100), 1);
  r[32] = Bound(p.Get(4, 500));
  // The far depth must exceed the near one, since ReSetParam divides by their difference.
  if (r[32] <= r[33]) r[32] = r[33] + 1;
  r[34] = p.Get(6, 0);
  r[35] = Bound(p.Get(7, 100));
  r[36] = std::clamp(p.Get(8, 5), 0, kGusts);
  r[37] = Bound(p.Get(9, 100));
  r[38] = Bound(p.Get(10, 50));
  r[39] = Bound(p.Get(11, 20));
  r[40] = p.Get(12, -1);
  // Comes last because the gusts are drawn from the words set above.
  ReSetParam(r, layer);
  return 1;
}

int CEffectGrassPlane::CheckRecord(EffectLayer& r, int) {
  r[31] = Bound(r[31], 1);
  r[33] = Bound(r[33], 1);
  r[32] = Bound(r[32], r[33] + 1, kWordLimit + 1);
  r[35] = Bound(r[35]);
  r[36] = std::clamp(r[36], 0, kGusts);
  BoundWords(r, 37, 39);
  return 1;
}

void CEffectGrassPlane::NewGust(const EffectLayer& r, Gust& g, bool first) {
  const int64_t farZ = r[32], nearZ = r[33];
  g.delay = RandMod(50);
  // Each gust varies around the record's values: strength by 50 to 149 percent, speed by 70 to
  // 129, half range by 80 to 119. A speed word of 50 thus gives 35 to 64. The lower limit of 1
  // keeps a gust moving and its range from being empty.
  g.strength = static_cast<int32_t>((RandMod(100) + 50) * (int64_t{r[35]} * r[37] / 100) / 100);
  g.speed = static_cast<int32_t>(std::max<int64_t>((RandMod(60) + 70) * int64_t{r[38]} / 100, 1));
  g.halfRange = static_cast<int32_t>(std::max<int64_t>((RandMod(40) + 80) * int64_t{r[39]} / 100, 1));
  if (first) {
    // All gusts start at once, spread over the field.
    g.delay = 0;
    g.depth = static_cast<int32_t>(r[34] == 0 ? nearZ + RandMod(farZ - nearZ) : farZ - RandMod(farZ - nearZ));
  } else {
    // A renewed gust enters at the end it travels away from: near for direction 0, far otherwise.
    g.depth = r[34] == 0 ? r[33] : r[32];
  }
}

void CEffectGrassPlane::ReSetParam(EffectLayer& r, int) {
  far_ = r[32];
  near_ = r[33];
  rows_ = r[31];
  // Chosen so that Depth gives the far depth at row 0 and the near depth at row rows_. Depths 500
  // and 100 over 240 rows give z0_ = 300: row 0 is 100 x 300 / 60 = 500, row 240 is 100 x 300 /
  // 300 = 100.
  z0_ = far_ / (far_ - near_) * rows_;
  for (Gust& g : gusts_) NewGust(r, g, true);
}

void CEffectGrassPlane::Calcu(EffectLayer& r, int) {
  for (int i = 0; i < Gusts(r); ++i) {
    Gust& g = gusts_[i];
    // A waiting gust stands at its entry depth, and Print leaves it out until the delay is 0.
    if (g.delay > 0) {
      --g.delay;
    } else if (r[34] == 0) {
      g.depth = Bound(g.depth + g.speed);
      if (g.depth > r[32]) NewGust(r, g, false);
    } else {
      g.depth = Bound(g.depth - g.speed);
      if (g.depth < r[33]) NewGust(r, g, false);
    }
  }
}

double CEffectGrassPlane::Depth(int row) const { return near_ * z0_ / std::max(z0_ - rows_ + row, 0.1); }

void CEffectGrassPlane::Print(EffectLayer& r, int layer) {
  CPicture* pic = SheetOfLayer(control_, r[40] == -1 ? layer : std::clamp(r[40], 0, 31), layer);
  if (!pic || pic->is8Bit) return;
  // Offsets for every picture row, from the same depth rule below the
  // screen's height too.
  const int rows = std::max(ScreenHeight, pic->height);
  // The tables only grow, so a later picture with fewer rows reuses them.
  if (table_.size() < static_cast<size_t>(rows)) {
    table_.resize(rows);
    offsets_.resize(rows);
  }
  const double H = std::max(ScreenHeight, 1);
  // 31.4159 is five full turns, so with H = 480 the base wave repeats every 96 frames.
  const double tau = (r[34] == 1 ? -static_cast<double>(r[kLayerFrame]) : r[kLayerFrame]) / H * 31.4159;
  for (int row = 0; row < rows; ++row) {
    const double z = Depth(row);
    // near_ / z shrinks the shift with distance: at five times the near depth it is a fifth.
    table_[row] = static_cast<double>(static_cast<int64_t>(std::cos(z * 0.08 + tau) * (near_ / z) * r[35] + 0.5));
  }
  for (int i = 0; i < Gusts(r); ++i) {
    const Gust& g = gusts_[i];
    if (g.delay != 0) continue;
    const double lo = std::max(g.depth - g.halfRange, 1);
    double hi = static_cast<double>(g.depth) + g.halfRange;
    if (hi <= lo) hi = lo + 0.1;
    auto rowOf = [&](double d) {
      d = std::max(d, 0.1);
      // This is Depth solved for the row. The limits keep the cast to an integer defined.
      return static_cast<int64_t>(std::clamp(rows_ - (d - near_) * z0_ / d, -1e9, 1e9));
    };
    // Depth falls as rows go down the picture, so the gust's far end gives the first row.
    const int64_t from = std::max<int64_t>(rowOf(hi), 0), to = std::min<int64_t>(rowOf(lo), r[31] - 1);
    for (int64_t row = from; row <= to && row < rows; ++row) {
      const double z = Depth(static_cast<int>(row));
      // The bump is 0 at both ends of the range and 2 in the middle, so it joins the still rows
      // smoothly. Strength 100 at twice the near depth adds at most about 100 pixels.
      table_[row] += (1 - std::cos((z - lo) / (hi - lo) * 3.14159 * 2)) * g.strength * (near_ / z);
    }
  }
  for (int row = 0; row < rows; ++row)
    offsets_[row] = static_cast<int32_t>(std::clamp(table_[row] + 0.5, -1e8, 1e8));
  ShiftedRows(*pic, r[kLayerDst], r[kLayerDst + 1], 0, 0, pic->width, pic->height, false, offsets_.data());
}

