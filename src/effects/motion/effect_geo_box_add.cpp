/*
 * Paints the inherited box values as an ellipse, or nothing while the global painter is null.
 */
#include "effects/motion/effect_geo_box_add.h"

#include "base/graphics/all_geo.h"
#include "base/graphics/ellipse_painters.h"

void CEffectGeoBoxAdd::Paint(int x, int y, int width, int height, int red, int green, int blue) {
  if (g_pTransCircleFill) g_pTransCircleFill->Paint(x, y, width, height, red, green, blue, 100);
}
