// The effects of this folder (snow, rain, petals, fireflies, rays, clouds, swaying pictures, water) by number, for the effect table.
#pragma once

class CCommonEffect;
class CEffectControl;

// A new object of the effect with this number, or null when the number is
// not one of this folder's.
CCommonEffect* CreateParticleEffect(int number, CEffectControl* control);
