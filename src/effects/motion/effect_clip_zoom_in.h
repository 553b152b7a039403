// Effect 122: the background zoom of effect 37 shown only on one side of a
// moving line, or inside a fixed or moving box, with an optional coloured
// border along the line or around the box.
#pragma once

#include "effects/common_effect.h"

class CEffectClipZoomIn : public CCommonEffect {
 public:
  static constexpr int kNumber = 122;
  explicit CEffectClipZoomIn(CEffectControl* control) : CCommonEffect(control, kDrawsLayer | kRedrawsAtEnd) {}
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

 private:
  struct Clip {
    int64_t cx, cy, dx, dy;
  };
  struct Box {
    int64_t x0, x1, top, bottom;  // x1 exclusive, rows top..bottom inclusive
  };
  // Fills the span table (start, length per row); false when nothing at all
  // is drawn this frame.
  bool MakeSpans(const EffectLayer& r, const Clip& c, int32_t* spans, Box* box);
  void DrawBorder(const EffectLayer& r, const Clip& c, const Box& box);
};
