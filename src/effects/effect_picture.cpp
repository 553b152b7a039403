/*
 * Copies and fills the whole back buffer for the effects, returning quietly when the screen or the
 * picture cannot take part. The copies and the pixel write get their length from ScreenPixelCount,
 * which is 0 without a usable buffer.
 */
#include "effects/effect_picture.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

#include "base/graphics/all_graphics.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/screen_filters.h"

namespace {

size_t ScreenPixelCount() {
  if (!ScreenPixels || ScreenWidth <= 0 || ScreenHeight <= 0) return 0;
  return static_cast<size_t>(ScreenWidth) * static_cast<size_t>(ScreenHeight);
}

// Both copies move one unbroken block, so the widths must match as well as the heights; otherwise
// rows would shift sideways or run past the end of the smaller buffer.
bool SameSizeAsScreen(const CPicture* p) {
  return PictureHasPixels32(p) && p->width == ScreenWidth && p->height == ScreenHeight;
}

}  // namespace

bool PictureHolds(const CPicture* p) { return p && p->loaded && p->PixelsUsable(); }

bool PictureHasPixels32(const CPicture* p) { return PictureHolds(p) && !p->is8Bit; }

void CopyPictureToScreen(const CPicture* p) {
  const size_t n = ScreenPixelCount();
  if (n == 0 || !SameSizeAsScreen(p)) return;
  std::memcpy(ScreenPixels, p->pixels, n * 4);
}

void CopyScreenToPicture(CPicture* p) {
  const size_t n = ScreenPixelCount();
  if (n == 0 || !SameSizeAsScreen(p)) return;
  std::memcpy(p->pixels, ScreenPixels, n * 4);
}

void FillScreenColour(int red, int green, int blue) {
  if (g_pFillScreen) g_pFillScreen->Apply(red, green, blue);
}

void WriteScreenPixels(uint32_t value) {
  // Four pixels a store: the compiler leaves the plain fill a store a pixel.
  const size_t n = ScreenPixelCount();
  const __m128i v = _mm_set1_epi32(static_cast<int>(value));
  size_t i = 0;
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(ScreenPixels + i), v);
  // Writes the zero to three pixels left over: for 10 pixels the loop above stores 8 and this
  // fills 2.
  std::fill(ScreenPixels + i, ScreenPixels + n, value);
}
