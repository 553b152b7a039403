/*
 * Draws the layer picture through a coordinate map instead of a plain copy. Print turns the eased
 * twist, opacity and zoom into one set of frame values, hands them to the map, and then asks it
 * row by row for the picture position of each screen pixel. The row drawers read the picture at
 * those positions and write to the back buffer.
 */
#include "effects/effect_movie_warp.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/effect_picture.h"
#include "effects/movie_warp_rows.h"

namespace {

// Percent x 10 for the zoom interpolation, kept inside 32 bits.
int32_t Tenfold(int32_t v) { return static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} * 10, INT_MIN, INT_MAX)); }

}  // namespace

// Words: 29 frames, 30/31 centre, 32 twist in degrees at the start, 33 kept,
// 34/35 twist mode/period, 36/37 opacity end/start, 38/39 its mode/period,
// 40/41 zoom end/start, 42/43 its mode/period, 44 kept.
int CEffectMovieWarp::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  p.Store(r, 1, {20, ScreenWidth / 2, ScreenHeight / 2, 180, 0, 0, 0, 100});
  Start(r, kNumber, r[29]);
  // Stored in separate steps because a start value defaults to its end value, which must already
  // be in the record: with no parameters word 36 becomes 100, and word 37 then takes 100 from it.
  p.Store(r, 9, {r[36], 0, 0, 100});
  p.Store(r, 13, {r[40], 0, 0, 0});
  return 1;
}

void CEffectMovieWarp::Print(EffectLayer& r, int layer) {
  CPicture* pic = control_->GetLayerPicture(layer);
  if (!PictureHasPixels32(pic) || !pic->MaskUsable() || !ScreenPixels) return;
  const int32_t frame = r[kLayerFrame], total = r[kLayerTotal];

  // The ease runs from 0 to 10000 to keep fractions in integer arithmetic: at 2500, a twist of 180
  // has 7500 * 180 / 10000 = 135 degrees left.
  const int32_t unwound = EffectEase(frame, total, 0, 10000, r[35], r[34]);
  const int64_t twist = (10000 - int64_t{unwound}) * r[32] / 10000;
  const int32_t opacity = std::clamp(EffectEase(frame, total, r[37], r[36], r[39], r[38]), 0, 100);
  // Zoom is in tenths of a percent, so 100% is 1000 and gives an inverse of 1.0. The minimum of 1
  // keeps the division below finite.
  const int32_t zoom = std::max(EffectEase(frame, total, Tenfold(r[41]), Tenfold(r[40]), r[43], r[42]), 1);
  const double inverse = 1.0 / (zoom * 0.001);
  const int64_t reach = int64_t{std::max(std::min(pic->width, pic->height) / 2, 1)} * 10;

  const int64_t cx = r[30], cy = r[31];
  // The picture stands at the layer's position: a screen point is that far
  // from the picture's own pixel.
  WarpFrame f;
  f.inverse = inverse;
  f.twist = twist;
  f.reach = reach;
  f.offX = cx - int64_t{r[kLayerDst]};
  f.offY = cy - int64_t{r[kLayerDst + 1]};
  map_.Prepare(ScreenWidth, ScreenHeight, cx, cy);
  map_.BeginFrame(f);
  sx_.resize(static_cast<size_t>(std::max(ScreenWidth, 0)));
  sy_.resize(sx_.size());
  const WarpPicture source{pic->pixels, pic->mask, pic->width, pic->height, opacity};
  const bool packed = BlitSimd() && CpuHasAvx2();
  const int n = ScreenWidth;
  for (int y = 0; y < ScreenHeight; ++y) {
    uint32_t* row = ScreenPixels + static_cast<size_t>(y) * n;
    map_.MapRow(y, sx_.data(), sy_.data());
    // The packed drawer returns how many pixels it finished and the plain one continues from
    // there; with 0 it draws the whole row.
    const int done = packed ? WarpDrawRowAvx2(row, sx_.data(), sy_.data(), n, source) : 0;
    WarpDrawRowPlain(row + done, sx_.data() + done, sy_.data() + done, n - done, source);
  }
}
