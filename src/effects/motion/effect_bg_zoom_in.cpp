#include "effects/motion/effect_bg_zoom_in.h"

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/motion/bg_zoom.h"
#include "effects/motion/motion_draw.h"

// Words: 29 frames, 30-33 the rectangle, 34/35 easing mode and period,
// 36/37 the zoom percent at the end and at the start.
int CEffectBGZoomIn::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  SetBgZoomWords(r, count, params, 9);
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectBGZoomIn::Print(EffectLayer& r, int layer) {
  CPicture* pic = LayerPicture32(control_, layer);
  if (r[kLayerPicture] == -1 || !pic || pic->width != ScreenWidth || pic->height != ScreenHeight) return;
  BgZoom z;
  if (!WorkOutBgZoom(r, &z)) return;
  int32_t* columns = control_->ScratchBuffer();
  BgZoomColumns(z, columns);
  for (int row = 0; row < ScreenHeight; ++row) CopyBgZoomRun(*pic, z, columns, row, 0, ScreenWidth);
}
