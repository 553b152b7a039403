// The factory of the effect table: one object of every effect class under
// its number, created in number order (effects that draw random numbers in
// their constructors depend on that order). Empty numbers stay null.
#pragma once

class CCommonEffect;
class CEffectControl;

void CreateEffectTable(CEffectControl* control, CCommonEffect* (&table)[256]);

// A new object of whichever of the effect classes has this number as its
// kNumber, or null when none has: the part of the table one folder holds.
template <class... Effects>
CCommonEffect* CreateNumbered(int number, CEffectControl* control) {
  CCommonEffect* made = nullptr;
  // The first class of the number makes it; the numbers are each one's own.
  static_cast<void>(((number == Effects::kNumber && (made = new Effects(control)) != nullptr) || ...));
  return made;
}
