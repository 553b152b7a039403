/*
 * Smears a picture by showing, at each screen position along the stroke, the mean of a window of
 * picture pixels. Easing progress sets both the window's length and the stretch of picture it
 * travels over, so the blur grows while the image is pulled along. Print handles horizontal
 * strokes itself with running sums and passes vertical ones to SlashVertical with the work buffer.
 * SetParam and CheckRecord keep the extent at least 4 above the blur length, which Print's window
 * positions rely on.
 */
#include "effects/wipes/effect_slash.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/effect_picture.h"
#include "effects/wipes/slash_kernels.h"

CEffectSlash::CEffectSlash(CEffectControl* control)
    : CCommonEffect(control, kDrawsLayer | kRedrawsAtEnd),
      work_(static_cast<size_t>(std::max(ScreenWidth, 1)) * 4 + 32, 0) {}

// Words: 29 frames, 30 direction, 31/32 ease mode and period, 33 blur
// length (1..255), 34 stroke extent.
int CEffectSlash::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 6);
  p.Store(r, 1, {20, 0, 0, 0});
  Start(r, kNumber, r[29]);
  const int32_t blur = p.Get(5, 32);
  r[33] = std::clamp(blur, 1, kMaxBlur);
  // Blur 32 without a sixth parameter gives an extent of 36. The sum is made in 64 bits because
  // the raw blur may be near the integer limit.
  const int64_t extent = p.Has(6) ? p.Get(6, 0) : int64_t{blur} + 4;
  r[34] = static_cast<int32_t>(std::clamp<int64_t>(std::max<int64_t>(extent, int64_t{r[33]} + 4), INT32_MIN, INT32_MAX));
  return 1;
}

int CEffectSlash::CheckRecord(EffectLayer& r, int) {
  // Word 33 goes first: the lower bound of word 34 is built from it, and the clamp keeps the + 4
  // from overflowing.
  r[33] = std::clamp(r[33], 1, kMaxBlur);
  r[34] = std::max(r[34], r[33] + 4);
  return 1;
}

void CEffectSlash::Print(EffectLayer& r, int layer) {
  const int p = std::clamp(EffectEase(r[kLayerFrame], r[kLayerTotal], 0, 100, r[32], r[31]), 0, 100);
  if (layer < 0) layer = 0;
  if (r[kLayerPicture] == -1 || !ScreenPixels) return;
  CPicture* picture = control_->GetLayerPicture(layer);
  const int W = ScreenWidth, H = ScreenHeight;
  const int64_t x = r[kLayerDst], y = r[kLayerDst + 1];
  // The loops below read picture pixels without checks, so the picture must cover the whole screen
  // from its position: at x = -100 on an 800-pixel screen it must be at least 900 wide.
  if (!PictureHasPixels32(picture) || picture->width < W || picture->height < H || x > 0 || y > 0 ||
      picture->width < W - x || picture->height < H - y)
    return;
  const int dir = r[30];
  const bool vertical = dir == 0 || dir == 1;
  const int along = vertical ? H : W;
  // With 600 rows, extent 36, blur 32 and p = 50, room is 564, shift 282 and u 16; direction 0
  // then moves the window start from 282 towards 584.
  const int64_t room = std::max<int64_t>(along - int64_t{r[34]}, 0);
  const int64_t shift = std::clamp<int64_t>(room * p / 100, 0, room);
  int64_t u = int64_t{r[33]} * p / 100;
  if (u <= 1) {
    picture->Blt(static_cast<int>(x), static_cast<int>(y), 0, 0, picture->width, picture->height, 0);
    return;
  }
  u = std::min<int64_t>(u, 256);
  if (u > along) return;  // a window longer than the screen has no place
  int64_t s0 = 0, s1 = 0;
  // s0 is the window's start at the first row or column, s1 the start it approaches at the last.
  // As the extent exceeds the blur length, s1 does not fall below s0.
  switch (dir) {
    case 0: s0 = shift; s1 = H - u; break;
    case 1: s0 = 0; s1 = H - u - shift; break;
    case 2: s0 = shift; s1 = W - u; break;
    case 3: s0 = 0; s1 = W - u - shift; break;
    default: break;  // both ends 0, along the rows
  }
  // The window stays inside the screen along the stroke.
  if (s0 < 0 || s1 < 0 || s0 + u > along || s1 + u > along) return;
  // A fixed-point 1 / u; u = 2 would give 32768 and is held at 32767. For u = 16, k is 4096 and
  // sixteen values of 255 average to 254, since SlashMean yields even results.
  const uint32_t k = static_cast<uint32_t>(std::min<int64_t>(65536 / u, 32767));
  const int64_t stride = picture->width;
  const uint32_t* origin = picture->pixels + (-y) * stride + (-x);
  auto mean = [&](const int32_t* sum) {
    return SlashMean(sum[0], k) | SlashMean(sum[1], k) << 8 | SlashMean(sum[2], k) << 16 | SlashMean(sum[3], k) << 24;
  };
  auto add = [](int32_t* sum, uint32_t px, int sign) {
    for (int c = 0; c < 4; ++c) sum[c] += sign * static_cast<int32_t>((px >> (8 * c)) & 0xFF);
  };
  if (vertical) {
    // The column sums in 16-bit lanes, inside the work buffer.
    SlashVertical(ScreenPixels, W, H, origin, stride, static_cast<int>(s0), static_cast<int>(s1), static_cast<int>(u), k,
                  reinterpret_cast<uint16_t*>(work_.data()));
    return;
  }
  for (int yy = 0; yy < H; ++yy) {
    const uint32_t* src = origin + yy * stride;
    int32_t sum[4] = {0, 0, 0, 0};
    for (int64_t c = s0; c < s0 + u; ++c) add(sum, src[c], 1);
    int64_t start = s0;
    uint32_t* d = ScreenPixels + static_cast<int64_t>(yy) * W;
    for (int col = 0; col < W; ++col) {
      // The start only moves forward, so the sums are updated by dropping one pixel and adding
      // one, not by adding up u pixels per column. It stays below s1 + 1, which keeps src[start +
      // u] inside the screen's span.
      const int64_t want = s0 + col * (s1 - s0) / W;
      while (start < want) {
        add(sum, src[start], -1);
        add(sum, src[start + u], 1);
        ++start;
      }
      d[col] = mean(sum);
    }
  }
}
