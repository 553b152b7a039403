// Effect 96: a rainbow. A masked layer picture is tinted by a spectrum of
// seven key colours that scrolls vertically over the screen rows. The
// spectrum and its scroll are shared by every layer that runs the effect.
#pragma once

#include <vector>

#include "effects/common_effect.h"

class CEffectRainbow : public CCommonEffect {
 public:
  static constexpr int kNumber = 96;
  explicit CEffectRainbow(CEffectControl* control);
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Init(EffectLayer* record, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;

  // The tint of a screen row as the last Calcu left it.
  uint32_t RowColour(int row) const { return table_[row]; }

 private:
  std::vector<uint32_t> table_;
  int32_t offset_ = 0;
};
