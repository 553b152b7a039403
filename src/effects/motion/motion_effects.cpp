#include "effects/motion/motion_effects.h"

CCommonEffect* CreateMotionEffect(int number, CEffectControl* control) {
  (void)control;
  switch (number) {
    default:
      return nullptr;
  }
}
