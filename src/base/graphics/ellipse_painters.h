// Filled ellipses and rings (an ellipse with an elliptic hole), translucent
// or additive. The rows' spans are worked out first into the span table, one
// square root per row, then filled.
#pragma once

#include <cstdint>

class CTransCircleFill {
 public:
  explicit CTransCircleFill(int32_t* table) : spans(table) {}
  virtual ~CTransCircleFill() = default;
  virtual void Paint(int cx, int cy, int rx, int ry, int red, int green, int blue, int level);
  int32_t* spans;
};

class CAddCircleFill {
 public:
  explicit CAddCircleFill(int32_t* table) : spans(table) {}
  virtual ~CAddCircleFill() = default;
  virtual void Paint(int cx, int cy, int rx, int ry, int red, int green, int blue, int level);
  int32_t* spans;
};

class CTransTorusFill {
 public:
  explicit CTransTorusFill(int32_t* table) : spans(table) {}
  virtual ~CTransTorusFill() = default;
  virtual void Paint(int cx, int cy, int rx, int ry, int icx, int icy, int irx, int iry, int red,
                     int green, int blue, int level);
  int32_t* spans;
};

class CAddTorusFill {
 public:
  explicit CAddTorusFill(int32_t* table) : spans(table) {}
  virtual ~CAddTorusFill() = default;
  virtual void Paint(int cx, int cy, int rx, int ry, int icx, int icy, int irx, int iry, int red,
                     int green, int blue, int level);
  int32_t* spans;
};
