// The range a place, size or step read from the settings is held to: far
// beyond any screen, and small enough that the sums and the products by
// counts the screens work out with it stay inside 32 bits.
#pragma once

#include <algorithm>
#include <cstdint>

constexpr int kPlaceLimit = 65536;

inline int ClampPlace(int v) { return std::clamp(v, -kPlaceLimit, kPlaceLimit); }
// A place worked out from settings (a start plus a count of steps).
inline int ClampPlace(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -kPlaceLimit, kPlaceLimit)); }

// Clamps each of the places given.
template <class... T>
void ClampPlaces(T*... v) {
  ((*v = ClampPlace(*v)), ...);
}
