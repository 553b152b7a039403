// Effect 85: horizontal speed lines streaking across an area, each a solid
// run of colour with a 64-pixel fading tail, one or three rows thick,
// starting again when it has crossed the area. One set of lines for all
// layers; each layer's Calcu moves them once more. Parameters: frame total,
// lines (at most 100), base length (at least 81), a kept value, speed
// (negative: to the left), red, green, blue, the area x, y, width, height.
#pragma once

#include <vector>

#include "effects/common_effect.h"

class CEffectSpeedLine : public CCommonEffect {
 public:
  static constexpr int kNumber = 85;
  static constexpr int kLines = 100;

  struct Line {
    int32_t x, y, stepX, zero, length, kept, thick;
  };

  using CCommonEffect::CCommonEffect;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  void ReSetParam(EffectLayer& record, int layer) override;
  int CheckRecord(EffectLayer& record, int layer) override;

  const Line& LineAt(int i) const { return lines_[i]; }
  // Draws one row of a line: solid from x to solidEnd, then a fade over 64
  // pixels from fadeStart, clipped to the area left..right - 1.
  static void Row(int y, int x, int solidEnd, int fadeStart, uint32_t colour, int left, int right);

 private:
  void Table();
  void LayOut(const EffectLayer& r, Line& l);
  void NewRow(const EffectLayer& r, Line& l);
  void NewRest(const EffectLayer& r, Line& l);

  std::vector<Line> lines_;
};
