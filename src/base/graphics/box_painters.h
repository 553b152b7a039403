// Boxes: solid, translucent and additive fills of a rectangle, and the
// vertical gradient box that adds a ramp of signed colour offsets.
#pragma once

#include <cstdint>

class CBoxFill {
 public:
  virtual ~CBoxFill() = default;
  virtual void Paint(int x, int y, int width, int height, int red, int green, int blue);
};

// The level is held to 0..100 (150 paints the solid colour, -5 nothing).
class CTransBoxFill {
 public:
  virtual ~CTransBoxFill() = default;
  virtual void Paint(int x, int y, int width, int height, int red, int green, int blue, int level);
};

// The level is used as given: 200 adds twice the colour.
class CAddBoxFill {
 public:
  virtual ~CAddBoxFill() = default;
  virtual void Paint(int x, int y, int width, int height, int red, int green, int blue, int level);
};

class CTransGradationBoxV {
 public:
  explicit CTransGradationBoxV(int32_t* table) : spans(table) {}
  virtual ~CTransGradationBoxV() = default;
  // A box between two corners; the first colour belongs to y0, the second
  // to y1.
  virtual void Paint(int x0, int y0, int x1, int y1, int topRed, int topGreen, int topBlue,
                     int bottomRed, int bottomGreen, int bottomBlue);
  // Row k of the box (counted in the unclipped box) adds
  // top + (bottom - top) x k / height per colour channel; the fourth byte
  // becomes 0.
  virtual void PaintRect(int x, int y, int width, int height, int topRed, int topGreen,
                         int topBlue, int bottomRed, int bottomGreen, int bottomBlue);

  int32_t* spans;

 private:
  void PaintBox(int64_t x, int64_t y, int64_t width, int64_t height, const int top[3],
                const int bottom[3]);
};
