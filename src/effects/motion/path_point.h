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
