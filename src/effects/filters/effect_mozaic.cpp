#include "effects/filters/effect_mozaic.h"

#include <algorithm>
#include <cstring>

#include "base/graphics/screen_buffer.h"
#include "effects/filters/filter_common.h"
#include "effects/game_random.h"

// Words: 29 total, 30/31 block width/height, 32-35 area left, top, width,
// height (taken only when all seven parameters are given).
int CEffectMozaic::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 7);
  p.Store(r, 1, {10000, 16, 16});
  const bool area = p.Has(7);
  r[32] = area ? p.Get(4, 0) : 0;
  r[33] = area ? p.Get(5, 0) : 0;
  r[34] = area ? p.Get(6, 0) : ScreenWidth;
  r[35] = area ? p.Get(7, 0) : ScreenHeight;
  Start(r, kNumber, r[29]);
  return 1;
}

void CEffectMozaic::Print(EffectLayer& r, int) {
  MosaicArea(r[32], r[33], int64_t{r[32]} + r[34], int64_t{r[33]} + r[35], r[30], r[31]);
}

void CEffectMozaic::MosaicArea(int64_t left, int64_t top, int64_t right, int64_t bottom, int64_t bw, int64_t bh) {
  if (!ScreenPixels || (bw <= 1 && bh <= 1)) return;
  left = std::clamp<int64_t>(left, 0, ScreenWidth);
  right = std::clamp<int64_t>(right, 0, ScreenWidth);
  top = std::clamp<int64_t>(top, 0, ScreenHeight);
  bottom = std::clamp<int64_t>(bottom, 0, ScreenHeight);
  if (left >= right || top >= bottom) return;
  bw = std::max<int64_t>(bw, 1);
  bh = std::max<int64_t>(bh, 1);
  const int64_t columns = (right - left) / bw, rows = (bottom - top) / bh;
  if (columns == 0 || rows == 0) return;
  int64_t dx[101], dy[101];
  for (int k = 0; k < 101; ++k) {
    const int s = GameRand() % 16384;
    dy[k] = (s >> 8) % bh;
    dx[k] = (s & 255) % bw;
  }
  // Each block reads its colour inside itself, so a row of blocks takes
  // its colours first and then writes its screen rows from one pattern.
  const size_t span = static_cast<size_t>(columns * bw);
  if (pattern_.size() < span) pattern_.resize(span);
  int k = 0;
  for (int64_t row = 0; row < rows; ++row) {
    const int64_t y0 = top + row * bh;
    for (int64_t col = 0; col < columns; ++col, k = (k + 1) % 101) {
      const int64_t x0 = left + col * bw;
      const uint32_t colour = ScreenPixels[(y0 + dy[k]) * ScreenWidth + x0 + dx[k]];
      std::fill_n(pattern_.data() + col * bw, bw, colour);
    }
    for (int64_t y = y0; y < y0 + bh; ++y) std::memcpy(ScreenPixels + y * ScreenWidth + left, pattern_.data(), span * 4);
  }
}
