#include "effects/motion/effect_geo_polygon.h"

#include "effects/effect_picture.h"

// Words: 29-31 red, green, blue (green and blue default to the one before).
int CEffectGeoPolygon::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 3);
  r[29] = p.Get(1, 0);
  r[30] = p.Get(2, r[29]);
  r[31] = p.Get(3, r[30]);
  Start(r, Number(), 9999);
  return 1;
}

void CEffectGeoPolygon::Print(EffectLayer& r, int) {
  const uint32_t c = (static_cast<uint32_t>(r[29] & 0xFF) << 16) | (static_cast<uint32_t>(r[30] & 0xFF) << 8) |
                     static_cast<uint32_t>(r[31] & 0xFF);
  WriteScreenPixels(c);
}
