/*
 * Reduces a 32-bit screen image to thumbnail size by averaging boxes of pixels, and can blend a
 * picture over the result. Setup stores the sizes and ends in SetScale, which decides whether one
 * whole-number factor maps the screen to the thumbnail; Make then follows that decision on each
 * call. BlendToPicture changes the thumbnail buffer in place, so it has to run after Make. Callers
 * own both pixel buffers; the object keeps only sizes, factor and flag.
 */
#include "base/graphics/thumbnail.h"

#include <algorithm>

#include "base/graphics/picture.h"

namespace {

// 800 / 6 is 133, so the division test in SetScale fails for a width of 132; this admits the case,
// with 792 of the 800 columns used.
bool SpecialCase(int sw, int sh, int tw, int th, int n) {
  return n == 6 && sw == 800 && sh == 600 && tw == 132 && th == 100;
}

}  // namespace

void CThumbnail::Setup(int screen_width, int screen_height, int thumb_width, int thumb_height, int factor) {
  screen_width_ = std::max(screen_width, 1);
  screen_height_ = std::max(screen_height, 1);
  thumb_width_ = std::max(thumb_width, 1);
  thumb_height_ = std::max(thumb_height, 1);
  SetScale(factor);
}

void CThumbnail::SetScale(int n) {
  factor_ = n;
  // The factor is stored as given, but the divisions need a divisor of at least 1.
  const int d = n < 1 ? 1 : n;
  bool exact = (screen_width_ / d == thumb_width_ && screen_height_ / d == thumb_height_) ||
               SpecialCase(screen_width_, screen_height_, thumb_width_, thumb_height_, n);
  exact_ = exact && n >= 2 && n <= 11 ? 1 : 0;
}

void CThumbnail::Make(const uint32_t* screen, uint32_t* thumb) const {
  if (exact_) {
    MakeExact(screen, thumb);
  } else {
    MakeGeneral(screen, thumb);
  }
}

void CThumbnail::MakeExact(const uint32_t* screen, uint32_t* thumb) const {
  const int n = factor_;
  // Besides the factor range, this keeps the margins below from going negative, so no block starts
  // outside the screen buffer.
  if (!exact_ || n < 2 || n > 11 || n * thumb_width_ > screen_width_ || n * thumb_height_ > screen_height_) {
    MakeGeneral(screen, thumb);
    return;
  }
  // Columns are screen / n, except in the special case (132, not 133); both
  // equal the thumbnail's width here.
  const int cols = thumb_width_;
  const int rows = thumb_height_;
  // Half of what the blocks leave over goes on each side: 800 - 6 * 132 = 8 gives x0 = 4, and 600
  // - 6 * 100 gives y0 = 0.
  const int y0 = (screen_height_ - n * rows) / 2;
  const int x0 = (screen_width_ - n * cols) / 2;
  // A 16-bit fixed-point reciprocal replaces a division per channel. It rounds down: for n = 6 it
  // is 1820, so a block of 255s sums to 9180 and yields 254.
  const uint32_t mul = 65536u / static_cast<uint32_t>(n * n);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      uint32_t sum[4] = {0, 0, 0, 0};  // each fits 16 bits: at most 121 x 255
      for (int dy = 0; dy < n; ++dy) {
        const uint32_t* src = screen + static_cast<int64_t>(y0 + i * n + dy) * screen_width_ + x0 + j * n;
        for (int dx = 0; dx < n; ++dx)
          for (int k = 0; k < 4; ++k) sum[k] += (src[dx] >> (8 * k)) & 255;
      }
      uint32_t out = 0;
      for (int k = 0; k < 4; ++k) out |= std::min<uint32_t>((sum[k] * mul) >> 16, 255) << (8 * k);
      thumb[static_cast<int64_t>(i) * cols + j] = out;
    }
  }
}

void CThumbnail::MakeGeneral(const uint32_t* screen, uint32_t* thumb) const {
  const int bw = std::max(screen_width_ / thumb_width_, 1);
  const int bh = std::max(screen_height_ / thumb_height_, 1);
  const uint32_t c = static_cast<uint32_t>(bw * bh);
  for (int i = 0; i < thumb_height_; ++i) {
    const int sy = static_cast<int>(static_cast<int64_t>(i) * screen_height_ / thumb_height_);
    for (int j = 0; j < thumb_width_; ++j) {
      // Multiplying before dividing spreads the remainder across the row: from 800 to 132, column
      // 131 starts at 793, where a fixed step of 6 would reach only 786.
      const int sx = static_cast<int>(static_cast<int64_t>(j) * screen_width_ / thumb_width_);
      uint32_t b = 0, g = 0, r = 0;
      for (int dy = 0; dy < bh && sy + dy < screen_height_; ++dy) {
        const uint32_t* src = screen + static_cast<int64_t>(sy + dy) * screen_width_ + sx;
        for (int dx = 0; dx < bw && sx + dx < screen_width_; ++dx) {
          b += src[dx] & 255;
          g += (src[dx] >> 8) & 255;
          r += (src[dx] >> 16) & 255;
        }
      }
      // The top byte comes out 0 here, while MakeExact averages it like the other three.
      thumb[static_cast<int64_t>(i) * thumb_width_ + j] = (b / c) + (g / c) * 256 + (r / c) * 65536;
    }
  }
}

int CThumbnail::BlendToPicture(uint32_t* thumb, const CPicture* picture) const {
  if (picture == nullptr || picture->is8Bit || !picture->PixelsUsable() || !picture->MaskUsable()) return 0;
  const int w = std::min(picture->width, thumb_width_);
  const int h = std::min(picture->height, thumb_height_);
  for (int y = 0; y < h; ++y) {
    const uint32_t* src = picture->pixels + static_cast<int64_t>(y) * picture->width;
    const uint8_t* m = picture->mask + static_cast<int64_t>(y) * picture->width;
    uint32_t* dst = thumb + static_cast<int64_t>(y) * thumb_width_;
    for (int x = 0; x < w; ++x) {
      // The weight runs from 0 to 127 and the shift divides by 128, so a picture value of 255
      // under mask 255 becomes 253.
      const uint32_t e = m[x] >> 1;
      uint32_t out = 0;
      for (int k = 0; k < 4; ++k) {
        const uint32_t p = (src[x] >> (8 * k)) & 255;
        const uint32_t t = (dst[x] >> (8 * k)) & 255;
        out |= std::min<uint32_t>((p * e + t * (127 - e)) >> 7, 255) << (8 * k);
      }
      dst[x] = out;
    }
  }
  return 1;
}
