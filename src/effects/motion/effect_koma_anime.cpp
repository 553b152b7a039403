/*
 * Draws one cell of the layer picture per frame, with cell, position and opacity all derived from
 * the frame number. SetParam stores the words, and Calcu wraps the frame when a repeat length is
 * set. Print then works out the place and the cell, picks the blit for the draw mode and consults
 * CheckChange about the dirty rectangle.
 */
#include "effects/motion/effect_koma_anime.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_picture.h"
#include "effects/motion/motion_draw.h"

// Words: 29 frames, 30/31 cell size, 32 frames per cell, 33/34 position at
// the end, 35/36 at the start, 37 draw mode (0 opaque, 2 translucent, else
// masked), 38 cells (0 = no wrap), 39/40 opacity at the end and start, 41
// compared with 100 by CheckChange, 42 CheckChange's answer when nothing
// else changes, 43 repeat length, 44 kept.
int CEffectKomaAnime::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  p.Store(r, 1, {20, 64, 64, 1, 0, 0});
  // The end position must be stored first, since it is the default for the start; a call without a
  // start position therefore stands still.
  p.Store(r, 7, {r[33], r[34], 0, 0, 100, 100, 0, 0, 0, 0});
  Start(r, kNumber, r[29]);
  return 1;
}

int CEffectKomaAnime::CheckChange(EffectLayer& r, int) {
  if (r[33] != r[35] || r[34] != r[36] || r[37] != 0 || r[40] != 100 || r[41] != 100) return 1;
  return r[42] != 0 ? 1 : 0;
}

void CEffectKomaAnime::Calcu(EffectLayer& r, int) {
  if (r[43] > 0) r[kLayerFrame] %= r[43];
}

void CEffectKomaAnime::Print(EffectLayer& r, int layer) {
  const int32_t total = r[kLayerTotal];
  CPicture* pic = control_->GetLayerPicture(layer);
  if (r[kLayerFrame] >= total || r[kLayerPicture] == -1 || !PictureHolds(pic)) return;
  int64_t t = int64_t{total} - 1, f = r[kLayerFrame];
  // A total of 1 would make the divisor 0. With total 20, t is 19, so a move from 0 to 190 stands
  // at 50 on frame 5.
  if (t < 1) {
    t = 1;
    f = 0;
  } else {
    f = std::min(f, t - 1);
  }
  const int x = HoldToInt(r[35] + (int64_t{r[33]} - r[35]) * f / t);
  const int y = HoldToInt(r[36] + (int64_t{r[34]} - r[36]) * f / t);
  const int32_t cw = r[30], ch = r[31];
  if (cw < 1 || ch < 1) return;
  const int across = pic->width / cw, down = pic->height / ch;
  if (across < 1 || down < 1) return;
  int64_t c = f / std::max(r[32], 1);
  if (r[38] > 0) c %= r[38];
  // With four cells of 64 pixels across, cell 6 is column 2 of row 1, read from (128, 64).
  const int sx = static_cast<int>(c % across) * cw;
  const int sy = HoldToInt(c / across * ch);
  if (r[37] == 0) {
    pic->Blt(x, y, sx, sy, cw, ch, 0);
  } else if (r[37] == 2) {
    const int o = HoldToInt(r[40] + (int64_t{r[39]} - r[40]) * f / t);
    if (o == 100)
      pic->MaskBlt(x, y, sx, sy, cw, ch);
    else
      pic->TransLucentBlt(x, y, sx, sy, cw, ch, o);
  } else {
    pic->Blt(x, y, sx, sy, cw, ch, 1);
  }
  // Only an unchanging, opaque animation reports its rectangle here; when CheckChange answers 1,
  // none is added.
  if (CheckChange(r, layer) == 0) AddDirtyRect(x, y, cw, ch);
}
