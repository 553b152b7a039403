// The Bezier paths of the moving effects: the offset at t (0..1, single
// precision) of curves whose points are given as x0, y0, x1, y1, ... in
// pixels; each coordinate plus 0.5, truncated toward zero.
#pragma once

#include <cstdint>

struct PathOffset {
  int32_t x;
  int32_t y;
};

PathOffset CubicPathOffset(float t, const int32_t* points);
PathOffset QuadraticPathOffset(float t, const int32_t* points);

class CPicture;
struct EffectLayer;

// The time along a path at the record's frame: its eased 0..10000 (the
// two easing words in EffectEase's order) as 0..1.
float PathTime(const EffectLayer& r, int32_t a, int32_t b);
// The layer's picture drawn whole at the layer's place moved by d, through
// its mask unless the layer is an opaque one.
void BltMoved(CPicture* pic, const EffectLayer& r, int layer, PathOffset d);
