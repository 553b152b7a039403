/*
 * Finds for each picture row the column where the cut crosses it, then draws the picture twice
 * with that table of limits, once for each part, each at its own offset along the cut. Slide and
 * opacity are eased afresh from the layer's frame on each Print, so the table is all this class
 * keeps between calls.
 */
#include "effects/wipes/effect_zantetsu.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/effect_picture.h"

namespace {

// Bounded first, because converting a double outside the range of int is undefined.
int Held(double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); }

}  // namespace

// Words: 29 frames, 30 cut angle, 31 slide distance, 32/33 cut point, 34
// kept, 35 which part slides, 36/37 slide ease mode and period, 38/39
// opacity at the end and the start, 40/41 its ease mode and period.
int CEffectZantetsu::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 13);
  p.Store(r, 1, {20, 0, 100, ScreenWidth / 2, ScreenHeight / 2, 2, 1, 0, 0, 100, 0, 0, 0});
  Start(r, kNumber, r[29]);
  EnsureRows(static_cast<size_t>(std::max(ScreenHeight, 1)));
  return 1;
}

void CEffectZantetsu::ReSetParam(EffectLayer& r, int layer) {
  // The words are copied out first because SetParam writes to the same record it would be reading
  // from.
  int32_t words[16];
  std::copy(r.word + 29, r.word + 45, words);
  SetParam(r, 16, words, layer);
}

void CEffectZantetsu::EnsureRows(size_t n) {
  if (limits_.size() < n) limits_.resize(n);
}

void CEffectZantetsu::Calcu(EffectLayer&, int) { EnsureRows(static_cast<size_t>(std::max(ScreenHeight, 1))); }

void CEffectZantetsu::Print(EffectLayer& r, int layer) {
  const int W = ScreenWidth, H = ScreenHeight;
  const double theta = std::clamp(r[30], -90, 90);
  const int cx = std::clamp(r[32], 1, std::max(W - 2, 1)), cy = std::clamp(r[33], 1, std::max(H - 2, 1));
  int A = 0, B = 0;
  if (r[35] == 1) A = 1;
  if (r[35] == 2) B = 1;
  // Opposite signs send the two parts opposite ways; a multiplier of 0 leaves a part in place.
  if (r[35] == 3) A = 1, B = -1;
  const int e = EffectEase(r[kLayerFrame], r[kLayerTotal], 0, 10000, r[37], r[36]);
  const int alpha = EffectEase(r[kLayerFrame], r[kLayerTotal], r[39], r[38], r[41], r[40]);
  const double d = e * static_cast<double>(r[31]) / 10000;
  const double phi = theta / 360 * 6.28318;
  const int ax = Held(std::trunc(-d * std::sin(phi) * A + 0.5)), ay = Held(std::trunc(d * std::cos(phi) * A + 0.5));
  const int bx = Held(std::trunc(-d * std::sin(phi) * B + 0.5)), by = Held(std::trunc(d * std::cos(phi) * B + 0.5));
  if (r[kLayerPicture] == -1) return;
  CPicture* picture = control_->GetLayerPicture(layer);
  if (!PictureHasPixels32(picture)) return;
  // A limit for every row of the picture, however tall it is.
  const int rows = std::max(picture->height, H);
  // This has to come before limits_.data() is taken, since growing the vector can move its
  // storage.
  EnsureRows(static_cast<size_t>(rows));
  const double slope = -std::sin(phi) / std::cos(phi);
  for (int row = 0; row < rows; ++row) {
    int limit = 0;
    // At the two extremes the cut is horizontal: at -90 the rows from cy down belong whole to the
    // first part, at 90 the rows above cy do.
    if (r[30] <= -90) {
      limit = row < std::min(cy, H) ? 0 : W;
    } else if (r[30] >= 90) {
      limit = row < std::min(cy, H) ? W : 0;
    } else {
      // At 45 degrees the slope is about -1, so the row ten above cy gets the limit cx + 10.
      limit = static_cast<int>(std::clamp(std::trunc((row - cy) * slope + 0.5) + cx, 0.0, static_cast<double>(W)));
    }
    limits_[static_cast<size_t>(row)] = limit;
  }
  const int64_t x = r[kLayerDst], y = r[kLayerDst + 1];
  auto at = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -(int64_t{1} << 30), int64_t{1} << 30)); };
  picture->BltScreenOp(at(x + ax), at(y + ay), 0, 0, picture->width, picture->height, limits_.data(), alpha);
  picture->BltScreenOp2(at(x + bx), at(y + by), 0, 0, picture->width, picture->height, limits_.data(), alpha);
}
