/*
 * Turns the eased frame into a count of finished cells and a percentage for the cell in progress.
 * Print copies the finished cells as at most two blocks, the whole lines and the begun line, then
 * draws the current cell in the style of word 33. Print stores no progress of its own, so each
 * picture follows from the record alone.
 */
#include "effects/motion/effect_sentence.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "effects/effect_control.h"
#include "effects/effect_ease.h"
#include "effects/motion/motion_draw.h"

// Words: 29 frames, 30/31 cell width and height, 32 layout (0 rows from the
// top, else columns from the right), 33 appearance of the current cell, 34
// steps per cell, 35/36 easing mode and period, 37-44 kept.
int CEffectSentence::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  p.Store(r, 1, {20, 32, 32, 0, 0});
  Start(r, kNumber, r[29]);
  r[34] = std::max(p.Get(6, 1), 1);
  p.Store(r, 7, {0, 0});
  for (int k = 9; k <= 16; ++k) r[28 + k] = p.Get(k, 0);
  return 1;
}

void CEffectSentence::Print(EffectLayer& r, int layer) {
  CPicture* pic = LayerPicture32(control_, layer);
  const int32_t cw = r[30], ch = r[31];
  if (!pic || cw < 1 || ch < 1) return;
  const int32_t nc = pic->width / cw, nr = pic->height / ch;
  if (nc <= 0 || nr <= 0) return;
  const int32_t s = std::max(r[34], 1);
  // With 4 by 3 cells and s = 5 there are 60 steps; k = 33 then gives filled = 6 and q = 60, so in
  // rows m = 1 and t = 2.
  const int32_t steps = HoldToInt(int64_t{nc} * nr * s);
  const int32_t k = EffectEase(r[kLayerFrame], r[kLayerTotal], 0, steps, r[36], r[35]);
  const int32_t filled = k / s;
  const int32_t q = static_cast<int32_t>(int64_t{k % s} * 100 / s);
  const bool rows = r[32] == 0;
  const int32_t perLine = rows ? nc : nr;
  const int32_t m = filled / perLine, t = filled % perLine;
  const int x = LayerX(r), y = LayerY(r);

  if (filled >= 1) {
    if (rows) {
      if (m >= 1) pic->Blt(x, y, 0, 0, cw * nc, ch * m, 1);
      if (t > 0) pic->Blt(x, y + ch * m, 0, ch * m, cw * t, ch, 1);
    } else {
      if (m >= 1) pic->Blt(x + cw * (nc - m), y, cw * (nc - m), 0, cw * m, ch * nr, 1);
      if (t > 0) pic->Blt(x + cw * (nc - m - 1), y, cw * (nc - m - 1), 0, cw, ch * t, 1);
    }
  }
  // Stops between cells and after the last one, where filled equals nc * nr and the current cell
  // would lie outside the grid. With one step per cell q is always 0, so word 33 has no effect.
  if (q <= 0) return;

  const int u = rows ? cw * t : cw * (nc - m - 1);
  const int v = rows ? ch * m : ch * t;
  const int px = x + u, py = y + v;
  const int w = cw * q / 100, h = ch * q / 100;
  // Styles 5 and 6 shrink the cell onto its place: q = 60 draws it at 140 percent, centred on the
  // cell.
  const int big = 200 - q;
  const int bw = cw * big / 100, bh = ch * big / 100;
  switch (r[33]) {
    case 0:
      pic->Blt(px, py, u, v, cw, ch, 1);
      break;
    case 1:
      pic->TransLucentBlt3(px, py, u, v, cw, ch, q);
      break;
    case 2:
      if (w > 0 && h > 0) pic->StretchBlt(px + (cw - w) / 2, py + (ch - h) / 2, w, h, u, v, cw, ch, 100, 1);
      break;
    case 3:
      if (w > 0 && h > 0) pic->Blt(px + (cw - w) / 2, py + (ch - h) / 2, u + (cw - w) / 2, v + (ch - h) / 2, w, h, 1);
      break;
    case 4:
      if (rows)
        pic->Blt(px, py, u, v, w, ch, 1);
      else
        pic->Blt(px, py, u, v, cw, h, 1);
      break;
    case 5:
    case 6:
      pic->StretchBlt(px + (cw - bw) / 2, py + (ch - bh) / 2, bw, bh, u, v, cw, ch, r[33] == 5 ? 100 : q, 1);
      break;
    default:
      break;
  }
}
