// Effect 56: the layer picture as rain, one to four tiled sheets scrolling
// at their own wandering speeds, the first (fastest) on top. Each layer
// keeps its own sheets. Parameters: frame total, the first sheet's speed
// across and down, the sheet count, the speed variations across and down,
// each further sheet's share of the one before (percent), and how seldom a
// speed changes. A load starts it again from the stored words.
#pragma once

#include "effects/common_effect.h"

class CEffectRain2 : public CCommonEffect {
 public:
  static constexpr int kNumber = 56;
  static constexpr int kSheets = 4;

  // Offsets, steps and variations in 1/100 pixel.
  struct Sheet {
    int64_t x, y, stepX, stepY, varX, varY;
  };

  explicit CEffectRain2(CEffectControl* control) : CCommonEffect(control, kDrawsLayer | kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

  const Sheet& SheetOf(int layer, int k) const { return sheets_[layer][k]; }

 private:
  // Every layer has its own sheets (the state is not saved, so the table
  // covers all 32 layers).
  Sheet sheets_[32][kSheets] = {};
  bool placing_[32] = {};
};
