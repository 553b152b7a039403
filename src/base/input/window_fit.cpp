/*
 * Computes where a source picture lands in a target area and maps target points back.
 * CalcAspectFit fills the record that MapWindowToGame later reads.
 */
#include "base/input/window_fit.h"

#include <cstdint>
#include <cstring>

namespace {

// The fitted size; orEqual also fits when a side is already equal, which
// gives the same size. A source without area is never scaled.
void FitSize(WindowFit* r, bool orEqual) {
  r->fitWidth = r->gameWidth;
  r->fitHeight = r->gameHeight;
  const int64_t sw = r->gameWidth, sh = r->gameHeight, tw = r->realWidth, th = r->realHeight;
  if (!r->fit || sw <= 0 || sh <= 0) return;
  const bool smaller = orEqual ? (sw <= tw && sh <= th) : (sw < tw && sh < th);
  if (!smaller) return;
  // Cross-multiplied aspect comparison: 800 x 600 in 1920 x 1080 gives 864000 < 1152000, so the
  // height limits and the size becomes 1440 x 1080.
  if (sw * th < tw * sh) {
    r->fitWidth = static_cast<int>(sw * th / sh);
    r->fitHeight = static_cast<int>(th);
  } else {
    r->fitWidth = static_cast<int>(tw);
    r->fitHeight = static_cast<int>(tw * sh / sw);
  }
}

}  // namespace

void CalcAspectFit(WindowFit* r) {
  r->offsetX = (r->realWidth - r->gameWidth) / 2;
  r->offsetY = (r->realHeight - r->gameHeight) / 2;
  // The fitted offsets below need this size first; a source larger than the target gives negative
  // offsets.
  FitSize(r, false);
  r->fitOffsetX = (r->realWidth - r->fitWidth) / 2;
  r->fitOffsetY = (r->realHeight - r->fitHeight) / 2;
}

void GetAspectFitSize(WindowFit* r) { FitSize(r, true); }

void ClearNameSlot(char* table, int index) {
  if (table && index >= 0) std::memset(table + static_cast<size_t>(index) * 128, 0, 128);
}

// Points in the border are not clamped: with that fit and fitOffsetX 240, x = 960 maps to 400 and
// x = 0 to -133.
void MapWindowToGame(const WindowFit* r, int* x, int* y) {
  if (!r || r->fitWidth <= 0 || r->fitHeight <= 0 || r->gameWidth <= 0 || r->gameHeight <= 0) return;
  *x = static_cast<int>((static_cast<int64_t>(*x) - r->fitOffsetX) * r->gameWidth / r->fitWidth);
  *y = static_cast<int>((static_cast<int64_t>(*y) - r->fitOffsetY) * r->gameHeight / r->fitHeight);
}
