#include "base/graphics/line.h"

#include <cmath>
#include <cstdlib>

#include "base/graphics/shape_rules.h"

namespace {

// The first i in [lo, hi] where a predicate that turns from false to true
// holds, or hi + 1.
template <class P>
int64_t FirstTrue(int64_t lo, int64_t hi, P pred) {
  int64_t end = hi + 1;
  while (lo < end) {
    const int64_t mid = lo + (end - lo) / 2;
    if (pred(mid)) end = mid; else lo = mid + 1;
  }
  return lo;
}

// Narrows [lo, hi] to the i whose coordinate, a monotone function of i
// (rising or falling), lies on the screen by the test inside(); returns
// false when none does.
template <class C, class In, class Above>
bool Narrow(int64_t& lo, int64_t& hi, bool rising, C coord, In inside, Above above) {
  // Points before the screen's range, on it, after it: three runs in order.
  int64_t first, end;
  if (rising) {
    first = FirstTrue(lo, hi, [&](int64_t i) { const auto v = coord(i); return inside(v) || above(v); });
    end = FirstTrue(first, hi, [&](int64_t i) { return above(coord(i)); });
  } else {
    first = FirstTrue(lo, hi, [&](int64_t i) { const auto v = coord(i); return inside(v) || !above(v); });
    end = FirstTrue(first, hi, [&](int64_t i) { const auto v = coord(i); return !inside(v) && !above(v); });
  }
  lo = first;
  hi = end - 1;
  return lo <= hi;
}

// One coordinate of an integer line: at step i it is
// start + (m / 2 + i x d) / m, the division truncating toward zero, with
// |d| <= m and 0 <= i <= m. d splits into dq x m + dr (dq in -1..1,
// 0 <= dr < m), so the numerator's floor quotient is i x dq plus that of
// m / 2 + i x dr (plus m - 1 at most, below), which is below (m + 1) x
// (m + 1) and fits 64 unsigned bits: no step needs a wider division, and
// walking the line needs none at all.
class LineAxis {
 public:
  LineAxis(int start, int64_t d, int64_t m) : start_(start), m_(static_cast<uint64_t>(m)) {
    dq_ = d < 0 ? -1 : d >= m ? 1 : 0;
    dr_ = static_cast<uint64_t>(d - dq_ * m);
  }
  // The coordinate at step i, as a point of its own.
  int64_t At(int64_t i) const {
    const uint64_t u = m_ / 2 + static_cast<uint64_t>(i) * dr_;
    return Value(i * dq_ + static_cast<int64_t>(u / m_), u % m_);
  }
  // The first step whose numerator is negative (count when none is).
  int64_t FirstNegative(int64_t count) const {
    if (dq_ >= 0) return count;
    const uint64_t back = m_ - dr_;  // -d, at least 1
    return static_cast<int64_t>((m_ / 2) / back) + 1;
  }
  // Walking from step i on: Seek once, then Next per step; Floor is the
  // coordinate while the numerator keeps the sign it has at step i. A
  // negative numerator's truncated quotient is the floor of the numerator
  // plus m - 1, so that is what is walked from there on.
  void Seek(int64_t i, bool negative) {
    const uint64_t u = m_ / 2 + (negative ? m_ - 1 : 0) + static_cast<uint64_t>(i) * dr_;
    q_ = i * dq_ + static_cast<int64_t>(u / m_);
    r_ = u % m_;
  }
  int64_t Floor() const { return start_ + q_; }
  void Next() {
    r_ += dr_;
    q_ += dq_;
    if (r_ >= m_) r_ -= m_, ++q_;
  }

 private:
  // Floor quotient q and remainder r to the truncated quotient: a negative
  // numerator with a remainder rounds up toward zero.
  int64_t Value(int64_t q, uint64_t r) const { return start_ + q + (q < 0 && r != 0 ? 1 : 0); }
  int64_t start_;
  uint64_t m_;
  int64_t dq_ = 0;
  uint64_t dr_ = 0;
  int64_t q_ = 0;
  uint64_t r_ = 0;
};

template <class Plot>
void WalkLine(int x0, int y0, int x1, int y1, Plot plot) {
  if (!ScreenPixels) return;
  const int64_t dx = static_cast<int64_t>(x1) - x0, dy = static_cast<int64_t>(y1) - y0;
  const int64_t count = std::max(std::llabs(dx), std::llabs(dy)) + 1;
  const int64_t m = std::max<int64_t>(count - 1, 1);
  LineAxis ax(x0, dx, m), ay(y0, dy, m);
  int64_t lo = 0, hi = count - 1;
  // Held in locals: a point's store could otherwise alias the screen size.
  const int64_t width = ScreenWidth, height = ScreenHeight;
  uint32_t* const pixels = ScreenPixels;
  auto in_x = [width](int64_t v) { return v >= 0 && v < width; };
  auto in_y = [height](int64_t v) { return v >= 0 && v < height; };
  // Every point lies between the end points; when both are on the screen so
  // is the whole line. Otherwise only the steps whose point can be on the
  // screen are walked, so a long line costs what its visible part costs.
  if (!(in_x(x0) && in_x(x1) && in_y(y0) && in_y(y1))) {
    auto px = [&](int64_t i) { return ax.At(i); };
    auto py = [&](int64_t i) { return ay.At(i); };
    if (!Narrow(lo, hi, dx >= 0, px, in_x, [width](int64_t v) { return v >= width; })) return;
    if (!Narrow(lo, hi, dy >= 0, py, in_y, [height](int64_t v) { return v >= height; })) return;
  }
  // Runs of steps in which neither numerator changes its sign.
  const int64_t nx = ax.FirstNegative(count), ny = ay.FirstNegative(count);
  for (int64_t i = lo; i <= hi;) {
    int64_t end = hi + 1;
    if (i < nx) end = std::min(end, nx);
    if (i < ny) end = std::min(end, ny);
    ax.Seek(i, i >= nx);
    ay.Seek(i, i >= ny);
    for (; i < end; ++i, ax.Next(), ay.Next()) {
      const int64_t x = ax.Floor(), y = ay.Floor();
      if (in_x(x) && in_y(y)) plot(pixels + y * width + x);
    }
  }
}

// The translucent point rule, prepared once per call.
struct LineBlend {
  uint32_t add[3];
  uint32_t keep;
  LineBlend(int red, int green, int blue, int level) {
    const uint32_t k = static_cast<uint32_t>(std::clamp(level, 0, 100) * 255 / 100);
    const uint32_t c = SolidColour(red, green, blue);
    for (int b = 0; b < 3; ++b) add[b] = ((c >> (8 * b)) & 0xFF) * k;
    keep = 255 - k;
  }
  void operator()(uint32_t* p) const {
    const uint32_t d = *p;
    uint32_t out = 0;
    for (int b = 0; b < 3; ++b) out |= ((add[b] + ((d >> (8 * b)) & 0xFF) * keep) >> 8) << (8 * b);
    *p = out;
  }
};

// Longer float lines are not drawn: past 2^24 steps single precision no
// longer tells the steps apart, and walking them would take minutes.
constexpr float kMaxFloatSteps = 16777216.0f;

}  // namespace

void CLine::Draw(int x0, int y0, int x1, int y1, int red, int green, int blue) {
  const uint32_t colour = SolidColour(red, green, blue);
  WalkLine(x0, y0, x1, y1, [colour](uint32_t* p) { *p = colour; });
}

void CLine::Draw2(int x0, int y0, int x1, int y1, int red, int green, int blue) {
  Draw(x0, y0, x1, y1, red, green, blue);
}

void CLine::DrawTrans(int x0, int y0, int x1, int y1, int red, int green, int blue, int level) {
  WalkLine(x0, y0, x1, y1, LineBlend(red, green, blue, level));
}

void CLine::DrawTrans2(int x0, int y0, int x1, int y1, int red, int green, int blue, int level) {
  DrawTrans(x0, y0, x1, y1, red, green, blue, level);
}

void CLine::DrawTransF(float x0, float y0, float x1, float y1, int red, int green, int blue,
                       int level) {
  if (!ScreenPixels) return;
  const float dxf = std::fabs(x0 - x1), dyf = std::fabs(y0 - y1);
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(dxf) || !std::isfinite(dyf))
    return;
  const float count = std::max(std::trunc(dxf + 1.0f), std::trunc(dyf + 1.0f));
  if (!(count <= kMaxFloatSteps)) return;
  const float step = 1.0f / std::max(std::max(dxf, dyf), 1.0f);
  const float ddx = x1 - x0, ddy = y1 - y0;
  auto px = [&](int64_t i) { return static_cast<float>(i) * step * ddx + x0 + 0.5f; };
  auto py = [&](int64_t i) { return static_cast<float>(i) * step * ddy + y0 + 0.5f; };
  // trunc(v) lies in 0..size - 1 exactly when -1 < v < size.
  auto in_x = [](float v) { return v > -1.0f && v < static_cast<float>(ScreenWidth); };
  auto in_y = [](float v) { return v > -1.0f && v < static_cast<float>(ScreenHeight); };
  int64_t lo = 0, hi = static_cast<int64_t>(count) - 1;
  if (!Narrow(lo, hi, ddx >= 0, px, in_x, [](float v) { return v >= static_cast<float>(ScreenWidth); }))
    return;
  if (!Narrow(lo, hi, ddy >= 0, py, in_y, [](float v) { return v >= static_cast<float>(ScreenHeight); }))
    return;
  const LineBlend blend(red, green, blue, level);
  for (int64_t i = lo; i <= hi; ++i) {
    const float fx = px(i), fy = py(i);
    if (!in_x(fx) || !in_y(fy)) continue;
    const int64_t x = static_cast<int64_t>(std::trunc(fx)), y = static_cast<int64_t>(std::trunc(fy));
    blend(ScreenPixels + y * ScreenWidth + x);
  }
}
