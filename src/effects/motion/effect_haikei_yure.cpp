/*
 * Sways a picture, or the screen as drawn so far, by one offset per axis worked out afresh from
 * the record's words and the frame number. SetParam fills the words and starts the effect. Print
 * asks Offset for both axes, then either shifts the screen buffer in place or draws the layer
 * picture moved and patches the strips left open.
 */
#include "effects/motion/effect_haikei_yure.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/graphics/all_geo.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_ease.h"
#include "effects/motion/motion_draw.h"

namespace {

// Pixel (x, y) moves to (x + dx, y + dy); the rows are taken in the order
// that reads every source row before it is overwritten.
void ShiftScreen(int dx, int dy) {
  const int w = ScreenWidth, h = ScreenHeight;
  // With dx = -3, column 3 goes to column 0; with dx = 3, column 0 goes to column 3. Print keeps
  // |dx| below w, as a negative count would become a huge memmove size.
  const int first = std::max(0, -dx), count = w - std::abs(dx);
  auto move = [&](int y) {
    const int from = y - dy;
    uint32_t* dst = ScreenPixels + static_cast<size_t>(y) * w;
    const uint32_t* src = ScreenPixels + static_cast<size_t>(from) * w;
    std::memmove(dst + first + dx, src + first, static_cast<size_t>(count) * 4);
  };
  if (dy > 0) {
    for (int y = h - 1; y >= dy; --y) move(y);
  } else {
    for (int y = 0; y < h + dy; ++y) move(y);
  }
}

}  // namespace

// Words: 29 frames, 30/31 amplitudes, 32/33 speeds, 34 mode, 35 phase, 36
// edge fill on, 37-39 its colour, 40 amplitude easing on, 41/42 its mode and
// period.
int CEffectHaikeiYure::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 14);
  const int32_t defaults[14] = {20, 20, 0, 25, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int k = 1; k <= 14; ++k) r[28 + k] = p.Get(k, defaults[k - 1]);
  Start(r, kNumber, r[29]);
  return 1;
}

int CEffectHaikeiYure::CheckPut(EffectLayer& r, int) { return r[34] != 0 ? 1 : 0; }

int CEffectHaikeiYure::CountIsEnd(EffectLayer& r, int layer) { return EndToStill(r, layer); }

int64_t CEffectHaikeiYure::Offset(int64_t frame, int64_t speed, int64_t phase, int64_t amplitude) {
  // At frame 0, phase 0 gives m = 50 and u = 50, the full positive amplitude; phase 25 gives 75
  // and 25, no offset; phase 50 gives 0 and 0, the full negative amplitude.
  const int64_t m = ((frame * speed + phase + 75) % 100 + 75) % 100;
  const int64_t u = m <= 50 ? m : 100 - m;
  return 2 * u * amplitude / 50 - amplitude;
}

void CEffectHaikeiYure::Print(EffectLayer& r, int layer) {
  const int32_t frame = r[kLayerFrame], total = r[kLayerTotal];
  if (!ScreenPixels) return;
  const int64_t f = r[40] != 0 ? EffectEase(frame, total, 0, 100, r[42], r[41]) : 100;
  const int64_t ax = f * r[30] / 100, ay = f * r[31] / 100;
  const int dx = HoldToInt(Offset(frame, r[32], r[35], ax));
  const int dy = HoldToInt(Offset(frame, r[33], r[35], ay));
  const int w = ScreenWidth, h = ScreenHeight;
  if (r[34] == 1) {
    if ((dx == 0 && dy == 0) || std::abs(dx) >= w || std::abs(dy) >= h) return;
    ShiftScreen(dx, dy);
    return;
  }
  CPicture* pic = LayerPicture32(control_, layer);
  if (r[kLayerPicture] == -1 || !pic) return;
  pic->Blt(dx, dy, 0, 0, w, h, 0);
  auto patch = [&](int x, int y, int pw, int ph) {
    if (r[36] != 0)
      BoxFill(x, y, pw, ph, r[37], r[38], r[39]);
    else
      pic->Blt(x, y, x, y, pw, ph, 0);
  };
  const int sy = std::min(std::abs(dy), h), sx = std::min(std::abs(dx), w);
  // The first strip spans the full width and takes the corner, so the second leaves out its rows:
  // dx = 10, dy = 5 patches rows 0 to 4, then columns 0 to 9 from row 5 down.
  if (dy != 0) patch(0, dy > 0 ? 0 : h - sy, w, sy);
  if (dx != 0) patch(dx > 0 ? 0 : w - sx, dy > 0 ? sy : 0, sx, h - sy);
}
