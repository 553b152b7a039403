// Effect 73: grabs the screen as composed so far in the frame into the work
// screen, every frame while the layer is active. The work screen (a
// screen-sized 32-bit picture without mask) lives as long as the effects;
// the paste effect and the wipes read it.
#pragma once

#include "base/graphics/picture.h"
#include "effects/common_effect.h"

class CEffectGet : public CCommonEffect {
 public:
  static constexpr int kNumber = 73;
  explicit CEffectGet(CEffectControl* control);
  ~CEffectGet() override;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

  CPicture* WorkScreen() { return &work_; }

 private:
  CPicture work_;
};
