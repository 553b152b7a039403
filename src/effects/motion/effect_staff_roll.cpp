/*
 * Draws a vertical stack of pictures whose opacity depends on the screen row and not on the
 * picture. SetParam puts the profile into the record in ascending row order, and BuildTable turns
 * it into one value per row. Print rebuilds that table from the record it draws, then PrintPicture
 * places each picture and DrawRows blends it. Pictures after the first are loaded into the layer
 * slots that follow this one.
 */
#include "effects/motion/effect_staff_roll.h"

#include <algorithm>
#include <cstdio>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/effect_picture.h"
#include "effects/motion/blend_rows.h"
#include "effects/motion/motion_draw.h"

namespace {

// The stack stops at the screen's bottom anyway; a count from a script or a
// save beyond this is cut so a frame's loop stays short.
constexpr int32_t kMostPictures = 4096;

}  // namespace

CEffectStaffRoll::CEffectStaffRoll(CEffectControl* control)
    : CCommonEffect(control, kDrawsLayer), rowAlpha_(static_cast<size_t>(std::max(ScreenHeight, 1)), 0) {}

// Words: 29 frames, 30 drawing kind (2 = through the mask), 31-36 the
// opacity percents at the top edge, y1..y4 and the bottom edge, 37-40 the
// rows y1..y4, 41 the number of pictures, 42 the spare layer pictures used
// for pictures 2 to n, 43/44 kept.
int CEffectStaffRoll::SetParam(EffectLayer& r, int count, const int32_t* params, int) {
  const EffectParams p(count, params, 16);
  p.Store(r, 1, {20, 1});
  Start(r, kNumber, r[29]);
  const int32_t percents[6] = {0, 50, 100, 100, 50, 0};
  for (int k = 0; k < 6; ++k) r[31 + k] = p.Get(3 + k, percents[k]);
  const int32_t y1 = std::max(p.Get(9, 100), 0);
  // Each row is raised to at least the one before, so the ramps never run backwards: 200 followed
  // by 150 becomes 200 and 200, an empty ramp.
  const int32_t y2 = std::max(p.Get(10, 200), y1);
  const int32_t y3 = std::max(p.Get(11, 280), y2);
  const int32_t y4 = std::max(p.Get(12, 380), y3);
  r[37] = std::min(y1, ScreenHeight);
  r[38] = std::min(y2, ScreenHeight);
  r[39] = std::min(y3, ScreenHeight);
  r[40] = std::min(y4, ScreenHeight);
  const int32_t n = std::max(p.Get(13, 1), 1);
  int32_t d = p.Get(14, 0);
  // Two pictures need one spare slot; more than two get at least two, which are then used in turn.
  if (n == 2) d = 1;
  if (n > 2) d = std::max(d, 2);
  r[41] = n;
  r[42] = d;
  p.Store(r, 15, {0, 0});
  BuildTable(r);
  return 1;
}

// Parameter k lives in word 28 + k, so the 16 words from 29 serve as the parameter list.
void CEffectStaffRoll::ReSetParam(EffectLayer& r, int layer) { SetParam(r, 16, &r[29], layer); }

int CEffectStaffRoll::CheckRecord(EffectLayer& r, int) {
  r[41] = std::clamp(r[41], 1, kMostPictures);
  // The spare count serves as a modulus, so it has to be at least 1 once there is a second
  // picture.
  if (r[41] > 1) r[42] = std::max(r[42], 1);
  return 1;
}

int32_t CEffectStaffRoll::RowAlpha(int row) const {
  return row >= 0 && row < static_cast<int>(rowAlpha_.size()) ? rowAlpha_[row] : 0;
}

void CEffectStaffRoll::SetAlphaRamp(int first, int end, int fromPercent, int toPercent) {
  const int64_t span = int64_t{end} - first;
  if (span <= 0) return;
  const int rows = static_cast<int>(rowAlpha_.size());
  for (int r = std::max(first, 0); r < end && r < rows; ++r) {
    const int64_t k = r - first;
    // From 0 to 50 percent over rows 0 to 100, row 50 gets 25 percent, which is 64 of 256. The end
    // row itself is left to the next ramp.
    const int64_t percent = fromPercent + (int64_t{toPercent} - fromPercent) * k / span;
    rowAlpha_[r] = static_cast<int32_t>(std::clamp<int64_t>(percent * 256 / 100, 0, 256));
  }
}

void CEffectStaffRoll::BuildTable(const EffectLayer& r) {
  // Rows that no ramp reaches stay at 0, and DrawRows skips them.
  std::fill(rowAlpha_.begin(), rowAlpha_.end(), 0);
  const int32_t rows[6] = {0, r[37], r[38], r[39], r[40], ScreenHeight};
  for (int k = 0; k < 5; ++k) SetAlphaRamp(rows[k], rows[k + 1], r[31 + k], r[32 + k]);
}

void CEffectStaffRoll::Print(EffectLayer& r, int layer) {
  BuildTable(r);
  if (r[kLayerPicture] == -1 || !LayerPicture32(control_, layer)) return;
  const int32_t n = std::clamp(r[41], 1, kMostPictures);
  for (int i = 1; i <= n; ++i) PrintPicture(r, layer, i);
}

void CEffectStaffRoll::PrintPicture(EffectLayer& r, int layer, int index) {
  CPicture* first = control_->GetLayerPicture(layer);
  CPicture* pic = first;
  if (index >= 2) {
    const int32_t spare = std::max(r[42], 1);
    // Slots are reused in turn: from layer 3 with two spares, pictures 2, 3, 4 and 5 go to slots
    // 4, 5, 4 and 5. That is why LoadDWQ is called before each draw.
    const int slot = layer + 1 + (index - 2) % spare;
    if (slot > 16) return;
    pic = control_->GetLayerPicture(slot);
    char name[CPicture::kNameSize + 16];
    std::snprintf(name, sizeof name, "%s_%d", first->name, index);
    if (!pic->LoadDWQ(name, 0) || !PictureHasPixels32(pic)) return;
  }
  // The spacing is the first picture's height, whatever the height of the others.
  const int64_t y = int64_t{LayerY(r)} + int64_t{index - 1} * first->height;
  if (y >= ScreenHeight) return;
  DrawRows(*pic, LayerX(r), HoldToInt(y), r[30] == 2);
}

void CEffectStaffRoll::DrawRows(const CPicture& pic, int x, int y, bool throughMask) {
  if (throughMask && !pic.MaskUsable()) return;
  int dx = x, dy = y, sx = 0, sy = 0, w = pic.width, h = pic.height;
  if (!ClipToScreen(dx, dy, w, h)) return;
  sx = dx - x;
  sy = dy - y;
  w = std::min(w, pic.width - sx);
  h = std::min(h, pic.height - sy);
  const uint32_t key = pic.Key();
  for (int j = 0; j < h; ++j) {
    const uint32_t a = static_cast<uint32_t>(rowAlpha_[dy + j]);
    if (a == 0) continue;
    const size_t srcRow = static_cast<size_t>(sy + j) * pic.width + sx;
    const uint32_t* src = pic.pixels + srcRow;
    uint32_t* dst = ScreenPixels + static_cast<size_t>(dy + j) * ScreenWidth + dx;
    if (throughMask)
      MaskedFadeRow(dst, src, pic.mask + srcRow, w, a);
    else
      KeyedFadeRow(dst, src, w, key, a);
  }
}
