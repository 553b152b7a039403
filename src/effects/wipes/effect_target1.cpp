#include "effects/wipes/effect_target1.h"

#include <algorithm>
#include <cstdint>

#include "base/graphics/all_geo.h"
#include "base/graphics/box_painters.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_ease.h"

// Words: 29 frames, 30-33 target rectangle, 34 bar thickness, 35-37
// colour, 38 drawing (0 solid, 1 translucent, else additive), 39/40 ease
// mode and period, 41 progress at the start (percent), 42 translucent
// opacity, 43/44 kept.
int CEffectTarget1::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  const int W = ScreenWidth, H = ScreenHeight;
  p.Store(r, 1, {20, W / 4, H / 4, W / 2, H / 2, 1});
  Start(r, kNumber, r[29]);
  HoldFrame(r);
  p.Store(r, 7, {255, 255, 255, 0, 0, 0, 0, 50, 0, 0});
  return 1;
}

void CEffectTarget1::HoldFrame(EffectLayer& r) {
  const int W = ScreenWidth, H = ScreenHeight;
  r[30] = std::clamp(r[30], 0, W - 1);
  r[31] = std::clamp(r[31], 0, H - 1);
  r[32] = std::max(std::min(r[32], W - r[30]), 1);
  r[33] = std::max(std::min(r[33], H - r[31]), 1);
  r[34] = std::clamp(r[34], 1, std::max(std::min(W, H), 1));
}

int CEffectTarget1::CheckRecord(EffectLayer& r, int) {
  HoldFrame(r);
  return 1;
}

void CEffectTarget1::Print(EffectLayer& r, int) {
  const int64_t W = ScreenWidth, H = ScreenHeight;
  // A start far outside 0..100 % only puts the bars far off the screen.
  const int32_t start = static_cast<int32_t>(std::clamp<int64_t>(int64_t{r[41]} * 100, -1000000, 1000000));
  const int64_t g = EffectEase(r[kLayerFrame], r[kLayerTotal], start, 10000, r[40], r[39]);
  const int64_t x = r[30], y = r[31], w = r[32], h = r[33], t = r[34];
  const int64_t bars[4][4] = {{x * g / 10000, 0, t, H},
                              {W + (w + x - W) * g / 10000 - t, 0, t, H},
                              {0, y * g / 10000, W, t},
                              {0, H + (h + y - H) * g / 10000 - t, W, t}};
  const int red = std::clamp(r[35], 0, 255), green = std::clamp(r[36], 0, 255), blue = std::clamp(r[37], 0, 255);
  for (const auto& b : bars) {
    // Far outside the screen a bar draws nothing; held there, it stays so.
    int v[4];
    for (int k = 0; k < 4; ++k) v[k] = static_cast<int>(std::clamp<int64_t>(b[k], -(int64_t{1} << 24), int64_t{1} << 24));
    if (r[38] == 0) {
      BoxFill(v[0], v[1], v[2], v[3], red, green, blue);
    } else if (r[38] == 1) {
      TransBoxFill(v[0], v[1], v[2], v[3], red, green, blue, r[42]);
    } else if (g_pAddBoxFill) {
      g_pAddBoxFill->Paint(v[0], v[1], v[2], v[3], red, green, blue, 100);
    }
  }
}
