/*
 * Turns doubles into 16.16 positions, adds signed offsets to colour channels with saturation, and
 * solves for the columns whose stepped position lies inside a limit.
 */
#include "effects/motion/transform_pixels.h"

#include <algorithm>
#include <cmath>

int64_t ToFixed16(double v) {
  // Only NaN differs from itself; the clamp would let it through to an undefined conversion.
  if (!(v == v)) return 0;
  v = std::clamp(v, -1e12, 1e12);
  const double whole = std::floor(v);
  // Floor keeps the fraction non-negative: -0.25 gives -65536 + 49152 = -16384.
  return static_cast<int64_t>(whole) * 65536 + static_cast<int64_t>((v - whole) * 65536);
}

ColourOffset::ColourOffset(int red, int green, int blue) {
  const int v[3] = {blue, green, red};
  for (int c = 0; c < 3; ++c) {
    const int o = std::clamp(v[c], -255, 255);
    add[c] = o > 0 ? static_cast<uint32_t>(o) : 0;
    sub[c] = o < 0 ? static_cast<uint32_t>(-o) : 0;
  }
}

uint32_t ColourOffset::Apply(uint32_t pixel) const {
  uint32_t out = pixel & 0xFF000000u;
  for (int c = 0; c < 3; ++c) {
    uint32_t v = std::min<uint32_t>(((pixel >> (8 * c)) & 0xFF) + add[c], 255);
    v = v > sub[c] ? v - sub[c] : 0;
    out |= v << (8 * c);
  }
  return out;
}

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

}  // namespace

// first and last are also inputs: the range found is cut to the one passed in.
bool FixedRange(int64_t base, int64_t step, int64_t limit, int width, int* first, int* last) {
  int64_t lo = 0, hi = int64_t{width} - 1;
  if (step == 0) {
    if (base < 0 || base >= limit) return false;
  } else if (step > 0) {
    lo = std::max(lo, CeilDiv(-base, step));
    // The last column is one before the first to reach limit: base -5, step 2, limit 10 gives
    // columns 3..7, positions 1..9.
    hi = std::min(hi, CeilDiv(limit - base, step) - 1);
  } else {
    hi = std::min(hi, FloorDiv(base, -step));
    lo = std::max(lo, FloorDiv(base - limit, -step) + 1);
  }
  if (lo > hi) return false;
  *first = static_cast<int>(std::max<int64_t>(lo, *first));
  *last = static_cast<int>(std::min<int64_t>(hi, *last));
  return *first <= *last;
}
