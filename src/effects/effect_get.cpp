/*
 * Owns a screen-sized picture, set up once in the constructor, and copies the back buffer into it
 * on every print.
 */
#include "effects/effect_get.h"

#include <cstring>

#include "base/graphics/screen_buffer.h"
#include "effects/effect_picture.h"

CEffectGet::CEffectGet(CEffectControl* control) : CCommonEffect(control) {
  work_.Init();
  // Multiplied in 64 bits because the reserve takes a 32-bit byte count; a 1920 x 1080 screen
  // needs 8294400 bytes.
  const int64_t bytes = static_cast<int64_t>(ScreenWidth) * ScreenHeight * 4;
  if (ScreenWidth > 0 && ScreenHeight > 0 && bytes <= INT32_MAX &&
      work_.ReserveBuffer(static_cast<int32_t>(bytes))) {
    // Zero-filled, and taking memory only once the effect first runs.
    work_.width = ScreenWidth;
    work_.height = ScreenHeight;
    work_.validLeft = 0;
    work_.validTop = 0;
    work_.validRight = ScreenWidth;
    work_.validBottom = ScreenHeight;
    // PictureHolds tests this flag, so without it CopyScreenToPicture would return without
    // copying.
    work_.loaded = 1;
  }
}

CEffectGet::~CEffectGet() { work_.Flush(); }

// Words: 29 frames, 30-44 kept.
int CEffectGet::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  p.Put(r, 1, 20);
  Start(r, kNumber, r[29]);
  for (int k = 2; k <= 16; ++k) r[28 + k] = p.Get(k, 0);
  return 1;
}

void CEffectGet::Print(EffectLayer&, int) { CopyScreenToPicture(&work_); }
