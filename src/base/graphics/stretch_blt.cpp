// The scaled blits: argument checks, clipping to the screen and the 16.16
// stepping; the pixels are put by the active stretch kernel.
#include <cmath>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/blitters.h"
#include "base/graphics/screen_buffer.h"

namespace {

// Integer part = floor of the value, fraction = the rest * 65536, truncated:
// together the floor of value * 65536 (the scaling by a power of two is exact).
int64_t ToFixed(double v) { return static_cast<int64_t>(std::floor(v * 65536.0)); }

void StretchCommon(const uint32_t* pixels, const uint8_t* mask, int transparent, int level,
                   int dx, int dy, int sx, int sy, int dw, int dh, int sw, int sh, int pw,
                   int ph, bool offsets, int r, int g, int b) {
  if (!ScreenPixels || !pixels || pw < 1 || ph < 1 || dw < 1 || dh < 1) return;
  if (sx < 0 || sx >= pw || sy < 0 || sy >= ph || sw == 0 || sh == 0) return;
  // A positive size must end at or before the picture's edge. A negative
  // size runs leftwards from the origin column and may end at -1, so that
  // origin w - 1 with size -w mirrors the whole picture.
  const int64_t ex = static_cast<int64_t>(sx) + sw, ey = static_cast<int64_t>(sy) + sh;
  if (sw > 0 ? ex > pw : ex < -1) return;
  if (sh > 0 ? ey > ph : ey < -1) return;

  int64_t x = dx, y = dy, w = dw, h = dh;
  int64_t cx = 0, cy = 0;
  if (x < 0) {
    cx = -x;
    w += x;
    x = 0;
  }
  if (y < 0) {
    cy = -y;
    h += y;
    y = 0;
  }
  if (x + w > ScreenWidth) w = ScreenWidth - x;
  if (y + h > ScreenHeight) h = ScreenHeight - y;
  if (w <= 0 || h <= 0) return;

  const double stepX = static_cast<double>(sw) / dw, stepY = static_cast<double>(sh) / dh;
  StretchJob job{};
  if (level < 0) level = 0;
  if (level > 100) level = 100;
  if (!transparent) {
    job.mode = StretchJob::kCopy;
  } else if (level == 100) {
    job.mode = mask ? StretchJob::kMask : StretchJob::kKey;
  } else {
    job.mode = mask ? StretchJob::kMaskLevel : StretchJob::kKeyLevel;
  }
  job.pixels = pixels;
  job.mask = (job.mode == StretchJob::kMask || job.mode == StretchJob::kMaskLevel) ? mask : nullptr;
  job.pw = pw;
  job.ph = ph;
  job.key = pixels[0];
  job.L = LevelWeight(level);
  job.offsets = offsets;
  job.r = r;
  job.g = g;
  job.b = b;
  job.dx = static_cast<int>(x);
  job.dy = static_cast<int>(y);
  job.w = static_cast<int>(w);
  job.h = static_cast<int>(h);
  job.stepX = ToFixed(stepX);
  job.stepY = ToFixed(stepY);
  job.x0 = ToFixed(sx + static_cast<double>(cx) * stepX);
  job.y0 = ToFixed(sy + static_cast<double>(cy) * stepY);
  ActiveBlitKernels().stretch(job, ScreenPixels, ScreenWidth);
}

}  // namespace

void StretchBltLoop(const uint32_t* pixels, const uint8_t* mask, int transparent, int level,
                    int dx, int dy, int sx, int sy, int dw, int dh, int sw, int sh, int pw,
                    int ph) {
  StretchCommon(pixels, mask, transparent, level, dx, dy, sx, sy, dw, dh, sw, sh, pw, ph, false,
                0, 0, 0);
}

void StretchAddSubBltLoop(const uint32_t* pixels, const uint8_t* mask, int transparent,
                          int level, int dx, int dy, int sx, int sy, int dw, int dh, int sw,
                          int sh, int pw, int ph, int r, int g, int b) {
  StretchCommon(pixels, mask, transparent, level, dx, dy, sx, sy, dw, dh, sw, sh, pw, ph, true,
                r, g, b);
}
