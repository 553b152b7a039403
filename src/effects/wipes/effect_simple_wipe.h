// Effect 59: one of the 96 wipe patterns of the wipe table from the layer's
// picture (or the work screen) to another layer picture (or the work
// screen), its progress eased over the layer's frames. The same table runs
// the game object's wipes between screen modes (CEffectControl::SimpleWipe).
#pragma once

#include "effects/common_effect.h"
#include "effects/wipes/simple_wipe_table.h"

class CPicture;

class CEffectSimpleWipe : public CCommonEffect {
 public:
  static constexpr int kNumber = 59;
  static constexpr int kPatterns = 96;

  explicit CEffectSimpleWipe(CEffectControl* control);
  ~CEffectSimpleWipe() override;

  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

  void CreateWipeTable();
  void ReleaseWipeTable();
  void MakeRandomTable();

  // The wipe object of a slot; null outside 0..255 or for an empty slot.
  CEffectSimpleWipeCommon* WipeObject(int type);

 private:
  SimpleWipeTable table_;
};
