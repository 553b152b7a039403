// The solid trapezoid: a top edge from (ax, ay) for aw pixels and a bottom
// edge from (bx, by) for bw pixels. Each row's edges are those of the whole
// shape, so clipping at the screen's top or bottom moves no edge.
#pragma once

#include <cstdint>

class CDaikei {
 public:
  explicit CDaikei(int32_t* table) : spans(table) {}
  virtual ~CDaikei() = default;
  virtual void Paint(int ax, int ay, int aw, int bx, int by, int bw, int red, int green, int blue);
  int32_t* spans;
};
