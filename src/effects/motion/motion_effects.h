// The effects of this folder (picture animation, movement, zooms, shapes, shake, light, scaled layers, steam) by number, for the effect table.
#pragma once

class CCommonEffect;
class CEffectControl;

// A new object of the effect with this number, or null when the number is
// not one of this folder's.
CCommonEffect* CreateMotionEffect(int number, CEffectControl* control);
