// Effect 82: a ceiling of clouds seen from below: the layer's own picture,
// tiled endlessly, mapped row by row onto a plane that is near and large at
// the top of the screen and small toward a horizon, scrolling both ways,
// optionally through the picture's mask and tinted toward the horizon. The
// scroll offsets are one pair for all layers. Parameters: frame total,
// rows, scroll across and down (1/100 texel a frame), kept, near and far
// depth, the texture's size at the near depth, mask flag, tint flag, red,
// green, blue tint and the first tinted row.
#pragma once

#include "effects/common_effect.h"

class CEffectCloud : public CCommonEffect {
 public:
  static constexpr int kNumber = 82;

  // One screen row of the plane: texture row, start and step in 16.16
  // texels, the add and the subtract colour.
  struct Row {
    int32_t textureRow;
    int64_t start, step;
    uint32_t add, sub;
  };

  explicit CEffectCloud(CEffectControl* control) : CCommonEffect(control, kDrawsLayer | kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

  int64_t OffsetX() const { return offsetX_; }
  int64_t OffsetY() const { return offsetY_; }
  // Row i of n of the plane for a texture of w x h.
  Row RowOf(const EffectLayer& r, int i, int n, int w, int h) const;

 private:
  int64_t offsetX_ = 0, offsetY_ = 0;
};
