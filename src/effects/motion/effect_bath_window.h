// Effect 97: the steamed window. Drops of steam keep fogging the mask plane
// of the layer picture while the mouse wipes it clear; the picture is drawn
// through that mask. The stamps are drawn at random once, when the effects
// are built, so their draws come before every later one.
#pragma once

#include <cstdint>

#include "effects/common_effect.h"

class CPicture;

class CEffectBathWindow : public CCommonEffect {
 public:
  static constexpr int kNumber = 97;
  static constexpr int kDrop = 32;
  static constexpr int kWipe = 128;
  explicit CEffectBathWindow(CEffectControl* control);
  ~CEffectBathWindow() override;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Calcu(EffectLayer& record, int layer) override;
  void Print(EffectLayer& record, int layer) override;
  int GetKind() override;
  int CheckRecord(EffectLayer& record, int layer) override;

  uint8_t DropStamp(int variant, int row, int column) const { return drops_[variant][row][column]; }
  uint8_t WipeStamp(int variant, int row, int column) const { return wipes_[variant][row][column]; }

 private:
  void Drop(CPicture& pic, int bx, int by, int variant);
  void Wipe(CPicture& pic, int mx, int my, int brush);

  uint8_t (*drops_)[kDrop][kDrop];
  uint8_t (*wipes_)[kWipe][kWipe];
  int32_t lastMouseX_ = -1;
  int32_t lastMouseY_ = -1;
};
