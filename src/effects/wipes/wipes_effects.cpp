#include "effects/wipes/wipes_effects.h"

CCommonEffect* CreateWipeEffect(int number, CEffectControl* control) {
  (void)control;
  switch (number) {
    default:
      return nullptr;
  }
}
