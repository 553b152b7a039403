// Effect 80: the credit roll. The layer picture is the first of a stack of
// pictures ("NAME_2", "NAME_3", ... below it); the layer's rectangle motion
// moves the stack, and the effect fades it by screen row through an opacity
// profile of six points.
#pragma once

#include <vector>

#include "effects/common_effect.h"

class CPicture;

class CEffectStaffRoll : public CCommonEffect {
 public:
  static constexpr int kNumber = 80;
  explicit CEffectStaffRoll(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

  // The opacity of a screen row, 0..256, as the last Print or SetParam made it.
  int32_t RowAlpha(int row) const;

 private:
  void BuildTable(const EffectLayer& r);
  void SetAlphaRamp(int first, int end, int fromPercent, int toPercent);
  void PrintPicture(EffectLayer& r, int layer, int index);
  void DrawRows(const CPicture& pic, int x, int y, bool throughMask);

  std::vector<int32_t> rowAlpha_;
};
