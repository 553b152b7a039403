/*
 * Fills each block with one pixel of the picture that FromRow currently reads, which SwapPictures
 * turns into the target from the half-way frame on.
 */
#include "effects/wipes/blits/effect_simple_wipe_mozaic.h"

#include <algorithm>

#include "base/graphics/screen_buffer.h"
#include "effects/game_random.h"
#include "effects/wipes/wipe_pixels.h"

void CEffectSimpleWipeMozaic::Wipe(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                   const int* toOffset) {
  if (!Prepare(from, to, frame, total, fromOffset, toOffset)) return;
  const int W = ScreenWidth, H = ScreenHeight, T = total_, h = std::max(T / 2, 1);
  int a = frame;
  if (frame >= h) {
    SwapPictures();
    a = std::min(h, std::max(T - frame, 0));
  }
  // With a total of 40, h is 20: frame 0 gives 64 / 20 = 3 pixels, and frame 20 gives 67, held to
  // 64.
  const int d = std::min((std::min(h, std::max(a, 0)) + 1) * 64 / h, 64);
  if (d < 2) {
    BlitFrom(0, 0, 0, 0, W, H);
    return;
  }
  // The last block of a row or column may be cut to r or c pixels; taking the offset modulo that
  // remainder keeps its sample within W and H.
  const int c = H % d, r = W % d;
  const int ox = GameRand() % (r != 0 ? r : d);
  const int oy = GameRand() % (c != 0 ? c : d);
  for (int by = 0; by * d < H; ++by) {
    const int rows = std::min(d, H - by * d);
    const uint32_t* sample = FromRow(by * d + oy);
    for (int i = 0; i < rows; ++i) {
      uint32_t* out = ScreenRow(by * d + i);
      for (int bx = 0; bx * d < W; ++bx) WipeFill(out + bx * d, sample[bx * d + ox], std::min(d, W - bx * d));
    }
  }
}
