// The effects of this folder (wipes, doors and bars, action effects, shatter) by number, for the effect table.
#pragma once

class CCommonEffect;
class CEffectControl;

// A new object of the effect with this number, or null when the number is
// not one of this folder's.
CCommonEffect* CreateWipeEffect(int number, CEffectControl* control);
