/*
 * Shows small sprites that jitter about, vanish for a while and reappear elsewhere, and holds the
 * edge rules of effect 27 as well. Each sprite's timers, centre and animation live in the record.
 * Spawn draws the times and leaves the position to Place; Calcu runs the timers, jitters the
 * centre and then calls Pin to bring it back to its edge. CEffectKe has its own Place and Pin,
 * which remember an edge per sprite instead of using one for the whole layer.
 */
#include "effects/particles/effect_hae.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/particles/effect_ke.h"
#include "effects/particles/particle_util.h"

namespace {

// Words: 30/31 sprite size, 32 count, 33 edge, 34 kinds, 35 frames, 36
// frames a step, 37/38 visible and hidden time, 39 jitter, 40 chance.
int Count(const EffectLayer& r) { return std::clamp(r[32], 0, CEffectHae::kMaxSprites); }

}  // namespace

int CEffectHae::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  Start(r, number_, 999999);
  r[29] = 999999;
  r[30] = Bound(p.Get(2, 32));
  r[31] = Bound(p.Get(3, 32));
  r[32] = std::clamp(p.Get(4, 1), 0, kMaxSprites);
  r[33] = p.Get(5, 0);
  r[34] = Bound(p.Get(6, 1), 1);
  r[35] = Bound(p.Get(7, 1));
  r[36] = Bound(p.Get(8, 1));
  r[37] = Bound(p.Get(9, 30));
  r[38] = Bound(p.Get(10, 0));
  r[39] = Bound(p.Get(11, 10), 0);
  r[40] = p.Get(12, defaultChance_);
  for (int k = 13; k <= 16; ++k) r[28 + k] = p.Get(k, 0);
  // Spawning comes last because it reads the sizes, times and edge stored above.
  for (int i = 0; i < r[32]; ++i) Spawn(r, i, true);
  return 1;
}

int CEffectHae::CheckRecord(EffectLayer& r, int) {
  BoundWords(r, 30, 31);
  r[32] = std::clamp(r[32], 0, kMaxSprites);
  r[34] = Bound(r[34], 1);
  BoundWords(r, 35, 38);
  r[39] = Bound(r[39], 0);
  BoundWords(r, Word(0), Word(kMaxSprites) - 1);
  return 1;
}

void CEffectHae::Spawn(EffectLayer& r, int i, bool first) {
  const int w = Word(i);
  const int64_t visible = r[37], hidden = r[38];
  r[w + 4] = 0;
  r[w + 5] = 0;
  const int rv = GameRand();
  // At the start a sprite is hidden in proportion to the hidden time: with 30 visible and 10
  // hidden, remainders 30 to 39 of 40, one in four.
  if (first && rv % std::max<int64_t>(visible + hidden, 1) >= visible) {
    r[w] = 0;  // starts hidden
  } else {
    // Draws from half the time to about one and a half times it: 30 gives 15 to 44, and never less
    // than 1.
    r[w] = static_cast<int32_t>(std::max<int64_t>(RandMod(std::max<int64_t>(visible, 1)) + visible / 2, 1));
  }
  r[w + 1] = static_cast<int32_t>(std::max<int64_t>(RandMod(std::max<int64_t>(hidden, 1)) + hidden / 2, 1));
  const int x = RandMod(ScreenWidth);
  const int r2 = GameRand();
  Place(r, i, first, x, r2);
}

void CEffectHae::PlaceOn(EffectLayer& r, int i, int edge, int x, int r2) {
  const int w = Word(i), H = std::max(ScreenHeight, 1);
  // Edges are 1 top, 2 right, 3 bottom, 4 left; any other value means anywhere. The words hold the
  // sprite's centre, so half its size sets it flush inside: width 32 on a 640 wide screen gives x
  // = 624.
  switch (edge) {
    case 1: r[w + 2] = x; r[w + 3] = r[31] / 2; break;
    case 2: r[w + 2] = ScreenWidth - r[30] / 2; r[w + 3] = r2 % H; break;
    case 3: r[w + 2] = x; r[w + 3] = ScreenHeight - r[31] / 2; break;
    case 4: r[w + 2] = r[30] / 2; r[w + 3] = r2 % H; break;
    default: r[w + 2] = x; r[w + 3] = r2 % H; break;
  }
}

// Resets only the coordinate across the edge, so the jitter still carries the sprite along it.
void CEffectHae::PinTo(EffectLayer& r, int i, int edge) {
  const int w = Word(i);
  switch (edge) {
    case 1: r[w + 3] = r[31] / 2; break;
    case 2: r[w + 2] = ScreenWidth - r[30] / 2; break;
    case 3: r[w + 3] = ScreenHeight - r[31] / 2; break;
    case 4: r[w + 2] = r[30] / 2; break;
    default: break;
  }
}

void CEffectHae::Place(EffectLayer& r, int i, bool, int x, int r2) { PlaceOn(r, i, r[33], x, r2); }

void CEffectHae::Pin(EffectLayer& r, int i) { PinTo(r, i, r[33]); }

void CEffectHae::Calcu(EffectLayer& r, int) {
  if (r[kLayerFrame] > 10000) r[kLayerFrame] = 0;
  const int64_t j = r[39];
  for (int i = 0; i < Count(r); ++i) {
    const int w = Word(i);
    if (r[w] > 0) {
      --r[w];
    } else if (--r[w + 1] <= 0) {
      Spawn(r, i, false);
    }
    if (r[35] > 1) {
      if (++r[w + 5] >= r[36]) {
        r[w + 4] = r[w + 4] + 1 >= r[35] ? 0 : r[w + 4] + 1;
        r[w + 5] = 0;
      }
    }
    // Moves by -j to j; with jitter 0 the sprite stays put. Pin has to follow, since this shift
    // also leads away from the edge.
    r[w + 2] = static_cast<int32_t>(std::clamp<int64_t>(r[w + 2] + RandMod(2 * j + 1) - j, 0, ScreenWidth - 1));
    r[w + 3] = static_cast<int32_t>(std::clamp<int64_t>(r[w + 3] + RandMod(2 * j + 1) - j, 0, ScreenHeight - 1));
    Pin(r, i);
  }
}

void CEffectHae::Print(EffectLayer& r, int layer) {
  CPicture* sheet = SheetOfLayer(control_, layer, layer);
  if (!sheet) return;
  const int sw = r[30], sh = r[31], kinds = std::max(r[34], 1);
  for (int i = 0; i < Count(r); ++i) {
    const int w = Word(i);
    if (r[w] <= 0) continue;
    // The sprite's index picks the column, so it keeps its kind when it respawns.
    sheet->Blt(r[w + 2] - sw / 2, r[w + 3] - sh / 2, sw * (i % kinds),
               static_cast<int>(std::clamp<int64_t>(int64_t{sh} * r[w + 4], -kWordLimit, kWordLimit)), sw, sh, 1);
  }
}

void CEffectHae::ReSetParam(EffectLayer& r, int layer) {
  RestartFromWords(*this, r, 16, layer);
}

// ---- effect 27 -------------------------------------------------------------

int CEffectKe::PickEdge(int set) {
  // Bit e of the set allows edge e + 1. A single edge is returned without drawing a random number.
  switch (set) {
    case 0: case 1: case 2: return set;
    case 4: return 3;
    case 8: return 4;
    default: break;
  }
  int list[4], n = 0;
  // Set 6 lists edges 2 and 3 and picks one at random; a set with none of the four low bits gives
  // 0, anywhere.
  for (int e = 0; e < 4; ++e)
    if (set & (1 << e)) list[n++] = e + 1;
  return n == 0 ? 0 : list[GameRand() % n];
}

void CEffectKe::Place(EffectLayer& r, int i, bool first, int x, int r2) {
  // A respawn keeps the edge remembered in the seventh word; the Pin later in the same Calcu pulls
  // the sprite back to it.
  if (!first) {
    PlaceOn(r, i, 0, x, r2);
    return;
  }
  r[Word(i) + 6] = PickEdge(r[33]);
  PlaceOn(r, i, r[Word(i) + 6], x, r2);
}

void CEffectKe::Pin(EffectLayer& r, int i) {
  if (r[33] == 0) return;
  // The chance is in ten-thousandths per call: 50 picks an edge anew about once in 200 calls, and
  // the sprite jumps there at once if it differs.
  if (r[40] > 0 && GameRand() % 10000 < r[40]) r[Word(i) + 6] = PickEdge(r[33]);
  PinTo(r, i, r[Word(i) + 6]);
}
