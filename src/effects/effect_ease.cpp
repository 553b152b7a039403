/*
 * Turns a frame count into a value between start and end. EffectEase holds the counts to range,
 * Progress gives the raw progress of the chosen shape, and the clamp, the easing and the random
 * factor then act on it in that order before it is scaled.
 */
#include "effects/effect_ease.h"

#include <algorithm>
#include <cmath>

#include "effects/game_random.h"

namespace {

// The progress 0..1 (before clamping) of shape s. Counts are 64-bit so that
// a large period (4p, 2p) cannot overflow.
double Progress(int shape, int64_t F, int64_t T, int64_t P, int64_t p) {
  const int64_t w = F % p;
  const int64_t v = F % (2 * p);
  auto div = [](int64_t a, int64_t b) { return static_cast<double>(a) / static_cast<double>(b); };
  auto at_least_1 = [](int64_t x) { return std::max<int64_t>(x, 1); };
  // With p = 10 and F = 15 the value is on its way down: (20 - 15) / 10 = 0.5. p is at least 1.
  auto triangle = [&]() { return v < p ? div(v, p) : div(2 * p - v, p); };
  switch (shape) {
    case 1:
      return F < P ? 0.0 : div(F - P, at_least_1(T - P));
    case 2:
      return F < P ? div(F, at_least_1(P)) : 1.0;
    case 3:
      return F < P ? div(F, at_least_1(P)) : div(T - F, at_least_1(T - P));
    case 4:
      if (F < P) return div(F, at_least_1(P));
      if (F < T - P) return 1.0;
      return div(T - F, at_least_1(P));
    case 5:
      return triangle();
    case 6:
      return v < p ? div(p - v, p) : div(v - p, p);
    case 7:
      return div(w, p);
    case 8:
      return div(p - w, p);
    case 9: {
      if (F <= 4 * p) return triangle();
      // Two triangles take 4p frames, then one rise and fall fills the rest: T = 100 and p = 10
      // leave R = 60, with the peak at frame 70.
      const int64_t R = T - 4 * p;
      const int64_t H = at_least_1(R / 2);
      const int64_t x = F - 4 * p;
      return x <= H ? div(x, H) : div(R - x, H);
    }
    case 10:
      if (F <= 2 * p) return div(w, p);
      return div(F - 2 * p, at_least_1(T - 2 * p));
    default:  // 0 and 11 to 14
      return div(F, T);
  }
}

}  // namespace

int32_t EffectEase(int32_t frame, int32_t total, int32_t start, int32_t end, int32_t period,
                   int32_t mode) {
  const int64_t T = total < 1 ? 1 : total;
  const int64_t F = std::clamp<int64_t>(frame, 0, T);
  const int64_t P = period < 0 ? 0 : period;
  const int64_t p = period >= 1 ? period : 1;

  const int low = mode % 100;
  int shape = low % 15;
  if (shape < 0) shape = 0;  // a negative mode counts as shape 0
  const int easing = low / 15;

  double t = std::clamp(Progress(shape, F, T, P, p), 0.0, 1.0);
  if (easing == 2) {
    t = t * t;
  } else if (easing == 4) {
    t = std::sqrt(t);
  } else if (easing == 5) {
    t = (1.0 - std::cos(t * 3.14159)) * 0.5;
  }
  // The factor, 0 to 0.9999, is drawn anew on each call, so the value jumps between frames.
  if (mode / 200 != 0) t *= (GameRand() % 10000) * 0.0001;

  const double s = start, e = end;
  const double value = (mode / 100) % 2 == 0 ? s + (e - s) * t : e + (s - e) * t;
  // The value lies between start and end, so it fits; truncation toward zero.
  return static_cast<int32_t>(value + 0.5);
}
