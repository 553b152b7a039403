/*
 * Animates a picture by easing its position, opacity, zoom and added colour separately, then
 * drawing it with the one blit that suits the combination. SetParam fills the record, letting
 * left-out values fall back on ones stored just before them, so its order matters. Print derives a
 * frame for each timeline from the layer's frame, stores it in the record, eases the values and
 * chooses the blit. Positions are offsets added to the layer's own destination.
 */
#include "effects/wipes/effect_special_move.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/graphics/picture.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/effect_picture.h"

namespace {

// The frame of one timeline: running, looping or held at its duration.
int32_t TimelineFrame(int32_t f, int32_t duration, int32_t loops) {
  const int32_t D = std::max(duration, 1);
  // At frame 45 of a 20-frame timeline a loop gives 5 and a held one gives 20. A loop wraps to 0
  // at frame 20, so the end value itself is reached only when holding.
  const int32_t t = f < D ? f : (loops ? f % D : D);
  return std::clamp(t, 0, D);
}

int32_t Times10(int32_t v) { return static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} * 10, INT32_MIN, INT32_MAX)); }

// Values are held to 2^30 either way so that they fit an int; converting a double outside that
// type's range would be undefined.
int Held(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -(int64_t{1} << 30), int64_t{1} << 30)); }

int Held(double v) { return static_cast<int>(std::clamp(v, -1073741824.0, 1073741824.0)); }

}  // namespace

// Words: 29 frames, 30 path, 31 through the mask, 32-35 move loops,
// duration, ease mode and period, 36/37 start offset (path 2: the control
// point), 38/39 end offset, 40/41 opacity at the end and the start, 42-45
// its timeline, 46/47 move and opacity frames, 48-51 zoom timeline, 52/53
// zoom at the end, 54/55 at the start, 56-59 colour timeline, 60-62 colour
// offsets at the end, 63-65 at the start, 91/92 zoom and colour frames.
int CEffectSpecialMove::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 37);
  const int32_t total = p.Get(1, 20);
  Start(r, kNumber, total);
  r[29] = total;
  p.Store(r, 2, {0, 1, 1, total, 0, 0});
  for (int k = 8; k <= 11; ++k) r[28 + k] = p.Get(k, 0);
  r[40] = p.Get(12, 100);
  // The move's four words must already be stored here, because they serve as the defaults.
  r[41] = p.Get(13, r[40]);
  // The opacity, zoom and colour timelines default to the move's.
  const int timelines[3][2] = {{14, 42}, {20, 48}, {28, 56}};
  for (const auto& t : timelines)
    for (int k = 0; k < 4; ++k) r[t[1] + k] = p.Get(t[0] + k, r[32 + k]);
  r[46] = 0;
  r[47] = 0;
  p.Store(r, 24, {100, 100});
  // The start zoom defaults to the end zoom, so a zoom given only once stays constant; words 52
  // and 53 have to be stored first.
  p.Store(r, 26, {r[52], r[53]});
  for (int k = 0; k < 3; ++k) {
    r[60 + k] = p.Get(32 + k, 0);
    r[63 + k] = p.Get(35 + k, r[60 + k]);
  }
  r[91] = 0;
  r[92] = 0;
  return 1;
}

void CEffectSpecialMove::Print(EffectLayer& r, int layer) {
  const int32_t f = r[kLayerFrame];
  // The same minimum of 1 as in TimelineFrame, so a held timeline's frame equals the duration
  // passed to EffectEase.
  const int32_t Dm = std::max(r[33], 1), Do = std::max(r[43], 1), Dz = std::max(r[49], 1), Dc = std::max(r[57], 1);
  r[46] = TimelineFrame(f, r[33], r[32]);
  r[47] = TimelineFrame(f, r[43], r[42]);
  r[91] = TimelineFrame(f, r[49], r[48]);
  r[92] = TimelineFrame(f, r[57], r[56]);
  const int v = r[40] != r[41] ? EffectEase(r[47], Do, r[41], r[40], r[45], r[44]) : r[41];
  // Zoom is eased in tenths of a percent, so 1500 means 150 percent.
  const int64_t zx = EffectEase(r[91], Dz, Times10(r[54]), Times10(r[52]), r[51], r[50]);
  const int64_t zy = EffectEase(r[91], Dz, Times10(r[55]), Times10(r[53]), r[51], r[50]);
  const bool zoom = !(r[52] == 100 && r[53] == 100 && r[54] == 100 && r[55] == 100);
  const int c1 = EffectEase(r[92], Dc, r[63], r[60], r[59], r[58]);
  const int c2 = EffectEase(r[92], Dc, r[64], r[61], r[59], r[58]);
  const int c3 = EffectEase(r[92], Dc, r[65], r[62], r[59], r[58]);
  const bool colour = !std::all_of(r.word + 60, r.word + 66, [](int32_t w) { return w == 0; });
  const int64_t q = EffectEase(r[46], Dm, 0, 1000, r[35], r[34]);
  const int64_t sx = r[36], sy = r[37], ex = r[38], ey = r[39];
  int64_t ox = 0, oy = 0;
  if (r[30] == 0) {
    ox = sx + (ex - sx) * q / 1000;
    oy = sy + (ey - sy) * q / 1000;
  } else if (r[30] == 1) {
    const double k = std::clamp((1 - std::cos(q * 3.14159 / 1000)) * 0.5, 0.0, 1.0);
    ox = sx + Held(std::trunc((ex - sx) * k + 0.5));
    oy = sy + Held(std::trunc((ey - sy) * k + 0.5));
  } else if (r[30] == 2) {
    // A quadratic curve from (0, 0) past the control point to the end offset. Halfway, with
    // control 200 and end 100, the offset is 100 x 0.25 + 200 x 0.5 = 125.
    const double k = q * 0.001;
    ox = Held(std::trunc(ex * k * k + sx * 2 * k * (1 - k) + 0.5));
    oy = Held(std::trunc(ey * k * k + sy * 2 * k * (1 - k) + 0.5));
  }
  CPicture* picture = control_->GetLayerPicture(layer);
  // The timeline frames in the record are already updated here, so they advance even when nothing
  // is drawn.
  if (!PictureHolds(picture) || v == 0) return;
  int px = Held(int64_t{r[kLayerDst]} + ox), py = Held(int64_t{r[kLayerDst + 1]} + oy);
  const int w = picture->width, h = picture->height, m = r[31] != 0 ? 1 : 0;
  if (!zoom) {
    if (colour) {
      picture->ColorAddBlt(px, py, 0, 0, w, h, m, c1, c2, c3, v);
    } else if (v == 100) {
      picture->Blt(px, py, 0, 0, w, h, m);
    } else {
      // This blit takes no mask flag, so word 31 plays no part at partial opacity without zoom or
      // colour.
      picture->TransLucentBlt3(px, py, 0, 0, w, h, v);
    }
    return;
  }
  const int zw = Held(std::trunc(w * static_cast<double>(zx) * 0.001 + 0.5));
  const int zh = Held(std::trunc(h * static_cast<double>(zy) * 0.001 + 0.5));
  if (zw <= 0 || zh <= 0) return;
  // Half the size difference keeps the centre in place: a picture 200 wide zoomed to 300 moves 50
  // pixels left.
  px = Held(int64_t{px} + (w - zw) / 2);
  py = Held(int64_t{py} + (h - zh) / 2);
  if (!colour) {
    picture->StretchBlt(px, py, zw, zh, 0, 0, w, h, v, m);
  } else {
    picture->StretchAddSubBlt(px, py, zw, zh, w, h, v, m, c1, c2, c3);
  }
}
