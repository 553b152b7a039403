// One pie sector or radar triangle of a status graph, rasterised once into a
// table of row spans inside its box and filled into the back buffer every
// frame. A box row holds at most two spans (x, length) in box pixels; the
// geometry is recomputed only when its parameters change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CPicture;

class CGraphShape {
 public:
  // The largest box side kept; larger boxes are cut to it.
  static constexpr int kMaxSide = 8192;
  enum { kStateNone = -1, kStatePie = 1, kStateRadar = 2 };

  struct Span {
    int32_t x = 0;
    int32_t length = 0;  // 0: a free span
  };

  // A box below one pixel in either direction holds no rows: nothing is
  // computed or drawn for it.
  CGraphShape(int width, int height);

  // The sector of the values start..end of total, clockwise from 12 o'clock.
  void SetPie(int end, int start, int total);
  // The triangle between the centre and the points of axis index (value c)
  // and axis index + 1 (value d) of an n-axis chart with maximum m.
  void SetRadar(int n, int index, int c, int d, int m);

  // The spans with the box's top-left at (x, y), clipped to the screen.
  // opacity 255 writes the colour; otherwise each channel becomes
  // colour x A / 256 + ((old x (255 - A)) >> 8).
  void FillColor(int red, int green, int blue, int opacity, int x, int y) const;
  // Each pixel takes the picture's pixel at the same box position with its
  // mask byte as opacity. A picture without a mask plane is opaque; box
  // pixels outside the picture are left alone.
  void FillPicture(const CPicture* picture, int x, int y) const;

  int State() const { return state_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The two spans of box row r (r inside 0..Height() - 1).
  const Span* Row(int r) const { return &spans_[static_cast<size_t>(r) * 2]; }

 private:
  struct Edge {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };

  void Clear();
  void Add(int64_t row, int64_t x, int64_t length);
  // Rows first..last - 1, k counting from 0.
  void EdgeToEdge(int first, int last, int offsetA, int offsetB);
  void RightRim(int first, int last, int offset);
  void LeftRim(int first, int last, int offset);
  int64_t RimHalf(int64_t row) const;
  void Pie(double f, double g);
  void Radar();

  int width_ = 0, height_ = 0;
  int state_ = kStateNone;
  int pie_[3] = {};    // start, end, total
  int radar_[5] = {};  // n, index, value, next value, maximum
  Edge a_, b_;
  std::vector<Span> spans_;
};
