// A horizontal bar the player drags to choose a whole number from 0 to a
// number of steps. The owning screen fills every field from its own settings
// (the slider reads no keys), polls it with the mouse status once a frame
// and applies the value it returns. A click anywhere on the bar jumps to the
// value there and starts a drag that follows the pointer horizontally until
// the button is released; the slider takes no keys and no wheel.
#pragma once

class CMouseStatus;
class CPicture;

class CCommonSlider {
 public:
  // -1, or the value while the slider is grabbed (also on the release frame).
  int Calcu(const CMouseStatus* mouse);
  void Print(int disabled);
  int HitTest(int px, int py) const;
  int GetValue(int px) const;

  CPicture* barPicture = nullptr;         // borrowed
  CPicture* knobPicture = nullptr;        // borrowed
  CPicture* backgroundPicture = nullptr;  // borrowed
  int steps = 1;
  int x = 0, y = 0;
  int width = 1, height = 1;
  int barSrcX = 0, barSrcY = 0;
  int barTransparent = 0;
  int knob = 0;
  int knobOffsetX = 0, knobOffsetY = 0;
  int knobWidth = 0, knobHeight = 0;
  int value = 0;
  int previousValue = -1;
  int dragging = 0;
  int valueMode = 0;

 private:
  // Steps and width below 1 count as 1: they are divisors.
  int Steps() const { return steps < 1 ? 1 : steps; }
  int Width() const { return width < 1 ? 1 : width; }
  int KnobX(int v) const;
  void RestoreKnob(int v) const;
};
