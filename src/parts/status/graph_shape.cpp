/*
 * Turns a pie sector or a radar triangle into row spans and paints them in a colour or from a
 * picture. SetPie and SetRadar clear the table and hand over to Pie or Radar, which put the
 * borders into a_ and b_ and then call a run helper for each stretch of rows. The helpers take a_
 * as a left border and b_ as a right one, so the edges must be set before the call. The fill
 * methods read the stored spans back through VisibleSpans.
 */
#include "parts/status/graph_shape.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/shape_rules.h"
#include "parts/status/graph_fill.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Point {
  int x, y;
};

// Clamped first, because casting a double outside the int64_t range is undefined.
int64_t Trunc(double v) { return static_cast<int64_t>(std::clamp(v, -1e15, 1e15)); }

}  // namespace

CGraphShape::CGraphShape(int width, int height) {
  if (width < 1 || height < 1) return;
  width_ = std::min(width, kMaxSide);
  height_ = std::min(height, kMaxSide);
  spans_.resize(static_cast<size_t>(height_) * 2);
}

void CGraphShape::Clear() { std::fill(spans_.begin(), spans_.end(), Span{}); }

// Length 0 marks a free slot, so empty and reversed runs are not stored. A third span in a row is
// dropped; Pie needs at most two, one on either side of the centre.
void CGraphShape::Add(int64_t row, int64_t x, int64_t length) {
  if (length <= 0 || row < 0 || row >= height_) return;
  Span* s = &spans_[static_cast<size_t>(row) * 2];
  Span* slot = s[0].length == 0 ? s : s[1].length == 0 ? s + 1 : nullptr;
  if (!slot) return;
  slot->x = static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX));
  slot->length = static_cast<int32_t>(std::min<int64_t>(length, INT32_MAX));
}

namespace {

// Used as a divisor, so a flat edge counts as one row.
int64_t Steps(int y0, int y1) { return std::max<int64_t>(static_cast<int64_t>(y1) - y0, 1); }

// The box rows a run may touch: k from the first row inside the box to the
// last one before `last`.
template <class F>
void ForRows(int first, int last, int height, F f) {
  // With first = -3 the count starts at k = 3, which is box row 0; counting from the uncut first
  // row keeps the borders' slope.
  const int64_t from = std::max<int64_t>(0, -static_cast<int64_t>(first));
  const int64_t to = std::min<int64_t>(last, height) - first;
  for (int64_t k = from; k < to; ++k) f(k);
}

}  // namespace

// oa and ob tell how many rows each edge has already run at row `first`. An edge from (10, 0) to
// (20, 5) gives x = 10 + 10 * 2 / 5 = 14 at k = 2 with offset 0.
void CGraphShape::EdgeToEdge(int first, int last, int oa, int ob) {
  const int64_t da = Steps(a_.y0, a_.y1), db = Steps(b_.y0, b_.y1);
  ForRows(first, last, height_, [&](int64_t k) {
    const int64_t x = a_.x0 + (static_cast<int64_t>(a_.x1) - a_.x0) * (oa + k) / da;
    const int64_t length = (ob + k) * (static_cast<int64_t>(b_.x1) - b_.x0) / db + b_.x0 - x;
    Add(first + k, x, length);
  });
}

// In a box 100 high the radius is 49; row 20 lies 30 above the centre, so the half chord is
// sqrt(2401 - 900), cut to 38. Rows beyond the circle give 0.
int64_t CGraphShape::RimHalf(int64_t row) const {
  const int64_t r = height_ / 2 - 1, d = row - height_ / 2;
  const int64_t q = std::max<int64_t>(r * r - d * d, 0);
  return Trunc(std::sqrt(static_cast<double>(q)));
}

// The offset must be first - a_.y0, or the arc would be taken from another row than the span;
// LeftRim needs the same with b_.
void CGraphShape::RightRim(int first, int last, int o) {
  const int64_t da = Steps(a_.y0, a_.y1);
  ForRows(first, last, height_, [&](int64_t k) {
    const int64_t x = a_.x0 + (static_cast<int64_t>(a_.x1) - a_.x0) * (o + k) / da;
    Add(first + k, x, RimHalf(a_.y0 + o + k) + width_ / 2 - x);
  });
}

void CGraphShape::LeftRim(int first, int last, int o) {
  const int64_t db = Steps(b_.y0, b_.y1);
  ForRows(first, last, height_, [&](int64_t k) {
    const int64_t x = width_ / 2 - RimHalf(b_.y0 + o + k);
    Add(first + k, x, b_.x0 + (o + k) * (static_cast<int64_t>(b_.x1) - b_.x0) / db - x);
  });
}

void CGraphShape::SetPie(int end, int start, int total) {
  if (spans_.empty()) return;
  // Unlike a bare end-and-total check, a moved start also recomputes: the
  // sector after a changed earlier value would otherwise keep its old edge.
  if (state_ == kStatePie && start != 0 && start == pie_[0] && end == pie_[1] && total == pie_[2]) return;
  pie_[0] = start;
  pie_[1] = end;
  pie_[2] = total;
  state_ = kStatePie;
  Clear();
  const double t = std::max(total, 1);
  // Values 25 to 50 of 100 become the angles pi/2 to pi; cutting end at the total stops the sector
  // at the full circle.
  Pie(start * 2 * kPi / t, std::min<double>(end, t) * 2 * kPi / t);
}

void CGraphShape::Pie(double f, double g) {
  const int cx = width_ / 2, cy = height_ / 2;
  const double r = cy - 1;
  auto rim = [&](double a) {
    return Point{static_cast<int>(cx + Trunc(std::sin(a) * r)), static_cast<int>(cy - Trunc(std::cos(a) * r))};
  };
  auto edge = [](Point p, Point q) { return Edge{p.x, p.y, q.x, q.y}; };
  const Point centre{cx, cy};
  // The arc bounds the rows down to the tip of the end ray, and that ray bounds the rest. For 0 to
  // 1 of 8 in a 100 by 100 box the tip is at row 16: rows 1 to 15 reach the arc, rows 16 to 49 lie
  // between the rays.
  if (f < kPi / 2) {
    const Point s = rim(f);
    const int ey = g < kPi / 2 ? static_cast<int>(cy - Trunc(std::cos(g) * r)) : cy;
    a_ = edge(s, centre);
    RightRim(s.y, ey, 0);
    if (ey < cy) {
      b_ = edge(rim(g), centre);
      EdgeToEdge(ey, cy, ey - s.y, 0);
    }
  }
  if (f < kPi && g >= kPi / 2) {
    const Point s = rim(std::max(f, kPi / 2)), e = rim(std::min(g, kPi));
    a_ = edge(centre, e);
    b_ = edge(centre, s);
    // Below the centre the rows between the rays come first, then those out to the arc; + 1 takes
    // in the row of e, as a run stops before `last`.
    EdgeToEdge(cy, s.y, 0, 0);
    RightRim(s.y, e.y + 1, s.y - cy);
  }
  if (f < 3 * kPi / 2 && g >= kPi) {
    const Point s = rim(std::max(f, kPi)), e = rim(std::min(g, 3 * kPi / 2));
    a_ = edge(centre, e);
    b_ = edge(centre, s);
    EdgeToEdge(cy, e.y, 0, 0);
    LeftRim(e.y, s.y + 1, e.y - cy);
  }
  if (f < 2 * kPi && g >= 3 * kPi / 2) {
    const Point s = rim(std::max(f, 3 * kPi / 2)), e = rim(std::min(g, 2 * kPi));
    b_ = edge(e, centre);
    LeftRim(e.y, s.y, 0);
    a_ = edge(s, centre);
    EdgeToEdge(s.y, cy, 0, s.y - e.y);
  }
}

void CGraphShape::SetRadar(int n, int index, int c, int d, int m) {
  if (spans_.empty() || n < 3) return;
  const int params[5] = {n, index, c, d, m};
  if (state_ == kStateRadar && std::equal(params, params + 5, radar_)) return;
  std::copy(params, params + 5, radar_);
  state_ = kStateRadar;
  Clear();
  Radar();
}

void CGraphShape::Radar() {
  const int n = radar_[0], i = radar_[1];
  const double m = std::max(radar_[4], 1);
  const int cx = width_ / 2, cy = height_ / 2;
  const double big = width_ * 0.5 - 1;
  const double a1 = static_cast<double>(i) / n * 2 * kPi - kPi / 2;
  const double a2 = static_cast<double>(i + 1) / n * 2 * kPi - kPi / 2;
  const double r1 = std::min(radar_[2] / m * big, big), r2 = std::min(radar_[3] / m * big, big);
  auto vertex = [&](double a, double r) {
    return Point{static_cast<int>(Trunc(std::cos(a) * r + cx + 0.5)),
                 static_cast<int>(Trunc(std::sin(a) * r + cy + 0.5))};
  };
  // For values of 0 or more this order runs anticlockwise on the screen, so that from the top
  // vertex n1 lies left and n2 right. The reverse order would give negative lengths, which Add
  // drops.
  const Point v[3] = {{cx, cy}, vertex(a2, r2), vertex(a1, r1)};
  if (v[0].y == v[1].y && v[1].y == v[2].y) return;
  int t = 0;
  if (v[1].y < v[t].y) t = 1;
  if (v[2].y < v[t].y) t = 2;
  // If two vertices share the top row, this leaves the other one as n2, which the flat-top case
  // below relies on.
  if (t < 2 && v[t + 1].y == v[t].y) ++t;
  const Point top = v[t], n1 = v[(t + 1) % 3], n2 = v[(t + 2) % 3];
  auto edge = [](Point p, Point q) { return Edge{p.x, p.y, q.x, q.y}; };
  if (top.y == n2.y) {
    a_ = edge(top, n1);
    b_ = edge(n2, n1);
    EdgeToEdge(top.y, n1.y, 0, 0);
    return;
  }
  a_ = edge(top, n1);
  b_ = edge(top, n2);
  if (n1.y == n2.y) {
    EdgeToEdge(top.y, n1.y, 0, 0);
  } else if (n1.y < n2.y) {
    // The left border bends at n1: with top at row 10, n1 at 30 and n2 at 50, the new a_ starts at
    // offset 0 while b_ goes on from 20.
    EdgeToEdge(top.y, n1.y, 0, 0);
    a_ = edge(n1, n2);
    EdgeToEdge(n1.y, n2.y, 0, n1.y - top.y);
  } else {
    EdgeToEdge(top.y, n2.y, 0, 0);
    b_ = edge(n2, n1);
    EdgeToEdge(n2.y, n1.y, n2.y - top.y, 0);
  }
}

namespace {

// Calls run(screen row, first box column, first screen column, count) for
// the visible part of every span of a box placed at (x, y).
template <class F>
void VisibleSpans(const CGraphShape& shape, int x, int y, F run) {
  if (!ScreenPixels || shape.Height() < 1) return;
  int cx = x, cy = y, cw = shape.Width(), ch = shape.Height();
  if (!ClipToScreen(cx, cy, cw, ch)) return;
  for (int sy = cy; sy < cy + ch; ++sy) {
    const int row = sy - y;
    const CGraphShape::Span* s = shape.Row(row);
    for (int k = 0; k < 2; ++k) {
      if (s[k].length <= 0) continue;
      // A span at 5 of length 40 in a box at x = -20, cut at screen column 0, leaves 25 pixels
      // from box column 20.
      const int64_t left = std::max<int64_t>(static_cast<int64_t>(x) + s[k].x, cx);
      const int64_t right = std::min<int64_t>(static_cast<int64_t>(x) + s[k].x + s[k].length, cx + cw);
      if (right <= left) continue;
      run(sy, static_cast<int>(left - x), static_cast<int>(left), static_cast<size_t>(right - left), row);
    }
  }
}

}  // namespace

void CGraphShape::FillColor(int red, int green, int blue, int opacity, int x, int y) const {
  const uint32_t colour = SolidColour(red, green, blue);
  VisibleSpans(*this, x, y, [&](int sy, int, int sx, size_t n, int) {
    uint32_t* p = ScreenPixels + static_cast<int64_t>(sy) * ScreenWidth + sx;
    // The blend weighs by A / 256 and would turn a channel of 255 into 254, so full opacity
    // bypasses it.
    if (opacity == 255)
      std::fill(p, p + n, colour);
    else
      GraphColorSpan(p, n, colour, opacity);
  });
}

void CGraphShape::FillPicture(const CPicture* picture, int x, int y) const {
  if (!picture || picture->is8Bit || !picture->PixelsUsable()) return;
  const uint8_t* mask = picture->MaskUsable() ? picture->mask : nullptr;
  VisibleSpans(*this, x, y, [&](int sy, int bx, int sx, size_t n, int row) {
    if (row >= picture->height || bx >= picture->width) return;
    // Cut at the picture's right edge, so that the read does not run on into its next row.
    const size_t count = std::min<size_t>(n, static_cast<size_t>(picture->width - bx));
    const int64_t at = static_cast<int64_t>(row) * picture->width + bx;
    GraphPictureSpan(ScreenPixels + static_cast<int64_t>(sy) * ScreenWidth + sx, count, picture->pixels + at,
                     mask ? mask + at : nullptr);
  });
}
