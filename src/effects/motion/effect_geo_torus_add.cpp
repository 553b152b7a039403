/*
 * Passes the ring's twelve values in order to the additive painter, drawing nothing while its
 * pointer is null.
 */
#include "effects/motion/effect_geo_torus_add.h"

#include "base/graphics/all_geo.h"
#include "base/graphics/ellipse_painters.h"

void CEffectGeoTorusAdd::Paint(const int (&v)[12]) {
  if (g_pAddTorusFill) g_pAddTorusFill->Paint(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
}
