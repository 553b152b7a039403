/*
 * Displaces the pixels already in the screen buffer, so Print must run after whatever is to shake
 * has been drawn. The offset follows from the frames left, and from the total onwards nothing
 * moves. A loop winds the frame back to 0, while a single run ends through EndToStill.
 */
#include "effects/motion/effect_shake.h"

#include <cstdlib>
#include <cstring>

#include "base/graphics/screen_buffer.h"

namespace {

// Indexed by (total - frame) mod 4.
constexpr int kOffsets[4] = {-16, -12, 16, 12};

}  // namespace

// Words: 29 frames, 30 axis (0 horizontal, else vertical), 31 loop flag.
int CEffectShake::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 3);
  p.Store(r, 1, {20, 0, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

int CEffectShake::CountIsEnd(EffectLayer& r, int layer) {
  if (r[31] != 0) {
    r[kLayerFrame] = 0;
    return 1;
  }
  return EndToStill(r, layer);
}

void CEffectShake::Print(EffectLayer& r, int) {
  const int64_t frame = r[kLayerFrame], total = r[kLayerTotal];
  if (frame >= total || !ScreenPixels) return;
  // With total 20, frames 0 to 3 pick entries 0, 3, 2 and 1; frame < total keeps the index from
  // going negative.
  const int d = kOffsets[(total - frame) % 4];
  const int w = ScreenWidth, h = ScreenHeight;
  const int n = std::abs(d);
  if (r[30] == 0) {
    if (n >= w) return;
    for (int y = 0; y < h; ++y) {
      uint32_t* row = ScreenPixels + static_cast<size_t>(y) * w;
      // A positive d moves the row left. Source and target overlap, hence memmove; the n uncovered
      // columns keep their old pixels.
      if (d > 0)
        std::memmove(row, row + n, static_cast<size_t>(w - n) * 4);
      else
        std::memmove(row + n, row, static_cast<size_t>(w - n) * 4);
    }
    return;
  }
  if (n >= h) return;
  const size_t rowBytes = static_cast<size_t>(w) * 4, moved = rowBytes * (h - n);
  uint32_t* top = ScreenPixels;
  if (d > 0)
    std::memmove(top, top + static_cast<size_t>(n) * w, moved);
  else
    std::memmove(top + static_cast<size_t>(n) * w, top, moved);
}
