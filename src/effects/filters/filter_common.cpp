/*
 * Helpers the filter effects call from SetParam and Print: parameter layouts with their defaults,
 * checks that a picture can be drawn, and clipping to the screen. They keep no state of their own;
 * results go to the record or back to the caller.
 */
#include "effects/filters/filter_common.h"

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"

CPicture* OwnPicture(CEffectControl* control, int layer) { return control->GetLayerPicture(layer); }

LayerRect CurrentRect(const EffectLayer& r) {
  return {r[kLayerDst], r[kLayerDst + 1], r[kLayerSrc], r[kLayerSrc + 1], r[kLayerDst + 2],
          r[kLayerDst + 3]};
}

const CPicture* ShownMaskedPicture(CEffectControl* control, const EffectLayer& r, int layer) {
  if (r[kLayerPicture] == -1 || !ScreenPixels) return nullptr;
  const CPicture* p = OwnPicture(control, layer);
  // MaskedPixels also turns a null picture into a null result.
  return MaskedPixels(p) ? p : nullptr;
}

void StoreColourRunParam(EffectLayer& r, const EffectParams& p) {
  p.Store(r, 1, {20, 0});
  // Stored step by step, as each default reads a word written just before: with only red given as
  // 50, all six colour words become 50.
  r[31] = p.Get(3, r[30]);
  p.Store(r, 4, {r[31], r[30], r[31]});
  p.Store(r, 7, {r[32], 1, 0, 0});
}

void StoreGreyLookParam(EffectLayer& r, const EffectParams& p, bool tint) {
  p.Store(r, 1, {20, 0, 0, 100, 0});
  // Without the tint, words 34-36 are left untouched.
  if (tint) {
    p.Store(r, 6, {107, 74, 43});
  }
}

bool PlaceOnScreen(int64_t x, int64_t y, int64_t width, int64_t height, Placed* out) {
  const int64_t left = std::max<int64_t>(x, 0), top = std::max<int64_t>(y, 0);
  const int64_t right = std::min<int64_t>(x + width, ScreenWidth);
  const int64_t bottom = std::min<int64_t>(y + height, ScreenHeight);
  // A picture that only touches an edge counts as off the screen, and out is not written. For x =
  // -30 and width 100, columns 0..69 show the picture from column 30.
  if (left >= right || top >= bottom) return false;
  *out = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(left - x),
          static_cast<int>(top - y), static_cast<int>(right - left), static_cast<int>(bottom - top)};
  return true;
}

bool MaskedPixels(const CPicture* p) {
  return p && p->loaded && !p->is8Bit && p->PixelsUsable() && p->MaskUsable();
}

uint32_t PackColour(int64_t red, int64_t green, int64_t blue) {
  // Held first, so that no channel spills into its neighbour: (300, 128, -5) gives 0xFF8000.
  auto byte = [](int64_t v) { return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, 255)); };
  return byte(red) << 16 | byte(green) << 8 | byte(blue);
}
