#include "effects/motion/path_point.h"

#include "effects/motion/motion_draw.h"

PathOffset CubicPathOffset(float t, const int32_t* p) {
  const float u = 1 - t;
  const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  auto at = [&](int k) {
    return TruncToInt(a * static_cast<float>(p[k]) + b * static_cast<float>(p[k + 2]) +
                      c * static_cast<float>(p[k + 4]) + d * static_cast<float>(p[k + 6]) + 0.5f);
  };
  return {at(0), at(1)};
}

PathOffset QuadraticPathOffset(float t, const int32_t* p) {
  const float u = 1 - t;
  const float a = u * u, b = 2 * u * t, c = t * t;
  auto at = [&](int k) {
    return TruncToInt(a * static_cast<float>(p[k]) + b * static_cast<float>(p[k + 2]) +
                      c * static_cast<float>(p[k + 4]) + 0.5f);
  };
  return {at(0), at(1)};
}
