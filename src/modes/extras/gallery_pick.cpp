/*
 * Carries hover and pick from frame to frame, and lets a pressed back button override a pick that
 * is still blinking.
 */
#include "modes/extras/gallery_pick.h"

#include "base/input/mouse_status.h"
#include "parts/buttons/common_button.h"

bool GalleryPick::HeldByBack(const CCommonButton* back) {
  if (back && back->state == CCommonButton::kPressed) {
    picked = -2;
    return true;
  }
  // Lifts only the hold; a picked cell stays picked.
  if (picked == -2) picked = -1;
  return false;
}

bool GalleryPick::Follow(const CMouseStatus* mouse, int hit) {
  previousHover = hover;
  hover = hit;
  if (!mouse || !mouse->trig[kMouseLeft] || hover == -1) return false;
  picked = hover;
  blink = kBlinkLength;
  return true;
}
