#include "effects/filters/filters_effects.h"

CCommonEffect* CreateFilterEffect(int number, CEffectControl* control) {
  (void)control;
  switch (number) {
    default:
      return nullptr;
  }
}
