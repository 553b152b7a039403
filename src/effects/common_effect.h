// The base of every screen effect. One object per effect number serves all
// 32 layers, so an effect keeps its per-layer state in the layer's record;
// the manager calls the operations below with that record and the layer's
// number 0..31.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "effects/effect_layer.h"

class CEffectControl;

class CCommonEffect {
 public:
  // What CheckPut and CountIsEnd answer where an effect does not work the
  // answer out from its record.
  enum Habit : unsigned {
    kPutsLayer = 0,          // CheckPut 1: the manager puts the layer picture before Print
    kDrawsLayer = 1 << 0,    // CheckPut 0: Print draws the layer picture itself
    kRedrawsAtEnd = 1 << 1,  // CountIsEnd 1: the end asks for a full redraw; the layer runs on
  };

  explicit CCommonEffect(CEffectControl* control, unsigned habits = kPutsLayer)
      : control_(control), habits_(habits) {}
  virtual ~CCommonEffect() = default;
  CCommonEffect(const CCommonEffect&) = delete;
  CCommonEffect& operator=(const CCommonEffect&) = delete;

  // Starts the effect on the layer from the script's parameters: 1 started,
  // 0 refused (the record is then unchanged).
  virtual int SetParam(EffectLayer& record, int count, const int32_t* params, int layer);
  // Asked when the frame counter has reached the total, and again on every
  // end check while it stays there; non-zero asks for a full redraw.
  virtual int CountIsEnd(EffectLayer& record, int layer);
  virtual void FrameEnd(EffectLayer& record, int layer);
  // Once after all effects exist, with no record and layer -1.
  virtual void Init(EffectLayer* record, int layer);
  virtual void Calcu(EffectLayer& record, int layer);
  virtual void Print(EffectLayer& record, int layer);
  // Non-zero when Print changes each screen row from that row alone (and
  // from pictures, never from other rows of the screen) and changes nothing
  // else: the manager may then put the layer and print a band of rows at a
  // time, the put rows still in the cache, through PrintRows.
  virtual int PrintsByRows(EffectLayer& record, int layer);
  // Print restricted to the screen rows top <= y < bottom.
  virtual void PrintRows(EffectLayer& record, int layer, int top, int bottom);
  // Non-zero: the manager puts the layer picture before Print.
  virtual int CheckPut(EffectLayer& record, int layer);
  virtual int CheckChange(EffectLayer& record, int layer);
  // Rebuilds what the effect keeps outside the record, after a load.
  virtual void ReSetParam(EffectLayer& record, int layer);
  virtual int GetKind();
  virtual int QueryA();
  virtual int QueryB();

  // A record read from a save file: makes the words this effect uses as
  // indices, counts or divisors safe, the way its SetParam would have left
  // them. 0 when the record cannot be used at all (the manager then resets
  // the layer).
  virtual int CheckRecord(EffectLayer& record, int layer);

 protected:
  // The standard end: the layer goes on showing its still picture, or is
  // switched off when it has none. Answers 1 (redraw).
  int EndToStill(EffectLayer& record, int layer);
  // Word 0 = 1, word 2 = number, word 27 = 0, word 28 = total.
  static void Start(EffectLayer& record, int number, int32_t total);

  CEffectControl* control_;

 private:
  unsigned habits_;
};

// The script's parameters as an effect reads them: the first min(count, cap)
// values, numbered from 1; absent ones take the effect's default.
class EffectParams {
 public:
  static constexpr int kMaxCap = kLayerOwnLast - kLayerOwnFirst + 1;

  EffectParams(int count, const int32_t* params, int cap);
  int Count() const { return count_; }
  bool Has(int k) const { return k >= 1 && k <= count_; }
  int32_t Get(int k, int32_t fallback) const { return Has(k) ? value_[k - 1] : fallback; }
  // Parameter k is kept in word 28 + k of the record. Put keeps one; Store
  // keeps parameters first, first + 1, ... with the defaults in their order
  // (all read before any is kept: a default that is an earlier parameter's
  // word must come after that word's own Store).
  void Put(EffectLayer& record, int k, int32_t fallback) const { record[28 + k] = Get(k, fallback); }
  void Store(EffectLayer& record, int first, std::initializer_list<int32_t> defaults) const;

 private:
  int32_t value_[kMaxCap] = {};
  int count_ = 0;
};
