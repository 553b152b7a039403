// Writes rectangles of the 32-bit back buffer into the presenter's surface in
// the display's pixel format (16-bit 5-6-5 or 5-5-5, 24-bit, 32-bit), placed
// at the game picture's offset in the surface.
#pragma once

#include <cstdint>

class CPixelConverter {
 public:
  CPixelConverter();

  // Converts a back-buffer rectangle for a display of depth 16, 24 or 32
  // bits; any other depth does nothing.
  void Convert(int depth, int x, int y, int width, int height);
  // One rectangle in back-buffer coordinates, written to the surface at
  // (x + dstOffsetX, y + dstOffsetY). The rectangle grows left and right to
  // whole 8-pixel columns of the surface, then is clipped to both buffers.
  void Convert16(int x, int y, int width, int height);
  void Convert24(int x, int y, int width, int height);
  void Convert32(int x, int y, int width, int height);

  // True when converting the rectangle writes every pixel of the
  // destination (dstWidth x dstHeight), whatever it held before.
  bool Covers(int x, int y, int width, int height) const;

  // True when converting the rectangle for a display of this depth would
  // write only what the destination holds already (known for a 32-bit
  // destination in the back buffer's own order; false for any other).
  bool Unchanged(int depth, int x, int y, int width, int height) const;

  // The back-buffer rectangle that converting this one writes (grown to
  // whole columns and clipped); false when it writes nothing.
  bool Written(int* x, int* y, int* width, int* height) const;

  int mmx;  // 1: the SIMD rows; 0: the plain rows (the reference)
  uint8_t* dstBits = nullptr;
  int dstPitch = 0;
  const uint32_t* srcPixels = nullptr;
  int srcStride = 0;  // bytes
  int srcWidth = 0;
  int srcHeight = 0;
  int dstWidth = 0;
  int dstHeight = 0;
  int dstOffsetX = 0;
  int dstOffsetY = 0;
  int format565;  // 16 bits: 1 for 5-6-5, 0 for 5-5-5
  int order24;    // 24 bits: 1 for bytes B, G, R; 0 for R, G, B
  int order32;    // 32 bits: 1 for the back buffer's order; 0 for R, G, B, 0
  // Pixels written to the destination so far (what the tests look at).
  int64_t pixelsConverted = 0;

 private:
  // A rectangle clipped to both buffers: source and destination corners, size.
  struct Span {
    int64_t sx = 0, sy = 0, dx = 0, dy = 0, w = 0, h = 0;
  };
  bool Clip(int x, int y, int width, int height, Span* out) const;
  void ConvertRows(int kind, int bytesPerPixel, int x, int y, int width, int height);
};
