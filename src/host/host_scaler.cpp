/*
 * Fits a client area into an output and draws a frame rectangle into it with the processor. Set
 * must come first: it turns the geometry into a tap list for the columns and one for the rows,
 * entry 0 standing for the picture's first column or row. Reach searches these lists for the
 * output pixels a frame rectangle touches. Draw follows them to read the frame, either copying
 * rows or blending two frame rows already scaled across, and it rewrites the row cache, so calls
 * on one scaler must not overlap.
 */
#include "host/host_scaler.h"

#include <algorithm>
#include <iterator>

#include "host/host_compose.h"

namespace {

// Sides beyond this are not drawn: the arithmetic of a pixel's place stays
// inside 64 bits (no screen comes near it).
constexpr int kMaxSide = 16384;

// Bounds the arithmetic in Axis: with every side within 16384, n stays at about 2^44 and n * 65536
// at about 2^60.
bool Sane(int v) { return v >= -kMaxSide && v <= kMaxSide; }

// a and b mixed, b's share weight / 256 (weight below 256), each channel
// rounded down; the top byte comes out clear.
inline uint32_t Mix(uint32_t a, uint32_t b, int weight) {
  // Red and blue can share one word because a channel times 256 stays within its 16 bits. With a =
  // 255, b = 0 and weight 64, a channel becomes 255 * 192 >> 8 = 191.
  const uint32_t wb = static_cast<uint32_t>(weight), wa = 256 - wb;
  const uint32_t rb = (((a & 0xFF00FF) * wa + (b & 0xFF00FF) * wb) >> 8) & 0xFF00FF;
  const uint32_t g = (((a & 0x00FF00) * wa + (b & 0x00FF00) * wb) >> 8) & 0x00FF00;
  return rb | g;
}

}  // namespace

int64_t HostFloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  // Division in C++ rounds towards zero, so with a remainder and differing signs the quotient is
  // one too high: -7 / 2 gives -3 and becomes -4.
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

HostRect HostLetterbox(int out_w, int out_h, int client_w, int client_h) {
  if (out_w <= 0 || out_h <= 0 || client_w <= 0 || client_h <= 0) return HostRect{0, 0, 0, 0};
  // Cross products compare the two shapes without rounding. A 640 x 480 client in a 1920 x 1080
  // output gives wide 691200 and tall 921600, so the height is filled, w is 1440 and the left and
  // right bars are 240 each.
  const int64_t wide = int64_t{client_w} * out_h, tall = int64_t{out_w} * client_h;
  if (wide == tall) return HostRect{0, 0, out_w, out_h};
  if (wide > tall) {
    // Wider than the output: bars above and below.
    const int h = static_cast<int>(int64_t{client_h} * out_w / client_w);
    return HostRect{0, (out_h - h) / 2, out_w, h};
  }
  const int w = static_cast<int>(int64_t{client_w} * out_h / client_h);
  return HostRect{(out_w - w) / 2, 0, w, out_h};
}

void HostScaleGeometry::FitInto(int out_w, int out_h) {
  outWidth = out_w;
  outHeight = out_h;
  viewport = HostLetterbox(out_w, out_h, clientWidth, clientHeight);
}

bool HostScaleGeometry::operator==(const HostScaleGeometry& o) const {
  const auto same = [](const HostRect& a, const HostRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  };
  return outWidth == o.outWidth && outHeight == o.outHeight && same(viewport, o.viewport) &&
         clientWidth == o.clientWidth && clientHeight == o.clientHeight && same(src, o.src) && same(dst, o.dst) &&
         frameWidth == o.frameWidth && frameHeight == o.frameHeight && linear == o.linear;
}

void CHostScaler::Axis(int out, int view0, int view, int client, int src0, int src, int dst0, int dst, int lo, int hi,
                       bool linear, std::vector<Tap>* taps, int* shown0, int* shown1) {
  taps->clear();
  *shown0 = *shown1 = 0;
  const int p_lo = std::max(view0, 0), p_hi = std::min(view0 + view, out);
  if (lo >= hi || p_lo >= p_hi) return;
  const int64_t q = 2 * int64_t{view} * dst;
  bool started = false;
  for (int p = p_lo; p < p_hi; ++p) {
    // The pixel centre in frame coordinates, in 65536ths.
    const int64_t n = ((2 * int64_t{p - view0} + 1) * client - 2 * int64_t{view} * dst0) * src;
    // Rounding down keeps a place just left of the frame's origin below it; rounding towards zero
    // would pull it onto the first pixel and show it.
    const int64_t u = int64_t{src0} * 65536 + HostFloorDiv(n * 65536, q);
    if (u < int64_t{lo} * 65536 || u >= int64_t{hi} * 65536) {
      // u never falls as p grows, so the first pixel past the range ends the run and the taps have
      // no gaps.
      if (started) break;
      continue;
    }
    if (!started) *shown0 = p;
    started = true;
    *shown1 = p + 1;
    Tap t;
    if (!linear) {
      t = Tap{static_cast<int>(u >> 16), static_cast<int>(u >> 16), 0};
    } else {
      // Between the centres of two frame pixels; beyond the outer centres
      // the edge pixel alone.
      const int64_t s = u - 32768;
      const int first = static_cast<int>(s >> 16);
      // Two frame pixels over four output pixels, with lo = 0 and hi = 2, put u at 0.25, 0.75,
      // 1.25 and 1.75 pixels; the taps are {0, 0, 0}, {0, 1, 64}, {0, 1, 192} and {1, 1, 0}.
      const int weight = static_cast<int>((s & 0xFFFF) >> 8);
      if (s < int64_t{lo} * 65536)
        t = Tap{lo, lo, 0};
      else if (first >= hi - 1)
        t = Tap{hi - 1, hi - 1, 0};
      else
        t = Tap{first, weight ? first + 1 : first, weight};
    }
    taps->push_back(t);
  }
}

void CHostScaler::Set(const HostScaleGeometry& g) {
  g_ = g;
  // Emptied first, so that a geometry refused below leaves no picture, and Reach and Draw then do
  // nothing.
  picture_ = HostRect{0, 0, 0, 0};
  columns_.clear();
  rows_.clear();
  one_to_one_ = false;
  const HostRect& v = g.viewport;
  const bool usable = g.src.w > 0 && g.src.h > 0 && g.dst.w > 0 && g.dst.h > 0 && v.w > 0 && v.h > 0 &&
                      g.clientWidth > 0 && g.clientHeight > 0 && g.frameWidth > 0 && g.frameHeight > 0;
  const int sides[] = {g.outWidth,  g.outHeight, v.x,        v.y,        v.w,        v.h,        g.clientWidth,
                       g.clientHeight, g.src.x,  g.src.y,    g.src.w,    g.src.h,    g.dst.x,    g.dst.y,
                       g.dst.w,     g.dst.h,     g.frameWidth, g.frameHeight};
  if (!usable || !std::all_of(std::begin(sides), std::end(sides), Sane)) return;
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  Axis(g.outWidth, v.x, v.w, g.clientWidth, g.src.x, g.src.w, g.dst.x, g.dst.w, std::max(g.src.x, 0),
       std::min(g.src.x + g.src.w, g.frameWidth), g.linear, &columns_, &x0, &x1);
  Axis(g.outHeight, v.y, v.h, g.clientHeight, g.src.y, g.src.h, g.dst.y, g.dst.h, std::max(g.src.y, 0),
       std::min(g.src.y + g.src.h, g.frameHeight), g.linear, &rows_, &y0, &y1);
  if (x1 <= x0 || y1 <= y0) {
    columns_.clear();
    rows_.clear();
    return;
  }
  picture_ = HostRect{x0, y0, x1 - x0, y1 - y0};
  // Equal sizes put every output centre exactly on a frame pixel's centre, so all weights are 0
  // even when linear, and Draw can copy rows.
  one_to_one_ = v.w == g.clientWidth && v.h == g.clientHeight && g.src.w == g.dst.w && g.src.h == g.dst.h;
}

// Relies on first and second never falling along the list, as partition_point needs. Since second
// equals first when the weight is 0, a neighbour that adds nothing is not counted as read.
void CHostScaler::Span(const std::vector<Tap>& taps, int first, int last, int* p0, int* p1) {
  // Both taps step forward with the output pixel: those that reach first
  // onwards are a tail, those that reach last or before a head.
  const auto from = std::partition_point(taps.begin(), taps.end(), [&](const Tap& t) { return t.second < first; });
  const auto to = std::partition_point(from, taps.end(), [&](const Tap& t) { return t.first <= last; });
  *p0 = static_cast<int>(from - taps.begin());
  *p1 = static_cast<int>(to - taps.begin());
}

HostRect CHostScaler::Reach(const HostRect& r) const {
  if (r.w <= 0 || r.h <= 0 || picture_.w <= 0) return HostRect{0, 0, 0, 0};
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  Span(columns_, r.x, r.x + r.w - 1, &x0, &x1);
  Span(rows_, r.y, r.y + r.h - 1, &y0, &y1);
  if (x1 <= x0 || y1 <= y0) return HostRect{0, 0, 0, 0};
  return HostRect{picture_.x + x0, picture_.y + y0, x1 - x0, y1 - y0};
}

void CHostScaler::Row(const uint32_t* frame, int frame_pitch, int sy, int x0, int x1, uint32_t* out) {
  const uint32_t* in = frame + static_cast<ptrdiff_t>(sy) * frame_pitch;
  for (int x = x0; x < x1; ++x) {
    const Tap& t = columns_[static_cast<size_t>(x - picture_.x)];
    out[x - x0] = t.weight ? Mix(in[t.first], in[t.second], t.weight) : in[t.first] & 0xFFFFFF;
  }
}

void CHostScaler::Draw(const uint32_t* frame, int frame_pitch, const HostRect& out_rect, uint32_t* out, int out_pitch) {
  const int x0 = std::max(out_rect.x, picture_.x), x1 = std::min(out_rect.x + out_rect.w, picture_.x + picture_.w);
  const int y0 = std::max(out_rect.y, picture_.y), y1 = std::min(out_rect.y + out_rect.h, picture_.y + picture_.h);
  if (!frame || x1 <= x0 || y1 <= y0) return;
  if (one_to_one_) {
    const Tap& left = columns_[static_cast<size_t>(x0 - picture_.x)];
    for (int y = y0; y < y1; ++y) {
      const Tap& t = rows_[static_cast<size_t>(y - picture_.y)];
      HostCopyRowRgbPacked(reinterpret_cast<const uint8_t*>(frame + static_cast<ptrdiff_t>(t.first) * frame_pitch +
                                                            left.first),
                           out + static_cast<ptrdiff_t>(y) * out_pitch + x0, x1 - x0);
    }
    return;
  }
  // The frame rows scaled across belong to this call's columns and to the
  // frame as it is now.
  across_row_[0] = across_row_[1] = -1;
  const auto across = [&](int sy, int keep) -> const uint32_t* {
    for (int i = 0; i < 2; ++i)
      if (across_row_[i] == sy) return across_[i].data();
    // The slot holding keep is spared, because Draw still reads row a from it while row b is being
    // made.
    const int slot = across_row_[0] == keep ? 1 : 0;
    across_[slot].resize(static_cast<size_t>(x1 - x0));
    Row(frame, frame_pitch, sy, x0, x1, across_[slot].data());
    across_row_[slot] = sy;
    return across_[slot].data();
  };
  for (int y = y0; y < y1; ++y) {
    const Tap& t = rows_[static_cast<size_t>(y - picture_.y)];
    uint32_t* row = out + static_cast<ptrdiff_t>(y) * out_pitch + x0;
    const uint32_t* a = across(t.first, -1);
    if (!t.weight) {
      std::copy(a, a + (x1 - x0), row);
      continue;
    }
    const uint32_t* b = across(t.second, t.first);
    for (int x = 0; x < x1 - x0; ++x) row[x] = Mix(a[x], b[x], t.weight);
  }
}
