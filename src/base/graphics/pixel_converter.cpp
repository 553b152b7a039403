/*
 * Copies a rectangle of 32-bit source pixels into a destination surface, row by row, in the layout
 * that the depth and the format flags select. Clip turns the requested rectangle into matching
 * source and destination corners plus a size, and ConvertRows runs one row kernel over each
 * remaining row. Covers, Unchanged and Written ask the same Clip, so they reason about the same
 * grown rectangle as a conversion. The caller sets the public pointers, sizes, pitches and offsets
 * before the calls.
 */
#include "base/graphics/pixel_converter.h"

#include <cstring>

#include "base/graphics/pixel_convert.h"

CPixelConverter::CPixelConverter() : mmx(1), format565(1), order24(1), order32(1) {}

void CPixelConverter::Convert(int depth, int x, int y, int width, int height) {
  if (depth == 16) Convert16(x, y, width, height);
  if (depth == 24) Convert24(x, y, width, height);
  if (depth == 32) Convert32(x, y, width, height);
}

void CPixelConverter::Convert16(int x, int y, int width, int height) {
  ConvertRows(format565 ? kPixelRow565 : kPixelRow555, 2, x, y, width, height);
}

void CPixelConverter::Convert24(int x, int y, int width, int height) {
  ConvertRows(order24 ? kPixelRowBgr24 : kPixelRowRgb24, 3, x, y, width, height);
}

void CPixelConverter::Convert32(int x, int y, int width, int height) {
  ConvertRows(order32 ? kPixelRowCopy32 : kPixelRowSwap32, 4, x, y, width, height);
}

bool CPixelConverter::Clip(int x, int y, int width, int height, Span* out) const {
  // 64-bit steps: the rectangle's arithmetic must not wrap on odd input.
  int64_t sx = x, sy = y, dx = int64_t{x} + dstOffsetX, dy = int64_t{y} + dstOffsetY;
  int64_t w = width, h = height;
  // Whole 8-pixel columns of the destination.
  const int64_t m = dx & 7;
  // Moving both left edges by m keeps source and destination in step. With dx = 5 and width 10, m
  // is 5, dx becomes 0 and w becomes (10 + 5 + 7) & ~7 = 16. The mask also rounds a negative dx
  // downwards: -3 gives m = 5 and dx = -8.
  sx -= m;
  dx -= m;
  w = (w + m + 7) & ~int64_t{7};
  // A cut at the left or top moves the opposite corner by the same amount, so pixels stay paired;
  // the result need not start on an 8-pixel column any more.
  if (sx < 0) dx -= sx, w += sx, sx = 0;
  if (sy < 0) dy -= sy, h += sy, sy = 0;
  if (sx + w > srcWidth) w = srcWidth - sx;
  if (sy + h > srcHeight) h = srcHeight - sy;
  if (dx < 0) sx -= dx, w += dx, dx = 0;
  if (dy < 0) sy -= dy, h += dy, dy = 0;
  if (dx + w > dstWidth) w = dstWidth - dx;
  if (dy + h > dstHeight) h = dstHeight - dy;
  *out = Span{sx, sy, dx, dy, w, h};
  return w > 0 && h > 0;
}

bool CPixelConverter::Covers(int x, int y, int width, int height) const {
  Span c;
  return Clip(x, y, width, height, &c) && c.dx == 0 && c.dy == 0 && c.w == dstWidth && c.h == dstHeight;
}

bool CPixelConverter::Unchanged(int depth, int x, int y, int width, int height) const {
  if (depth != 32 || !order32 || !srcPixels || !dstBits) return false;
  Span c;
  // An empty clip means a conversion would write nothing, hence true.
  if (!Clip(x, y, width, height, &c)) return true;
  const uint8_t* s = reinterpret_cast<const uint8_t*>(srcPixels) + c.sy * srcStride + 4 * c.sx;
  const uint8_t* d = dstBits + c.dy * dstPitch + c.dx * 4;
  for (int64_t r = 0; r < c.h; ++r, s += srcStride, d += dstPitch)
    if (std::memcmp(s, d, static_cast<size_t>(c.w) * 4) != 0) return false;
  return true;
}

bool CPixelConverter::Written(int* x, int* y, int* width, int* height) const {
  Span c;
  if (!Clip(*x, *y, *width, *height, &c)) return false;
  *x = static_cast<int>(c.sx), *y = static_cast<int>(c.sy);
  *width = static_cast<int>(c.w), *height = static_cast<int>(c.h);
  return true;
}

void CPixelConverter::ConvertRows(int kind, int bytesPerPixel, int x, int y, int width, int height) {
  if (!srcPixels || !dstBits) return;
  Span c;
  if (!Clip(x, y, width, height, &c)) return;
  // Every pixel of the clipped rectangle is converted, the columns beyond the
  // last full group of 8 included, and none outside it.
  const EPixelRowKind k = static_cast<EPixelRowKind>(kind);
  const PixelRowFn row = mmx ? PixelRowSimd(k) : PixelRowScalar(k);
  const uint8_t* s = reinterpret_cast<const uint8_t*>(srcPixels) + c.sy * srcStride + 4 * c.sx;
  uint8_t* d = dstBits + c.dy * dstPitch + c.dx * bytesPerPixel;
  // Counts the grown and clipped area, not the requested one.
  pixelsConverted += c.w * c.h;
  for (int64_t r = 0; r < c.h; ++r, s += srcStride, d += dstPitch) row(s, d, static_cast<int>(c.w));
}
