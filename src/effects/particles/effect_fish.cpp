/*
 * Moves and draws a school of sprites whose whole state sits in the record, four words each.
 * SetParam scatters them over the area, Calcu moves them, and Print picks the sheet cell from the
 * sign of the speed and the animation counter. The sign of the speed word is the direction, so
 * movement and picture cannot disagree.
 */
#include "effects/particles/effect_fish.h"

#include <algorithm>
#include <cstdlib>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"

// Words: 30 count, 31/32 sprite size, 33-36 the area, 37 kinds, 38 frames,
// 39 frames a step, 40/41 slowest and fastest speed, 42 the chance of a turn.
namespace {

int Count(const EffectLayer& r) { return std::clamp(r[30], 0, CEffectFish::kMaxFish); }

}  // namespace

int CEffectFish::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  Start(r, kNumber, 999999);
  r[29] = 999999;
  r[30] = std::clamp(p.Get(2, 1), 0, kMaxFish);
  r[31] = Bound(p.Get(3, 32));
  r[32] = Bound(p.Get(4, 32));
  r[33] = Bound(p.Get(5, 0));
  r[34] = Bound(p.Get(6, 0));
  r[35] = Bound(p.Get(7, ScreenWidth));
  r[36] = Bound(p.Get(8, ScreenHeight));
  r[37] = Bound(p.Get(9, 1));
  r[38] = Bound(p.Get(10, 1), -1024, 1024);
  r[39] = Bound(p.Get(11, 1), -1024, 1024);
  r[40] = Bound(p.Get(12, 1));
  r[41] = std::max(Bound(p.Get(13, 3)), r[40]);
  p.Store(r, 14, {100, 0, 0});
  for (int i = 0; i < r[30]; ++i) {
    const int w = Word(i);
    r[w] = r[33] + RandMod(std::max(r[35] - r[31], 1));
    r[w + 1] = r[34] + RandMod(std::max(r[36] - r[32], 1));
    r[w + 2] = NewSpeed(r);
    r[w + 3] = 0;
  }
  return 1;
}

int CEffectFish::CheckRecord(EffectLayer& r, int) {
  r[30] = std::clamp(r[30], 0, kMaxFish);
  BoundWords(r, 31, 37);
  BoundWords(r, 38, 39, -1024, 1024);
  BoundWords(r, 40, 41);
  r[41] = std::max(r[41], r[40]);
  // All 40 slots are bounded, words 45 to 204, not just those in use.
  BoundWords(r, Word(0), Word(kMaxFish) - 1);
  return 1;
}

int32_t CEffectFish::NewSpeed(const EffectLayer& r) {
  int32_t speed = r[40] + RandMod(std::max(r[41] - r[40] + 1, 1));
  if (GameRand() % 100 < 50) speed = -speed;
  return speed;
}

void CEffectFish::Calcu(EffectLayer& r, int) {
  if (r[kLayerFrame] > 10000) r[kLayerFrame] = 0;
  const int32_t left = r[33], top = r[34], sw = r[31], sh = r[32];
  const int32_t right = left + r[35], bottom = top + r[36] - sh;
  const int32_t cycle = std::max(r[38] * r[39], 1);
  for (int i = 0; i < Count(r); ++i) {
    const int w = Word(i);
    // The chance is in ten-thousandths per call: 100 renews a sprite's speed about once in 100
    // calls.
    if (r[42] > 0 && GameRand() % 10000 < r[42]) {
      r[w + 2] = NewSpeed(r);
      r[w + 3] = 0;
      r[w + 1] = std::min(std::max(r[w + 1] + GameRand() % 5 - 2, top), bottom);
    }
    r[w] = Bound(r[w] + r[w + 2]);
    if (r[w] < left) {
      r[w] = left;
      // Setting the sign rather than flipping it always points the sprite back inside, whatever
      // its speed was.
      r[w + 2] = std::abs(r[w + 2]);
    }
    // With the right side at 640 and width 32, x = 606 at speed 3 reaches 609, is put back to 608
    // and leaves at speed -3.
    if (r[w] + sw > right) {
      r[w] = right - sw;
      r[w + 2] = -std::abs(r[w + 2]);
    }
    r[w + 3] = static_cast<int32_t>(Wrap(int64_t{r[w + 3]} + 1, cycle));
  }
}

void CEffectFish::Print(EffectLayer& r, int layer) {
  CPicture* sheet = SheetOfLayer(control_, layer, layer);
  if (!sheet) return;
  const int sw = r[31], sh = r[32], kinds = r[37], frames = r[38];
  const int q = std::max(r[39], 1);
  for (int i = 0; i < Count(r); ++i) {
    const int w = Word(i);
    // Sprite 5 of 3 kinds is kind 2: column 4 swimming left, 5 swimming right.
    const int column = (r[w + 2] > 0 ? 1 : 0) + (kinds > 1 ? 2 * (i % kinds) : 0);
    // With 4 frames of 3 steps each, counter 7 shows row 2.
    const int row = frames < 2 ? 0 : static_cast<int>(Wrap(r[w + 3], std::max(frames * q, 1)) / q);
    sheet->Blt(r[w], r[w + 1], column * sw, row * sh, sw, sh, 1);
  }
}

