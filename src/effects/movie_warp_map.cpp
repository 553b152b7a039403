#include "effects/movie_warp_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/graphics/blit_kernels.h"
#include "effects/movie_warp_rows.h"

namespace {

int64_t TruncToInt64(double v) {
  // Far outside any picture either way; keeps the conversion defined.
  return static_cast<int64_t>(std::clamp(v, -1e15, 1e15));
}

// The turn of s, as the formula adds it to the angle.
double TurnAngle(int64_t s) { return static_cast<double>(s) / 360 * 6.28318; }

struct TurnTables {
  double cosine[719], sine[719];
  TurnTables() {
    for (int s = -359; s <= 359; ++s) {
      cosine[s + 359] = std::cos(TurnAngle(s));
      sine[s + 359] = std::sin(TurnAngle(s));
    }
  }
};
const TurnTables kTurns;

// Beyond this many tenths of a pixel the turn is worked out per pixel.
constexpr int64_t kTurnTableLimit = int64_t{1} << 22;
// The fast rows' cosine and sine per tenth, up to 16 MB.
constexpr size_t kFastTenths = size_t{1} << 20;

// The smallest and largest |v| for v in [lo, hi].
void AbsRange(int64_t lo, int64_t hi, int64_t* a0, int64_t* a1) {
  if (lo <= 0 && hi >= 0) {
    *a0 = 0;
    *a1 = std::max(-lo, hi);
  } else {
    *a0 = std::min(std::llabs(lo), std::llabs(hi));
    *a1 = std::max(std::llabs(lo), std::llabs(hi));
  }
}

// trunc(v) when every value within e of v truncates alike; else false.
bool SafeTrunc(double v, double e, int64_t* out) {
  const int64_t t = TruncToInt64(v);
  if (TruncToInt64(v - e) != t || TruncToInt64(v + e) != t) return false;
  *out = t;
  return true;
}

}  // namespace

void WarpSourceDirect(int64_t dxi, int64_t dyi, const WarpFrame& f, int64_t* sx, int64_t* sy) {
  const double dx = static_cast<double>(dxi), dy = static_cast<double>(dyi);
  const double dist = std::sqrt(dx * dx + dy * dy);
  const double angle = std::atan2(dy, dx);
  const double scaled = dist * f.inverse;
  const int64_t radius = std::max<int64_t>(TruncToInt64(scaled), 1);
  const __int128 turned = static_cast<__int128>(TruncToInt64(scaled * 10)) * f.twist / f.reach;
  const int64_t s = static_cast<int64_t>(turned % 360);
  const double phi = angle + TurnAngle(s);
  *sx = TruncToInt64(std::cos(phi) * static_cast<double>(radius) + 0.5) + f.offX;
  *sy = TruncToInt64(std::sin(phi) * static_cast<double>(radius) + 0.5) + f.offY;
}

void CMovieWarpMap::Prepare(int width, int height, int64_t cx, int64_t cy) {
  if (built_ && width == width_ && height == height_ && cx == cx_ && cy == cy_) return;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  cx_ = cx;
  cy_ = cy;
  built_ = true;
  int64_t ax1 = 0, ay1 = 0;
  AbsRange(-cx, width_ - 1 - cx, &ax0_, &ax1);
  AbsRange(-cy, height_ - 1 - cy, &ay0_, &ay1);
  qw_ = width_ > 0 ? ax1 - ax0_ + 1 : 0;
  qh_ = height_ > 0 ? ay1 - ay0_ + 1 : 0;
  dist_.assign(static_cast<size_t>(qw_ * qh_), 0);
  inv_.assign(dist_.size(), 0);
  maxDist_ = 0;
  for (int64_t j = 0; j < qh_; ++j) {
    const double dy = static_cast<double>(ay0_ + j);
    for (int64_t i = 0; i < qw_; ++i) {
      const double dx = static_cast<double>(ax0_ + i);
      const double d = std::sqrt(dx * dx + dy * dy);
      const size_t at = static_cast<size_t>(j * qw_ + i);
      dist_[at] = d;
      inv_[at] = d > 0 ? 1 / d : 0;
      maxDist_ = std::max(maxDist_, d);
    }
  }
}

void CMovieWarpMap::BeginFrame(const WarpFrame& f) {
  frame_ = f;
  const int64_t tenths = TruncToInt64(maxDist_ * f.inverse * 10);
  turn_.clear();
  fast_ = false;
  if (tenths < 0 || tenths >= kTurnTableLimit || f.reach <= 0) return;
  fast_ = maxDist_ * f.inverse < 1e9 && std::llabs(f.offX) < (int64_t{1} << 60) && std::llabs(f.offY) < (int64_t{1} << 60);
  turn_.resize(static_cast<size_t>(tenths) + 1);
  // trunc(k x twist / reach) mod 360 for k = 0, 1, ...: a running quotient
  // and remainder of k x |twist| by reach, the quotient kept mod 360, and
  // the sign put back (truncation toward zero mirrors the quotient).
  const bool negative = f.twist < 0;
  const unsigned __int128 mag = negative ? static_cast<unsigned __int128>(-static_cast<__int128>(f.twist))
                                         : static_cast<unsigned __int128>(f.twist);
  const uint64_t reach = static_cast<uint64_t>(f.reach);
  const uint64_t stepQ = static_cast<uint64_t>((mag / reach) % 360), stepR = static_cast<uint64_t>(mag % reach);
  uint64_t q = 0, r = 0;
  for (size_t k = 0; k < turn_.size(); ++k) {
    turn_[k] = static_cast<int32_t>(negative ? -static_cast<int64_t>(q) : static_cast<int64_t>(q));
    q += stepQ;
    r += stepR;
    if (r >= reach) {
      r -= reach;
      ++q;
    }
    if (q >= 360) q -= 360;
  }
  // The fast rows read the turn's cosine and sine straight by the tenths.
  fast_ = fast_ && turn_.size() <= kFastTenths;
  if (!fast_) return;
  turnCos_.resize(turn_.size());
  turnSin_.resize(turn_.size());
  for (size_t k = 0; k < turn_.size(); ++k) {
    turnCos_[k] = kTurns.cosine[turn_[k] + 359];
    turnSin_[k] = kTurns.sine[turn_[k] + 359];
  }
}

int64_t CMovieWarpMap::Turn(int64_t tenths) const {
  if (tenths >= 0 && static_cast<size_t>(tenths) < turn_.size()) return turn_[static_cast<size_t>(tenths)];
  return static_cast<int64_t>(static_cast<__int128>(tenths) * frame_.twist / frame_.reach % 360);
}

void CMovieWarpMap::MapRow(int y, int64_t* sx, int64_t* sy) const {
  const int64_t dyi = int64_t{y} - cy_;
  const double dy = static_cast<double>(dyi);
  const size_t rowAt = static_cast<size_t>((std::llabs(dyi) - ay0_) * qw_);
  const double* dist = dist_.data() + rowAt;
  const double* inv = inv_.data() + rowAt;
  const WarpFrame& f = frame_;
  if (fast_) {
    MapRowFast(dyi, dist, inv, sx, sy);
    return;
  }
  for (int x = 0; x < width_; ++x) {
    const int64_t dxi = int64_t{x} - cx_;
    const size_t at = static_cast<size_t>(std::llabs(dxi) - ax0_);
    const double d = dist[at];
    const double scaled = d * f.inverse;
    const int64_t radius = std::max<int64_t>(TruncToInt64(scaled), 1);
    const int64_t s = Turn(TruncToInt64(scaled * 10));
    // The direction (cos, sin) of the pixel; at the centre itself, angle 0.
    const double c = d > 0 ? static_cast<double>(dxi) * inv[at] : 1.0, n = d > 0 ? dy * inv[at] : 0.0;
    const double cs = kTurns.cosine[s + 359], sn = kTurns.sine[s + 359];
    const double R = static_cast<double>(radius);
    // Both sums lie within a few units of the last place of the direct
    // sine and cosine; the margin is far wider than that.
    const double e = 1e-12 * (R + 1);
    int64_t ix, iy;
    if (SafeTrunc((c * cs - n * sn) * R + 0.5, e, &ix) && SafeTrunc((n * cs + c * sn) * R + 0.5, e, &iy)) {
      sx[x] = ix + f.offX;
      sy[x] = iy + f.offY;
    } else {
      WarpSourceDirect(dxi, dyi, f, &sx[x], &sy[x]);
    }
  }
}

void WarpRunPlain(const WarpRun& r, int x0, int x1, int64_t at0, int step, int64_t* sx, int64_t* sy) {
  const WarpFrame& f = *r.frame;
  const double dy = static_cast<double>(r.dyi);
  int64_t at = at0;
  for (int x = x0; x < x1; ++x, at += step) {
    const double d = r.dist[at];
    const double scaled = d * f.inverse;
    const int32_t whole = static_cast<int32_t>(scaled);
    const double R = whole < 1 ? 1.0 : static_cast<double>(whole);
    const int32_t s = static_cast<int32_t>(scaled * 10);
    const double iv = r.inv[at], dx = static_cast<double>(int64_t{x} - r.cx);
    const double c = dx * iv, n = dy * iv;
    const double cs = r.cosine[s], sn = r.sine[s];
    const double X = (c * cs - n * sn) * R + 0.5, Y = (n * cs + c * sn) * R + 0.5;
    const int64_t ix = static_cast<int64_t>(X), iy = static_cast<int64_t>(Y);
    const double fx = std::fabs(X - static_cast<double>(ix)), fy = std::fabs(Y - static_cast<double>(iy));
    const double e = 1e-12 * (R + 1);
    if (d > 0 && fx > e && fx < 1 - e && fy > e && fy < 1 - e) {
      sx[x] = ix + f.offX;
      sy[x] = iy + f.offY;
    } else {
      WarpSourceDirect(int64_t{x} - r.cx, r.dyi, f, &sx[x], &sy[x]);
    }
  }
}

// Every radius below 2^30 and its tenths inside the turn table: the
// truncations need no clamp, and a coordinate is rounded safely when its
// fraction keeps the margin from both whole numbers.
void CMovieWarpMap::MapRowFast(int64_t dyi, const double* dist, const double* inv, int64_t* sx, int64_t* sy) const {
  const WarpRun run{dist, inv, turnCos_.data(), turnSin_.data(), dyi, cx_, &frame_};
  auto rows = BlitSimd() && CpuHasAvx2() ? WarpRunAvx2 : WarpRunPlain;
  // Left of the centre |dx| falls along the row, from it on it grows.
  const int split = static_cast<int>(std::clamp<int64_t>(cx_, 0, width_));
  if (split > 0) rows(run, 0, split, cx_ - ax0_, -1, sx, sy);
  if (split < width_) rows(run, split, width_, split - cx_ - ax0_, 1, sx, sy);
}

void WarpDrawRowPlain(uint32_t* row, const int64_t* sx, const int64_t* sy, int n, const WarpPicture& p) {
  for (int x = 0; x < n; ++x) {
    if (sx[x] < 0 || sy[x] < 0 || sx[x] >= p.width || sy[x] >= p.height) continue;
    const size_t at = static_cast<size_t>(sy[x] * p.width + sx[x]);
    uint32_t a = p.mask[at];
    if (p.opacity != 100) a = a * static_cast<uint32_t>(p.opacity) / 100;
    const uint32_t src = p.pixels[at], dst = row[x];
    // Blended always and chosen after: the mask's runs are short where the
    // twisted reads cross them, and a branch per pixel would miss often.
    const uint32_t even = ((src & 0x00FF00FF) * a + (dst & 0x00FF00FF) * (256 - a)) >> 8 & 0x00FF00FF;
    const uint32_t green = ((src & 0x0000FF00) * a + (dst & 0x0000FF00) * (256 - a)) >> 8 & 0x0000FF00;
    row[x] = a == 0 ? dst : a == 255 ? src : (even | green);
  }
}
