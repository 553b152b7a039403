// Lines of single points: solid, translucent, and translucent between
// floating-point end points. Points off the screen are skipped.
#pragma once

class CLine {
 public:
  virtual ~CLine() = default;
  virtual void Draw(int x0, int y0, int x1, int y1, int red, int green, int blue);
  virtual void Draw2(int x0, int y0, int x1, int y1, int red, int green, int blue);
  // Per point and colour channel (C x k + c x (255 - k)) >> 8 with
  // k = level x 255 / 100; the fourth byte becomes 0.
  virtual void DrawTrans(int x0, int y0, int x1, int y1, int red, int green, int blue, int level);
  virtual void DrawTrans2(int x0, int y0, int x1, int y1, int red, int green, int blue, int level);
  virtual void DrawTransF(float x0, float y0, float x1, float y1, int red, int green, int blue,
                          int level);
};
