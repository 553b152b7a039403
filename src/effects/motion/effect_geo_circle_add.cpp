/*
 * Passes the inherited eased values to the additive painter, or draws nothing while it is null.
 */
#include "effects/motion/effect_geo_circle_add.h"

#include "base/graphics/all_geo.h"
#include "base/graphics/ellipse_painters.h"

void CEffectGeoCircleAdd::Paint(int cx, int cy, int rx, int ry, int red, int green, int blue, int level) {
  if (g_pAddCircleFill) g_pAddCircleFill->Paint(cx, cy, rx, ry, red, green, blue, level);
}
