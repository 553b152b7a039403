/*
 * Tints the screen where the mask of the layer's own picture and the mask of a target layer's
 * picture overlap. SetParam and CheckRecord hold colours and layer numbers in range; PrintRows
 * eases the colour for the frame, places and clips both pictures, and blends their common
 * rectangle row by row. Print is the same work over the full height.
 */
#include "effects/particles/effect_komorebi.h"

#include <algorithm>

#include "base/graphics/blit_kernels.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/particles/particle_rows.h"
#include "effects/particles/particle_util.h"

namespace {

// A picture's valid rectangle placed by a layer's position, clipped.
struct Placed {
  int dx, dy, sx, sy, w, h;
};

bool Place(const CPicture* p, const EffectLayer& at, Placed* out) {
  Placed q{at[kLayerDst] + p->validLeft, at[kLayerDst + 1] + p->validTop, p->validLeft, p->validTop,
           p->validRight - p->validLeft, p->validBottom - p->validTop};
  // The size is tested again after Clip, which may leave nothing; out is written only on success.
  if (q.w < 1 || q.h < 1 || !p->Clip(q.dx, q.dy, q.sx, q.sy, q.w, q.h) || q.w < 1 || q.h < 1) return false;
  *out = q;
  return true;
}

bool Usable(const CPicture* p) {
  return p && p->loaded && !p->is8Bit && p->PixelsUsable() && p->MaskUsable();
}

int Colour(int v) { return std::clamp(v, -255, 255); }

}  // namespace

// Words: 30 the character's layer, 31-33 the end colour, 34-36 the start
// colour, 37 the pattern's position layer (-1: this one), 38/39 ease.
int CEffectKomorebi::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  p.Put(r, 1, 20);
  Start(r, kNumber, r[29]);
  r[30] = std::clamp(p.Get(2, 0), 0, 15);
  r[31] = Colour(p.Get(3, 128));
  // Each default is a word set just before, so the order matters: giving only parameter 3 as 60
  // makes both end and start colour 60, 60, 60, with no fade.
  r[32] = Colour(p.Get(4, r[31]));
  r[33] = Colour(p.Get(5, r[32]));
  r[34] = Colour(p.Get(6, r[31]));
  r[35] = Colour(p.Get(7, r[32]));
  r[36] = Colour(p.Get(8, r[33]));
  r[37] = std::clamp(p.Get(9, -1), -1, 15);
  p.Store(r, 10, {0, 0});
  for (int k = 12; k <= 16; ++k) r[28 + k] = p.Get(k, 0);
  return 1;
}

int CEffectKomorebi::CheckRecord(EffectLayer& r, int) {
  r[30] = std::clamp(r[30], 0, 15);
  BoundWords(r, 31, 36, -255, 255);
  r[37] = std::clamp(r[37], -1, 15);
  return 1;
}

void CEffectKomorebi::Print(EffectLayer& r, int layer) { PrintRows(r, layer, 0, ScreenHeight); }

// PrintRows writes only rows top to bottom - 1 and leaves the record unchanged, so the screen can
// be printed in separate bands.
int CEffectKomorebi::PrintsByRows(EffectLayer&, int) { return 1; }

void CEffectKomorebi::PrintRows(EffectLayer& r, int layer, int top, int bottom) {
  if (layer < 0) layer = 0;
  // The inner max keeps the upper limit from falling below 0, which std::clamp does not allow.
  int32_t T = r[kLayerTotal], F = std::clamp(r[kLayerFrame], 0, std::max(T, 0));
  if (T < 1) {
    T = 1;
    F = 0;
  }
  int c[3];
  for (int k = 0; k < 3; ++k) c[k] = Colour(EffectEase(F, T, r[34 + k], r[31 + k], r[39], r[38]));
  const CPicture* a = control_->GetLayerPicture(layer);
  const int target = std::clamp(r[30], 0, 15);
  const CPicture* b = control_->GetLayerPicture(target);
  if (!Usable(a) || !Usable(b) || !ScreenPixels) return;
  const int at = r[37] == -1 ? layer : std::clamp(r[37], 0, 15);
  Placed pa, pb;
  if (!Place(a, control_->layers[at], &pa) || !Place(b, control_->layers[target], &pb)) return;
  const int x0 = std::max(pa.dx, pb.dx), y0 = std::max({pa.dy, pb.dy, top});
  const int x1 = std::min(pa.dx + pa.w, pb.dx + pb.w), y1 = std::min({pa.dy + pa.h, pb.dy + pb.h, bottom});
  if (x0 >= x1 || y0 >= y1) return;
  // Red, green, blue into bytes 2, 1, 0: added where positive, taken where
  // negative.
  int add[4] = {std::max(c[2], 0), std::max(c[1], 0), std::max(c[0], 0), 0};
  int sub[4] = {std::max(-c[2], 0), std::max(-c[1], 0), std::max(-c[0], 0), 0};
  const bool packed = BlitSimd() && CpuHasAvx2();
  for (int y = y0; y < y1; ++y) {
    const uint8_t* ma = a->mask + static_cast<size_t>(pa.sy + y - pa.dy) * a->width + (pa.sx + x0 - pa.dx);
    const uint8_t* mb = b->mask + static_cast<size_t>(pb.sy + y - pb.dy) * b->width + (pb.sx + x0 - pb.dx);
    uint32_t* px = ScreenPixels + static_cast<size_t>(y) * ScreenWidth + x0;
    // The packed row returns the column where this loop takes over, so both have to compute the
    // same result or a seam shows.
    for (int x = packed ? DappleRowAvx2(px, ma, mb, x1 - x0, add, sub) : 0; x < x1 - x0; ++x) {
      const int va = ma[x], vb = mb[x];
      if (va == 0 || vb == 0) continue;
      const bool full = va == 255 && vb == 255;
      // A mask value of 255 counts as whole, since (255 * 128) >> 8 would lose a level and give
      // 127. Two partial values multiply: 128 and 128 give 64, which turns an add of 128 into 32.
      const int scale = full ? 256 : va == 255 ? vb : vb == 255 ? va : (va * vb) >> 8;
      uint32_t v = px[x], out = 0;
      for (int k = 0; k < 4; ++k) {
        const int s = 8 * k;
        const int plus = full ? add[k] : (add[k] * scale) >> 8, minus = full ? sub[k] : (sub[k] * scale) >> 8;
        const int ch = std::max(std::min(static_cast<int>((v >> s) & 255) + plus, 255) - minus, 0);
        out |= static_cast<uint32_t>(ch) << s;
      }
      px[x] = out;
    }
  }
}
