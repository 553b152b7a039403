// What the filter, blend, blur, wave, clip and film-look effects share: the
// eased values over a record's frame and total, the layer's own picture and
// its drawing rectangle, and the parameter layout of the grey looks.
#pragma once

#include <algorithm>
#include <cstdint>

#include "effects/common_effect.h"
#include "effects/effect_ease.h"
#include "effects/effect_layer.h"

class CEffectControl;
class CPicture;

// A product of script or save words held to the 32-bit range, so that large
// parameters saturate instead of overflowing.
inline int32_t Sat32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// EffectEase over the record's frame (word 27) and total (word 28).
inline int32_t Ease(const EffectLayer& r, int64_t from, int64_t to, int32_t period, int32_t mode) {
  return EffectEase(r[kLayerFrame], r[kLayerTotal], Sat32(from), Sat32(to), period, mode);
}

// A percent eased into a level: EE(a x 256, b x 256) / 100 held to 0..256.
inline int32_t EaseLevel(const EffectLayer& r, int32_t from, int32_t to, int32_t period,
                         int32_t mode) {
  return std::clamp(Ease(r, int64_t{from} * 256, int64_t{to} * 256, period, mode) / 100, 0, 256);
}

// The same eased by 256 and divided by 100 without the clamp (a weight whose
// own rule limits it later).
inline int32_t EaseTimes256(const EffectLayer& r, int32_t from, int32_t to, int32_t period,
                            int32_t mode) {
  return Ease(r, int64_t{from} * 256, int64_t{to} * 256, period, mode) / 100;
}

// The layer's own picture (the picture with the layer's number).
CPicture* OwnPicture(CEffectControl* control, int layer);
// The layer's own picture when the layer shows a picture onto a screen and
// it holds 32-bit pixels and a mask to draw with; else null.
const CPicture* ShownMaskedPicture(CEffectControl* control, const EffectLayer& r, int layer);

// The current drawing rectangle of a layer: destination words 7, 8, source
// words 3, 4, size words 9, 10.
struct LayerRect {
  int x, y, sx, sy, w, h;
};
LayerRect CurrentRect(const EffectLayer& r);

// A picture placed whole with its top-left corner at (x, y), cut at the
// screen edges: screen columns x0..x0 + w - 1 and rows y0..y0 + h - 1 show
// picture columns px0.. and rows py0...
struct Placed {
  int x0, y0, px0, py0, w, h;
};
// False when nothing of it is on the screen.
bool PlaceOnScreen(int64_t x, int64_t y, int64_t width, int64_t height, Placed* out);
// The picture holds 32-bit pixels and a mask plane that can be read.
bool MaskedPixels(const CPicture* p);
// A colour byte from three channel values (red, green, blue, each held to
// 0..255), fourth byte 0.
uint32_t PackColour(int64_t red, int64_t green, int64_t blue);

// Grey and tinted-grey looks, cap 5 (grey) or 8 (with the tint): words 29
// total, 30/31 ease mode/period, 32/33 level at the end/start in percent,
// 34-36 the tint red, green, blue. The caller starts the record with the
// total of word 29.
void StoreGreyLookParam(EffectLayer& r, const EffectParams& p, bool tint);
// A colour run's first ten words, as the colour shift and the colour
// balance store them: 29 total, 30-32 red, green, blue at the end (green and
// blue default to the one before), 33-35 at the start (default: the end),
// 36 through the mask (non-zero, default 1) or the colour key, 37/38 ease
// mode/period. The caller starts the record with the total of word 29.
void StoreColourRunParam(EffectLayer& r, const EffectParams& p);
// The look's level of the frame, 0..256.
inline int32_t GreyLookLevel(const EffectLayer& r) { return EaseLevel(r, r[33], r[32], r[31], r[30]); }
