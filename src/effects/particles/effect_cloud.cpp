/*
 * Draws the top rows of the screen as a textured plane that recedes downward, and scrolls it.
 * Print takes at most one scroll step, then asks RowOf for each row's texture row, start, step and
 * tint, and walks the texels by addition alone. RowOf reduces start and step modulo the picture's
 * width, which Print's loops rely on when they wrap. SetParam and CheckRecord hold both depths and
 * the size at 1 or more because RowOf divides by them.
 */
#include "effects/particles/effect_cloud.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"

namespace {

uint32_t Tinted(uint32_t texel, uint32_t add, uint32_t sub) {
  uint32_t out = 0;
  for (int s = 0; s < 32; s += 8) {
    // The sum is capped at 255 before the subtraction. RowOf leaves the top byte of both colours
    // zero, so a texel's own top byte passes unchanged.
    const int v = std::max(std::min(static_cast<int>(((texel >> s) & 255) + ((add >> s) & 255)), 255) -
                               static_cast<int>((sub >> s) & 255),
                           0);
    out |= static_cast<uint32_t>(v) << s;
  }
  return out;
}

}  // namespace

// Words: 30 rows, 31/32 scroll, 34/35 near and far depth, 36 the size at
// the near depth, 37 mask flag, 38 tint flag, 39-41 tint, 42 first tinted
// row.
int CEffectCloud::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 14);
  const int32_t total = p.Get(1, 9999);
  const int32_t H = std::max(ScreenHeight, 1);
  Start(r, kNumber, total);
  r[29] = total;
  r[30] = std::clamp(p.Get(2, 200), 1, H);
  r[31] = Bound(p.Get(3, 0));
  r[32] = Bound(p.Get(4, 50));
  r[33] = p.Get(5, 200);
  r[34] = Bound(p.Get(6, 100), 1);
  r[35] = Bound(p.Get(7, 500));
  if (r[35] <= r[34]) r[35] = r[34] + 1;
  r[36] = Bound(p.Get(8, 100), 1);
  p.Store(r, 9, {0, 0});
  r[39] = Bound(p.Get(11, 0), -255, 255);
  r[40] = Bound(p.Get(12, r[39]), -255, 255);
  r[41] = Bound(p.Get(13, r[40]), -255, 255);
  r[42] = std::clamp(p.Get(14, 0), 0, std::min(H, r[30]) - 1);
  r[44] = 0;
  // The offsets belong to the object, so a start on one layer also sets the scroll of the others
  // back to zero.
  offsetX_ = 0;
  offsetY_ = 0;
  return 1;
}

int CEffectCloud::CheckRecord(EffectLayer& r, int) {
  r[30] = std::clamp(r[30], 1, std::max(ScreenHeight, 1));
  BoundWords(r, 31, 32);
  r[34] = Bound(r[34], 1);
  // Word 34 is bounded first because it sets the lower limit here. The upper limit is one higher
  // so that a near depth at kWordLimit still leaves room for a greater far depth.
  r[35] = Bound(r[35], r[34] + 1, kWordLimit + 1);
  r[36] = Bound(r[36], 1);
  BoundWords(r, 39, 41, -255, 255);
  r[42] = std::clamp(r[42], 0, r[30] - 1);
  return 1;
}

CEffectCloud::Row CEffectCloud::RowOf(const EffectLayer& r, int i, int n, int w, int h) const {
  const double nearZ = r[34], farZ = r[35], size = 100.0 / r[36];
  // The last row lands on the far depth. With depths 100 and 500 over 200 rows, i = 99 gives 100 /
  // 0.6 = 167 and i = 199 gives 100 / 0.2 = 500.
  const double z = nearZ / (1 - (i + 1) * (farZ - nearZ) / (farZ * n));
  // Texels per screen pixel: with size 100 and those depths it grows from about 1 at the top to 5
  // at the last row.
  const double s = z * size / nearZ;
  Row row{};
  row.textureRow = static_cast<int32_t>(Wrap(static_cast<int64_t>((z - nearZ) * size + offsetY_ * 0.01), h));
  const int64_t ip = static_cast<int64_t>(s);
  // Rounding could lift the fraction to 65536 and carry into the whole texels; the cap prevents
  // that, so the step stays below w x 65536.
  const int64_t frac = std::min<int64_t>(static_cast<int64_t>((s - ip) * 65536 + 0.5), 65535);
  row.step = Wrap(ip, w) * 65536 + frac;
  // The texel of screen column x is offset x / 100 + W / 2 + (x - W / 2) s:
  // the start is column 0's, every integer part modulo w.
  const int64_t half = ScreenWidth / 2;
  const int64_t centre = Wrap(offsetX_ / 100 + half, w) * 65536 + Wrap(offsetX_, 100) * 65536 / 100;
  row.start = Wrap(centre - half * row.step, int64_t{w} * 65536);
  row.add = row.sub = 0;
  if (r[38] != 0 && i >= r[42]) {
    // The tint grows in proportion from zero at the first tinted row, rounded to nearest. A word
    // of -100 with n = 200 and first row 100 gives row 150 a subtraction of (50 x 100 + 50) / 100
    // = 50.
    const int64_t m = std::max<int64_t>(n - r[42], 1), t = i - r[42], halfM = m / 2;
    for (int k = 0; k < 3; ++k) {
      const int64_t c = r[39 + k];
      const int shift = 16 - 8 * k;
      row.add |= static_cast<uint32_t>((t * std::max<int64_t>(c, 0) + halfM) / m) << shift;
      row.sub |= static_cast<uint32_t>((t * std::max<int64_t>(-c, 0) + halfM) / m) << shift;
    }
  }
  return row;
}

void CEffectCloud::Print(EffectLayer& r, int layer) {
  const CPicture* tex = SheetOfLayer(control_, layer, layer);
  const bool usable = tex && !tex->is8Bit;
  if (r[kLayerFrame] > 0 && usable) {
    // One scroll step for any frame count: the counter never reaches the total.
    offsetX_ = Wrap(offsetX_ + r[31], int64_t{tex->width} * 100);
    offsetY_ = Wrap(offsetY_ + r[32], int64_t{tex->height} * 100);
  }
  r[kLayerFrame] = 0;
  if (!usable || !ScreenPixels) return;
  const int w = tex->width, h = tex->height, W = ScreenWidth;
  const bool masked = r[37] != 0 && tex->MaskUsable();
  const bool tint = r[38] != 0;
  const int n = std::min(std::clamp(r[30], 1, std::max(ScreenHeight, 1)), ScreenHeight);
  const int64_t wrap = int64_t{w} * 65536;
  for (int i = 0; i < n; ++i) {
    const Row row = RowOf(r, i, n, w, h);
    const uint32_t* texels = tex->pixels + static_cast<size_t>(row.textureRow) * w;
    const uint8_t* mask = masked ? tex->mask + static_cast<size_t>(row.textureRow) * w : nullptr;
    uint32_t* px = ScreenPixels + static_cast<size_t>(i) * W;
    int64_t u = row.start;
    if (!mask && !tint) {
      // The plain copy of the plane's texels, the common case.
      for (int x = 0; x < W; ++x, u += row.step) {
        // Both u and the step are below wrap, so one subtraction brings u back into the row.
        if (u >= wrap) u -= wrap;
        px[x] = texels[u >> 16];
      }
      continue;
    }
    for (int x = 0; x < W; ++x, u += row.step) {
      if (u >= wrap) u -= wrap;
      const int64_t col = u >> 16;
      uint32_t t = texels[col];
      if (tint) t = Tinted(t, row.add, row.sub);
      if (!mask) {
        px[x] = t;
        continue;
      }
      const uint32_t m = mask[col];
      if (m == 0) continue;
      // The blend weights add up to 256, so a mask of 255 would still let 1/256 of the screen
      // through; full cover is copied instead.
      if (m == 255) {
        px[x] = t;
        continue;
      }
      uint32_t out = 0;
      for (int s = 0; s < 32; s += 8) out |= ((((t >> s) & 255) * m + ((px[x] >> s) & 255) * (256 - m)) >> 8) << s;
      px[x] = out;
    }
  }
}

