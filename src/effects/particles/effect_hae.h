// Effect 108: up to 16 small sprites cut from the layer's own picture that
// hover with a random jitter and appear and vanish by timers, anywhere or
// pinned to one screen edge. All state lives in the record; after a load
// the sprites are laid out anew. Parameters (from 2): sprite width and
// height, count, edge mode (1 top, 2 right, 3 bottom, 4 left, else
// anywhere), kinds (sheet columns), animation frames (sheet rows), frames
// per step, mean visible and hidden time, jitter.
#pragma once

#include "effects/common_effect.h"

class CEffectHae : public CCommonEffect {
 public:
  static constexpr int kNumber = 108;
  static constexpr int kMaxSprites = 16;
  // Sprite i's words: visible timer, hidden timer, centre x, centre y,
  // animation frame, step timer, edge.
  static constexpr int Word(int i) { return 45 + 8 * i; }

  explicit CEffectHae(CEffectControl* control) : CEffectHae(control, kNumber, 0) {}

  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

 protected:
  CEffectHae(CEffectControl* control, int number, int defaultChance)
      : CCommonEffect(control, kDrawsLayer), number_(number), defaultChance_(defaultChance) {}

  // Where a sprite spawned anew goes; first: laid out by a start.
  virtual void Place(EffectLayer& r, int i, bool first, int x, int r2);
  // Holds a sprite to its edge after the jitter.
  virtual void Pin(EffectLayer& r, int i);
  // Puts the centre on edge 1-4 (others: nothing).
  static void PinTo(EffectLayer& r, int i, int edge);
  static void PlaceOn(EffectLayer& r, int i, int edge, int x, int r2);

 private:
  void Spawn(EffectLayer& r, int i, bool first);

  int number_;
  int defaultChance_;
};
