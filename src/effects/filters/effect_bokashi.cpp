#include "effects/filters/effect_bokashi.h"

#include <algorithm>
#include <cstring>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/filters/blur_common.h"
#include "effects/filters/filter_common.h"

CEffectBokashi::CEffectBokashi(CEffectControl* control)
    : CBlurEffect(control, kNumber, 0, BlurLanes::kBytes), values_(static_cast<size_t>(std::max(ScreenWidth, 1))) {}

void CEffectBokashi::Print(EffectLayer& r, int layer) {
  CPicture* p = OwnPicture(control_, layer);
  if (!ScreenPixels || !p->loaded || p->is8Bit || !p->PixelsUsable()) return;
  BlurSize s = FrameBlurSize(r);
  const int x = r[kLayerDst], y = r[kLayerDst + 1];
  if (s.bx * s.by == 1) {
    p->Blt(x, y, 0, 0, r[kLayerDst + 2], r[kLayerDst + 3], 0);
    return;
  }
  const int W = ScreenWidth, H = ScreenHeight;
  // The picture must cover the screen from (-x, -y); it is read with its
  // own row length, whatever the layer's size words say.
  if (x > 0 || y > 0 || int64_t{W} - x > p->width || int64_t{H} - y > p->height) return;
  // The window never leaves the screen-sized area.
  s.bx = std::min(s.bx, W);
  s.by = std::min(s.by, H);
  const int32_t recip = std::min(65536 / (s.bx * s.by), 32767);
  const size_t stride = static_cast<size_t>(p->width);
  const uint32_t* area = p->pixels + static_cast<size_t>(-y) * stride + static_cast<size_t>(-x);
  // Windows slide a little slower than the screen columns: screen column X
  // takes the window starting at X (W - bx + 1) / W, worked out once.

  const size_t windows = static_cast<size_t>(W - s.bx + 1);
  if (values_.size() < windows) values_.resize(windows);
  runs_.clear();
  for (int X = 0; X < W; ++X) {
    const int32_t start = static_cast<int32_t>(int64_t{X} * (W - s.bx + 1) / W);
    if (!runs_.empty() && runs_.back().start + runs_.back().length == start) {
      ++runs_.back().length;
    } else {
      runs_.push_back({X, start, 1});
    }
  }
  planes_.Reset(static_cast<size_t>(W), BlurLanes::kBytes);
  auto row = [&](int k) { return area + static_cast<size_t>(k) * stride; };
  for (int k = 0; k < s.by; ++k) planes_.AddRow(row(k), nullptr);
  // Window start row f serves the screen rows Y with Y (H - by + 1) / H =
  // f; every start from 0 to H - by serves one row or more.
  const int starts = H - s.by + 1;
  int Y = 0;
  auto draw = [&](int f) {
    BlurWindowValues(values_.data(), planes_, static_cast<size_t>(s.bx), windows, recip);
    for (; Y < H && int64_t{Y} * starts / H == f; ++Y) {
      uint32_t* out = ScreenPixels + static_cast<size_t>(Y) * W;
      for (const Run& run : runs_)
        std::memcpy(out + run.x, values_.data() + run.start, static_cast<size_t>(run.length) * 4);
    }
  };
  draw(0);
  int f = 1;
  for (; f + BlurPlanes::kRows <= starts; f += BlurPlanes::kRows) {
    BlurPlanes::Steps steps{};
    for (int j = 0; j < BlurPlanes::kRows; ++j) steps.leave[j] = row(f + j - 1), steps.enter[j] = row(f + j - 1 + s.by);
    planes_.Step4(steps);
    for (int j = 0; j < BlurPlanes::kRows; ++j) {
      planes_.Read(j);
      draw(f + j);
    }
  }
  for (; f < starts; ++f) {
    planes_.Step(row(f - 1), nullptr, row(f - 1 + s.by), nullptr);
    draw(f);
  }
}
