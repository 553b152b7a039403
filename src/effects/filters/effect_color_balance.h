// Effect 120: the colour balance. Each colour channel of the layer picture
// gets an amount that depends on the pixel's luminance, read from one of ten
// fixed curves and scaled by an eased strength, optionally corrected so that
// the luminance stays; the result is blended onto the screen through the
// picture's mask.
#pragma once

#include <cstdint>
#include <memory>

#include "effects/common_effect.h"

class CEffectColorBalance : public CCommonEffect {
 public:
  static constexpr int kNumber = 120;
  static constexpr int kCurves = 10;
  explicit CEffectColorBalance(CEffectControl* control);
  ~CEffectColorBalance() override;
  int SetParam(EffectLayer& record, int count, const int32_t* params, int layer) override;
  void Print(EffectLayer& record, int layer) override;

  // The value of curve n (0..9) at luminance k (0..255).
  int32_t Curve(int n, int k) const { return tables_->curve[n][k]; }

 private:
  struct Tables {
    int32_t curve[kCurves][256];
    // The frame's signed amounts per luminance, red, green, blue; rebuilt
    // by every Print from the record, so layers do not share them.
    int32_t work[3][256];
    uint32_t add[256];
    uint32_t sub[256];
    // Both in one word for the packed rows: the amounts' sizes in the
    // blue, green and red bytes and their signs (set: subtract) in bits
    // 24, 25 and 26, since a channel only adds or only subtracts.
    uint32_t both[256];
  };
  void FreeTables();
  // The work tables and the packed add and subtract entries of one frame.
  void BuildWork(const EffectLayer& record);

  std::unique_ptr<Tables> tables_;
};
