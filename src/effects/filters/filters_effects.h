// The effects of this folder (layer and colour filters, masked blends, blurs, waves, clips, film looks) by number, for the effect table.
#pragma once

class CCommonEffect;
class CEffectControl;

// A new object of the effect with this number, or null when the number is
// not one of this folder's.
CCommonEffect* CreateFilterEffect(int number, CEffectControl* control);
