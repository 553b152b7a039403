/*
 * Turns two pictures and their offsets into what a wipe pattern needs to draw a frame: clamped
 * positions, strides and pointers to the pixels shown at the screen's top-left. A pattern's Wipe
 * calls Prepare first and stops when it returns 0. PlayedFrame may then exchange the two sides,
 * and the row and blit helpers read whatever is stored at that moment. The base Wipe draws
 * nothing.
 */
#include "effects/wipes/effect_simple_wipe_common.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"

bool WipePictureCovers(const CPicture* p) {
  return p && p->loaded && p->PixelsUsable() && p->width >= ScreenWidth && p->height >= ScreenHeight;
}

void ClampWipeOffset(const CPicture* p, int* x, int* y) {
  // In 64 bits: an offset from a layer record may lie anywhere.
  *x = static_cast<int>(std::clamp<int64_t>(*x, 0, std::max(p->width - ScreenWidth, 0)));
  *y = static_cast<int>(std::clamp<int64_t>(*y, 0, std::max(p->height - ScreenHeight, 0)));
}

void CEffectSimpleWipeCommon::Release() {}

void CEffectSimpleWipeCommon::Wipe(CPicture*, CPicture*, int, int, const int*, const int*) {}

int CEffectSimpleWipeCommon::Prepare(CPicture* from, CPicture* to, int frame, int total, const int* fromOffset,
                                     const int* toOffset) {
  fromX_ = fromOffset ? fromOffset[0] : 0;
  fromY_ = fromOffset ? fromOffset[1] : 0;
  toX_ = toOffset ? toOffset[0] : 0;
  toY_ = toOffset ? toOffset[1] : 0;
  total_ = std::max(total, 1);
  frame_ = std::clamp(frame, 0, total_);
  from_ = from;
  to_ = to;
  // The early returns leave the strides and row pointers as an earlier call set them, so FromRow
  // and ToRow must not be used after a 0.
  if (!from || !to || !ScreenPixels) return 0;
  if (!paletteAllowed_ && (from->is8Bit || to->is8Bit)) return 0;
  fromW_ = from->width;
  fromH_ = from->height;
  toW_ = to->width;
  toH_ = to->height;
  if (!WipePictureCovers(from) || !WipePictureCovers(to)) return 0;
  ClampWipeOffset(from, &fromX_, &fromY_);
  ClampWipeOffset(to, &toX_, &toY_);
  const int fromBytes = from->is8Bit ? 1 : 4, toBytes = to->is8Bit ? 1 : 4;
  fromStride_ = fromW_ * fromBytes;
  toStride_ = toW_ * toBytes;
  fromRowPtr_ = reinterpret_cast<uint8_t*>(from->pixels) +
                (static_cast<size_t>(fromY_) * fromW_ + fromX_) * fromBytes;
  toRowPtr_ = reinterpret_cast<uint8_t*>(to->pixels) + (static_cast<size_t>(toY_) * toW_ + toX_) * toBytes;
  return 1;
}

void CEffectSimpleWipeCommon::SwapPictures() {
  std::swap(from_, to_);
  std::swap(fromX_, toX_);
  std::swap(fromY_, toY_);
  std::swap(fromW_, toW_);
  std::swap(fromH_, toH_);
  std::swap(fromStride_, toStride_);
  std::swap(fromRowPtr_, toRowPtr_);
}

// Call it once per Prepare: a second reversed call would swap the pictures back. Reversed, frame
// 2500 of 10000 plays as 7500 with the sides exchanged, so the pattern runs backwards yet still
// begins on the source.
int CEffectSimpleWipeCommon::PlayedFrame(int reverse) {
  if (reverse != 1) return frame_;
  SwapPictures();
  return std::max(total_ - frame_, 0);
}

const uint32_t* CEffectSimpleWipeCommon::FromRow(int y) const {
  return reinterpret_cast<const uint32_t*>(fromRowPtr_ + static_cast<size_t>(y) * fromStride_);
}

const uint32_t* CEffectSimpleWipeCommon::ToRow(int y) const {
  return reinterpret_cast<const uint32_t*>(toRowPtr_ + static_cast<size_t>(y) * toStride_);
}

uint32_t* CEffectSimpleWipeCommon::ScreenRow(int y) { return ScreenPixels + static_cast<size_t>(y) * ScreenWidth; }

// Blt takes picture coordinates, so the offset is added here; the row pointers already contain it.
void CEffectSimpleWipeCommon::BlitFrom(int dx, int dy, int sx, int sy, int w, int h) {
  if (w > 0 && h > 0) from_->Blt(dx, dy, fromX_ + sx, fromY_ + sy, w, h, 0);
}

void CEffectSimpleWipeCommon::BlitTo(int dx, int dy, int sx, int sy, int w, int h) {
  if (w > 0 && h > 0) to_->Blt(dx, dy, toX_ + sx, toY_ + sy, w, h, 0);
}
