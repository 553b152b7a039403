#include "effects/wipes/effect_move_mask_wipe.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/wipes/wipe_layer_source.h"

namespace {

int32_t Scaled512(int32_t percent) { return static_cast<int32_t>(std::clamp<int64_t>(int64_t{percent} * 512 / 100, INT32_MIN, INT32_MAX)); }

// The whole picture as it is shown: the work screen copied, a layer picture
// put at the origin whatever its layer's position.
void ShowWhole(const WipeLayerSource& s, bool work) {
  if (work) {
    for (int y = 0; y < ScreenHeight; ++y)
      std::memcpy(ScreenPixels + static_cast<int64_t>(y) * ScreenWidth, s.Row(y), static_cast<size_t>(ScreenWidth) * 4);
  } else {
    s.picture->Put(0, 0, 0);
  }
}

// (c x w) >> 7 of every channel, w at most 128: two channels at a time in
// the halves of a 32-bit word, each product within its half.
uint32_t Weighted(uint32_t p, uint32_t w) {
  const uint32_t even = ((p & 0x00FF00FF) * w >> 7) & 0x00FF00FF;
  const uint32_t odd = (((p >> 8) & 0x00FF00FF) * w >> 7) & 0x00FF00FF;
  return even | odd << 8;
}

}  // namespace

// Words: 29 frames, 30 target picture, 31 map picture, 32/33 ease mode and
// period, 34 source is the work screen, 35 target is the work screen, 36
// hard switch, 37/38 progress at the end and the start (percent).
int CEffectMoveMaskWipe::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  return SetMaskWipeWords(r, kNumber, count, params, 0);
}

int CEffectMoveMaskWipe::CountIsEnd(EffectLayer& r, int) { return HoldMaskWipeEnd(r); }

int CEffectMoveMaskWipe::CheckPut(EffectLayer&, int) { return 0; }

void CEffectMoveMaskWipe::Print(EffectLayer& r, int layer) {
  if (!ScreenPixels) return;
  const int t = EffectEase(r[kLayerFrame], std::max(r[kLayerTotal], 1), Scaled512(r[38]), Scaled512(r[37]), r[33], r[32]);
  int a = std::clamp(t / 2, 0, 256);
  if (r[36]) a = a < 128 ? 0 : 256;
  const int D = std::clamp(t <= 256 ? t : 512 - t, 0, 256);
  WipeLayerSource source, target, map;
  if (r[34]) {
    if (!WorkWipeSource(control_, &source)) return;
  } else if (layer == -1 || !LayerWipeSource(control_, layer, &source)) {
    return;
  }
  if (t == 0) {
    ShowWhole(source, r[34] != 0);
    return;
  }
  if (r[35]) {
    if (!WorkWipeSource(control_, &target)) return;
  } else if (r[30] == -1 || !LayerWipeSource(control_, r[30], &target)) {
    return;
  }
  if (t >= 512) {
    ShowWhole(target, r[35] != 0);
    return;
  }
  if (r[31] == -1 || !LayerWipeSource(control_, r[31], &map)) return;
  const int W = ScreenWidth, H = ScreenHeight;
  const uint32_t ws = static_cast<uint32_t>(128 - a / 2), wt = static_cast<uint32_t>(a / 2);
  for (int y = 0; y < H; ++y) {
    uint32_t* d = ScreenPixels + static_cast<int64_t>(y) * W;
    const uint32_t* m = map.Row(y);
    for (int x = 0; x < W; ++x) {
      const int dx = ((static_cast<int>(m[x] & 0xFF) - 128) * D) >> 8;
      const int dy = ((static_cast<int>((m[x] >> 8) & 0xFF) - 128) * D) >> 8;
      const int sx = std::clamp(x + dx, 0, W - 1), sy = std::clamp(y + dy, 0, H - 1);
      // The two weights add up to 128, so no channel's sum passes 255.
      d[x] = Weighted(source.Row(sy)[sx], ws) + Weighted(target.Row(sy)[sx], wt);
    }
  }
}
