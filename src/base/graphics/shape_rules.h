// What the shape painters share: the colour word, the three blend rules
// turned into span-loop arguments once per call, and the per-row span table.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "base/graphics/span_kernels.h"

// red << 16 | green << 8 | blue with a fourth byte of 0.
inline uint32_t SolidColour(int red, int green, int blue) {
  return (static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 |
          static_cast<uint32_t>(blue)) & 0x00FFFFFFu;
}

// Box rule: L = level x 256 / 100; c' = (C x L + c x (256 - L)) >> 8.
inline ScaleAddArgs BoxBlend(uint32_t colour, int level) {
  const int l = std::clamp(level, 0, 100) * 256 / 100;
  ScaleAddArgs a{};
  for (int k = 0; k < 4; ++k) {
    a.add[k] = static_cast<uint16_t>(((colour >> (8 * k)) & 0xFF) * l);
    a.mul[k] = static_cast<uint16_t>(256 - l);
  }
  return a;
}

// Circle rule: the screen keeps I = (100 - level) x 256 / 100, so that the
// two weights sum to 255 or 256. Levels are held to 0..100, where the
// weights are defined.
inline ScaleAddArgs CircleBlend(uint32_t colour, int level) {
  const int lv = std::clamp(level, 0, 100);
  const int l = lv * 256 / 100, keep = (100 - lv) * 256 / 100;
  ScaleAddArgs a{};
  for (int k = 0; k < 4; ++k) {
    a.add[k] = static_cast<uint16_t>(((colour >> (8 * k)) & 0xFF) * l);
    a.mul[k] = static_cast<uint16_t>(keep);
  }
  return a;
}

// Additive rule: each component scaled to component x level / 100 (signed,
// truncated), added when positive and subtracted when negative, with
// saturation; the fourth byte gets neither. Beyond +-255 a value only
// saturates, so it is held there.
inline AddSubArgs AdditiveBlend(int red, int green, int blue, int level) {
  AddSubArgs a{{0, 0, 0, 0}, {0, 0, 0, 0}, 0xFFFFFFFF};
  const int comp[3] = {blue, green, red};
  for (int k = 0; k < 3; ++k) {
    const int64_t v = std::clamp<int64_t>(static_cast<int64_t>(comp[k]) * level / 100, -255, 255);
    a.add[k] = static_cast<uint8_t>(std::max<int64_t>(v, 0));
    a.sub[k] = static_cast<uint8_t>(std::max<int64_t>(-v, 0));
  }
  return a;
}

// One 32-byte row of the span table: up to two spans of (count, left).
constexpr int kSpanWords = kSpanTableRowBytes / 4;

inline int32_t* SpanRow(int32_t* spans, int row) {
  return spans + static_cast<ptrdiff_t>(row) * kSpanWords;
}

inline void ClearSpans(int32_t* spans) {
  for (int r = 0; r < ScreenHeight; ++r) {
    SpanRow(spans, r)[0] = 0;
    SpanRow(spans, r)[2] = 0;
  }
}

// Stores [left, right] in the next free slot of a row when it is not empty.
inline void AddSpan(int32_t* spans, int row, int64_t left, int64_t right) {
  if (right < left) return;
  int32_t* s = SpanRow(spans, row);
  int32_t* slot = s[0] > 0 ? s + 2 : s;
  slot[0] = static_cast<int32_t>(right - left + 1);
  slot[1] = static_cast<int32_t>(left);
}

// Runs a span loop over the stored spans of rows first..last.
template <class F>
void FillSpans(int32_t* spans, int first, int last, F run) {
  for (int r = first; r <= last; ++r) {
    const int32_t* s = SpanRow(spans, r);
    uint32_t* row = ScreenPixels + static_cast<ptrdiff_t>(r) * ScreenWidth;
    for (int slot = 0; slot < 2; ++slot) {
      if (s[2 * slot] > 0) run(row + s[2 * slot + 1], static_cast<size_t>(s[2 * slot]));
    }
  }
}

// Runs a span loop over the rows of a rectangle already inside the screen.
template <class F>
void FillRect(int x, int y, int w, int h, F run) {
  uint32_t* row = ScreenPixels + static_cast<ptrdiff_t>(y) * ScreenWidth + x;
  for (int r = 0; r < h; ++r, row += ScreenWidth) run(row, static_cast<size_t>(w));
}
