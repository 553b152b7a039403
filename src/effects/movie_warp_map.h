// Where each screen pixel of the whirl (effect 105) reads the picture.
//
// A pixel at (dx, dy) from the centre reads the point of radius
// max(trunc(r / z), 1) at the angle atan2(dy, dx) + s degrees-ish, where
// r = sqrt(dx^2 + dy^2), z the zoom, and s = trunc(trunc(10 r / z) x twist
// / reach) mod 360 turns of 6.28318 / 360; both coordinates are rounded by
// trunc(v + 0.5). The distance and direction of a pixel depend only on the
// centre, which stays while the effect runs: the map keeps them per pixel
// of one quadrant, keeps the turn per tenth of a radius for the frame, and
// rotates by sums of products in place of a sine and cosine per pixel. A
// coordinate that such a sum leaves too close to a rounding step is worked
// out by the direct formula, so the map gives its truncations exactly.
#pragma once

#include <cstdint>
#include <vector>

// What one frame of the whirl turns on: 1 / zoom, the twist in degrees
// at the picture's reach (tenths of a pixel), and where the picture stands
// from the centre.
struct WarpFrame {
  double inverse = 1;
  int64_t twist = 0;
  int64_t reach = 1;
  int64_t offX = 0, offY = 0;
};

// The direct formula for the pixel at (dx, dy) from the centre.
void WarpSourceDirect(int64_t dx, int64_t dy, const WarpFrame& f, int64_t* sx, int64_t* sy);

class CMovieWarpMap {
 public:
  // The screen and the centre; the tables are built again only when one of
  // them changes.
  void Prepare(int width, int height, int64_t cx, int64_t cy);
  // The frame's turn per tenth of a radius.
  void BeginFrame(const WarpFrame& f);
  // The source points of screen row y, columns 0 to width - 1.
  void MapRow(int y, int64_t* sx, int64_t* sy) const;

 private:
  int64_t Turn(int64_t tenths) const;
  void MapRowFast(int64_t dyi, const double* dist, const double* inv, int64_t* sx, int64_t* sy) const;

  int width_ = 0, height_ = 0;
  int64_t cx_ = 0, cy_ = 0;
  bool built_ = false;
  // Over |dx| in [ax0_, ax0_ + qw_) and |dy| in [ay0_, ay0_ + qh_): the
  // distance and its inverse (0 at the centre itself).
  int64_t ax0_ = 0, ay0_ = 0, qw_ = 0, qh_ = 0;
  std::vector<double> dist_, inv_;
  double maxDist_ = 0;
  WarpFrame frame_;
  // The turn for tenths 0 .. turn_.size() - 1 of the frame.
  std::vector<int32_t> turn_;
  std::vector<double> turnCos_, turnSin_;
  bool fast_ = false;
};
