/*
 * Turns a pointer position into a value from 0 to Steps() and draws the track, bar and knob for
 * it. Calcu stores the old value before it changes, and Print uses it to put the background back
 * where the knob was, so each Calcu should be followed by a Print.
 */
#include "parts/buttons/common_slider.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/input/mouse_status.h"
#include "parts/part_math.h"

// Mode 0 rounds to the nearest stop: with width 100 and 10 steps, distance 34 gives 3 and 35 gives
// 4. Otherwise the width is cut into 11 equal cells, and the far end, which would give 11, is
// clamped to 10.
int CCommonSlider::GetValue(int px) const {
  const long long w = Width(), n = Steps();
  const long long d = std::clamp<long long>(static_cast<long long>(px) - x, 0, w);
  const long long v = valueMode == 0 ? (n * d + w / 2) / w : (n + 1) * d / w;
  return static_cast<int>(std::clamp<long long>(v, 0, n));
}

// The area grows up and down to include the knob, but not sideways. The right end counts as a hit.
int CCommonSlider::HitTest(int px, int py) const {
  long long top = y, bottom = static_cast<long long>(y) + height;
  if (knob) {
    const long long kt = static_cast<long long>(y) + knobOffsetY, kb = kt + knobHeight;
    if (kt < top) top = kt;
    if (kb >= bottom) bottom = kb;
  }
  const long long dx = static_cast<long long>(px) - x, dy = py - top;
  return dx >= 0 && dx <= width && dy >= 0 && dy <= bottom - top ? 1 : 0;
}

int CCommonSlider::Calcu(const CMouseStatus* m) {
  previousValue = value;
  if (!m) return -1;
  // A drag follows x wherever the pointer goes, and the releasing frame still updates the value.
  if (dragging) {
    value = GetValue(m->x);
    if (!m->button[kMouseLeft]) dragging = 0;
    return value;
  }
  if (!m->GetButton(kMouseLeft) || !HitTest(m->x, m->y)) return -1;
  value = GetValue(m->x);
  dragging = 1;
  return value;
}

int CCommonSlider::KnobX(int v) const {
  return PartInt(int64_t{x} + knobOffsetX + int64_t{width} * v / Steps());
}

void CCommonSlider::RestoreKnob(int v) const {
  if (v == -1) return;
  const int kx = KnobX(v), ky = PartInt(int64_t{y} + knobOffsetY);
  backgroundPicture->Blt(kx, ky, kx, ky, knobWidth, knobHeight, 0);
  AddDirtyRect(kx, ky, knobWidth, knobHeight);
}

void CCommonSlider::Print(int disabled) {
  if (backgroundPicture) {
    backgroundPicture->Blt(x, y, x, y, width, height, 0);
    AddDirtyRect(x, y, width, height);
    // Both places are restored before the knob is drawn, since it may reach beyond the track
    // copied above.
    if (knob) {
      RestoreKnob(previousValue);
      RestoreKnob(value);
    }
  }
  if (barPicture) {
    // In mode 0 the value 0 leaves the bar empty; otherwise it fills one cell, 10 of 110 pixels
    // with 10 steps.
    const long long fill = valueMode == 0 ? static_cast<long long>(width) * value / Steps()
                                          : (static_cast<long long>(value) + 1) * width / (Steps() + 1LL);
    const int w = static_cast<int>(std::clamp<long long>(fill, 0, std::max(width, 0)));
    if (w > 0) {
      if (!disabled)
        barPicture->Blt(x, y, barSrcX, barSrcY, w, height, barTransparent);
      else if (barTransparent)
        barPicture->TransLucentBlt3(x, y, barSrcX, barSrcY, w, height, 50);
      else
        barPicture->TransLucentBlt0(x, y, barSrcX, barSrcY, w, height, 50);
    }
  }
  if (knob && knobPicture)
    knobPicture->Blt(KnobX(value), PartInt(int64_t{y} + knobOffsetY), 0, 0, knobWidth, knobHeight, 1);
}
