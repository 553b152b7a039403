/*
 * Scrolls up to four tiled copies of the layer picture, each with its own offset and step.
 * SetParam derives the sheets from the words and leaves a flag in placing_; the first Calcu that
 * finds a picture draws the offsets, because that needs the picture's size. Calcu then varies the
 * steps, moves the offsets and wraps them to within one tile of the origin, which Print relies on
 * when it counts the tiles to draw.
 */
#include "effects/particles/effect_rain2.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/particles/particle_util.h"

namespace {

constexpr int64_t kSheetLimit = int64_t{1} << 40;

int Sheets(const EffectLayer& r) { return std::clamp(r[32], 1, CEffectRain2::kSheets); }

// v + j held to lo..hi, the lower bound first.
int64_t Wander(int64_t v, int64_t lo, int64_t hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

int CEffectRain2::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 8);
  p.Store(r, 1, {20, 5, 30, 2, 3, 0, 50, 100});
  Start(r, kNumber, r[29]);
  // This must come before the sheets are built: it holds word 32 to 1..4, the bound of the loop
  // that fills the table.
  CheckRecord(r, layer);
  Sheet* s = sheets_[layer & 31];
  s[0] = {0, 0, int64_t{r[30]} * 100, int64_t{r[31]} * 100, int64_t{r[33]} * 100, int64_t{r[34]} * 100};
  for (int k = 1; k < r[32]; ++k) {
    // With a share of 50 percent, a first step down of 3000 becomes 1500, then 750. The clamp
    // stops shares above 100 percent from growing without limit from sheet to sheet.
    auto share = [&](int64_t v) { return std::clamp(v * r[35] / 100, -kSheetLimit, kSheetLimit); };
    s[k] = {0, 0, share(s[k - 1].stepX), share(s[k - 1].stepY), share(s[k - 1].varX), share(s[k - 1].varY)};
  }
  placing_[layer & 31] = true;
  return 1;
}

int CEffectRain2::CheckRecord(EffectLayer& r, int) {
  BoundWords(r, 30, 36);
  r[32] = std::clamp(r[32], 1, kSheets);
  r[36] = std::max(r[36], 1);
  return 1;
}

void CEffectRain2::Calcu(EffectLayer& r, int layer) {
  const CPicture* pic = SheetOfLayer(control_, layer, layer);
  if (!pic) return;
  const int64_t w = pic->width, h = pic->height;
  Sheet* s = sheets_[layer & 31];
  const int n = Sheets(r);
  if (placing_[layer & 31]) {
    for (int k = 0; k < n; ++k) {
      s[k].x = RandMod(w);
      s[k].y = RandMod(h);
    }
    placing_[layer & 31] = false;
  }
  const int64_t every = std::max(r[36], 1);
  for (int k = 0; k < n; ++k) {
    if (s[k].varX <= 0) continue;
    // Each sheet draws for itself, and separately for each direction, so on average a step changes
    // once in word 36 frames.
    if (RandMod(every) != 0) continue;
    int64_t j = RandMod(s[k].varX);
    if (RandMod(100) < 50) j = -j;
    // For the first sheet, speed 5 and variation 3 keep the step within 200..800, that is 2 to 8
    // pixels a frame.
    s[k].stepX = Wander(s[k].stepX + j, (int64_t{r[30]} - r[33]) * 100, (int64_t{r[30]} + r[33]) * 100);
  }
  for (int k = 0; k < n; ++k) {
    if (s[k].varY <= 0) continue;
    if (RandMod(every) != 0) continue;
    int64_t j = RandMod(s[k].varY);
    if (RandMod(100) < 50) j = -j;
    // The rain never stops or rises.
    s[k].stepY = std::max<int64_t>(
        Wander(s[k].stepY + j, (int64_t{r[31]} - r[34]) * 100, (int64_t{r[31]} + r[34]) * 100), 100);
  }
  const int64_t ww = std::min<int64_t>(w, ScreenWidth), hh = std::min<int64_t>(h, ScreenHeight);
  for (int k = 0; k < n; ++k) {
    int64_t x = s[k].x + s[k].stepX;
    // In C++ the remainder keeps the sign of x, so ten widths are added first to make it positive:
    // for a width of 800, -80100 becomes 719900 and then 79900.
    if (x <= -100 * ww) x += 1000 * ww;
    if (x >= 100 * ww) x %= 100 * ww;
    int64_t y = s[k].y + s[k].stepY;
    if (y < -100 * hh) y += 1000 * hh;
    if (y >= 100 * hh) y %= 100 * hh;
    // Steps far beyond the picture would leave the offsets out of reach of
    // the tiling; one more wrap brings them back.
    s[k].x = Wrap(x + 100 * ww, 200 * ww) - 100 * ww;
    s[k].y = Wrap(y + 100 * hh, 200 * hh) - 100 * hh;
  }
}

void CEffectRain2::Print(EffectLayer& r, int layer) {
  CPicture* pic = SheetOfLayer(control_, layer, layer);
  if (!pic) return;
  const int w = pic->width, h = pic->height;
  const Sheet* s = sheets_[layer & 31];
  // Going down through the indices draws sheet 0 last, over the others.
  for (int k = Sheets(r) - 1; k >= 0; --k) {
    const int x = static_cast<int>(s[k].x / 100), y = static_cast<int>(s[k].y / 100);
    // One extra column on the left is enough because x stays below one picture width. With w 300,
    // x 100 and a screen of 800, c1 is 699 / 300 = 2, and columns -1..2 cover -200 to 1000.
    const int c0 = x > 0 ? -1 : 0, c1 = x + w < ScreenWidth ? (ScreenWidth - x - 1) / w : 0;
    const int r0 = y > 0 ? -1 : 0, r1 = y + h < ScreenHeight ? (ScreenHeight - y - 1) / h : 0;
    for (int row = r0; row <= r1; ++row)
      for (int col = c0; col <= c1; ++col) pic->Blt(x + col * w, y + row * h, 0, 0, w, h, 1);
  }
}

void CEffectRain2::ReSetParam(EffectLayer& r, int layer) {
  RestartFromWords(*this, r, 8, layer);
}
