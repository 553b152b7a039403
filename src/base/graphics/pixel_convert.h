// Row kernels of the pixel converter: n back-buffer pixels (32-bit words
// 0x??RRGGBB in memory order B, G, R, X) to one display format. Each kind has
// a plain path, kept as the reference, and an SSE2 path that gives the same
// bytes for every input; the SSE2 path works on groups of 8 pixels and
// finishes a shorter tail with the plain rule.
#pragma once

#include <cstdint>

enum EPixelRowKind {
  kPixelRow565,    // 16 bits: (R >> 3) << 11 | (G >> 2) << 5 | B >> 3
  kPixelRow555,    // 16 bits: (R >> 3) << 10 | (G >> 3) << 5 | B >> 3
  kPixelRowBgr24,  // bytes B, G, R
  kPixelRowRgb24,  // bytes R, G, B
  kPixelRowCopy32, // the word as it is, fourth byte included
  kPixelRowSwap32, // bytes R, G, B, 0
  kPixelRowKindCount
};

// src: n pixels (no alignment needed); dst: room for n pixels of the kind.
using PixelRowFn = void (*)(const uint8_t* src, uint8_t* dst, int n);

PixelRowFn PixelRowScalar(EPixelRowKind kind);
PixelRowFn PixelRowSimd(EPixelRowKind kind);
int PixelRowBytes(EPixelRowKind kind);
