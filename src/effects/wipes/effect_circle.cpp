#include "effects/wipes/effect_circle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/graphics/screen_buffer.h"
#include "effects/wipes/wipe_pixels.h"

namespace {

constexpr int kFillEffect = 54;

// sqrt(W^2 + H^2 / 4): the distance from the centre of the top edge to a
// bottom corner, the radius that always covers the screen.
double FullRadius() {
  const int64_t W = ScreenWidth, H = ScreenHeight;
  return std::sqrt(static_cast<double>(W * W + H * H / 4));
}

// Columns a..b (inclusive) of row y, held to the screen.
void FillColumns(int y, int64_t a, int64_t b, uint32_t colour) {
  a = std::max<int64_t>(a, 0);
  b = std::min<int64_t>(b, ScreenWidth - 1);
  if (b >= a) WipeFill(ScreenPixels + static_cast<int64_t>(y) * ScreenWidth + a, colour, static_cast<int>(b - a + 1));
}

}  // namespace

// Words: 29 frames, 30/31 centre, 32 radius at the end, 33 radius at the
// start, 34-36 colour.
int CEffectCircle::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 8);
  p.Store(r, 1, {20, ScreenWidth / 2, ScreenHeight / 2, 60, static_cast<int32_t>(FullRadius()), 0});
  Start(r, kNumber, r[29]);
  r[35] = p.Get(7, r[34]);
  r[36] = p.Get(8, r[35]);
  return 1;
}

int CEffectCircle::QueryA() { return 1; }

int CEffectCircle::CountIsEnd(EffectLayer& r, int layer) {
  if (r[32] > 1) {
    if (r[32] >= static_cast<int64_t>(FullRadius() + 0.5)) {
      r[kLayerEffect] = 0;
      if (r[kLayerPicture] == -1) r[kLayerActive] = 0;
    }
    return 1;
  }
  (void)layer;
  const int32_t red = r[34], green = r[35], blue = r[36];
  r[kLayerEffect] = kFillEffect;
  r[30] = red;
  r[31] = green;
  r[32] = blue;
  return 1;
}

void CEffectCircle::Print(EffectLayer& r, int) {
  if (!ScreenPixels) return;
  int64_t frame = r[kLayerFrame], total = r[kLayerTotal];
  if (total < 1) frame = total = 1;
  const int64_t start = r[33], end = r[32];
  // The radius is held to what a screen can use: beyond it every row is
  // inside, and its square must not overflow.
  const int64_t limit = int64_t{1} << 24;
  const int64_t rad = std::clamp<int64_t>(start + (frame * (end - start) + total / 2) / total, 1, limit);
  const int64_t cx = r[30], cy = r[31];
  const uint32_t colour = static_cast<uint32_t>((r[34] & 0xFF) << 16 | (r[35] & 0xFF) << 8 | (r[36] & 0xFF));
  const int W = ScreenWidth, H = ScreenHeight;
  for (int y = 0; y < H; ++y) {
    // Whole rows from the top to cy - r and from cy + r to the bottom; the
    // rows between keep the inside of the circle.
    if (y <= cy - rad || y >= cy + rad) {
      FillColumns(y, 0, W - 1, colour);
      continue;
    }
    const int64_t i = y - cy;
    const int64_t h = static_cast<int64_t>(std::sqrt(static_cast<double>(std::max<int64_t>(rad * rad - i * i, 0))) + 0.5);
    if (cx - h >= 0) FillColumns(y, 0, cx - h, colour);
    if (cx + h < W) FillColumns(y, std::max<int64_t>(cx + h, 0), W - 1, colour);
  }
}
