// The pixel converter's six output formats, and a converter set up between a
// back buffer and a surface, for the converter's tests.
#pragma once

#include <cstdint>

#include "base/graphics/pixel_convert.h"
#include "base/graphics/pixel_converter.h"

struct ConvertFormat {
  const char* name;
  int depth;
  int format565, order24, order32;
  int bytes;
  EPixelRowKind kind;
};

inline constexpr ConvertFormat kConvertFormats[] = {
    {"565", 16, 1, 1, 1, 2, kPixelRow565},       {"555", 16, 0, 1, 1, 2, kPixelRow555},
    {"bgr24", 24, 1, 1, 1, 3, kPixelRowBgr24},   {"rgb24", 24, 1, 0, 1, 3, kPixelRowRgb24},
    {"copy32", 32, 1, 1, 1, 4, kPixelRowCopy32}, {"swap32", 32, 1, 1, 0, 4, kPixelRowSwap32},
};

// A converter to format f from the back buffer src of w x h to the surface
// dst of dw x dh (rows of dw pixels), at no offset.
inline CPixelConverter ConverterBetween(const ConvertFormat& f, const uint32_t* src, int w, int h, uint8_t* dst, int dw,
                                        int dh) {
  CPixelConverter conv;
  conv.format565 = f.format565;
  conv.order24 = f.order24;
  conv.order32 = f.order32;
  conv.srcPixels = src;
  conv.srcStride = w * 4;
  conv.srcWidth = w;
  conv.srcHeight = h;
  conv.dstBits = dst;
  conv.dstPitch = dw * f.bytes;
  conv.dstWidth = dw;
  conv.dstHeight = dh;
  return conv;
}
