// Effect 102: rain coming toward the viewer (or going away): one to four
// sheets of the tiled layer picture, each at its own depth, scaled by
// 100 / depth around a centre and faded near both ends of the depth range.
// Each layer keeps its own depth. Parameters: frame total, sheets, far and
// near depth, depth change a frame, centre x and y, the opacity at the
// limits and the width of the fade band.
#pragma once

#include "effects/common_effect.h"
#include "effects/particles/tiled_sheet.h"

class CEffectRain4 : public CCommonEffect {
 public:
  static constexpr int kNumber = 102;
  static constexpr int kSheets = 4;

  explicit CEffectRain4(CEffectControl* control) : CCommonEffect(control, kDrawsLayer | kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Init(EffectLayer* record, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

  int32_t Depth(int layer) const { return depth_[layer & 31]; }
  // The opacity percent of a sheet at depth z.
  static int Opacity(const EffectLayer& r, int32_t z);

 private:
  int32_t depth_[32] = {};
  CTiledSheet sheet_;
};
