/*
 * Copies screen rectangles into one picture per slot and blits them back later. GetBuffer has to
 * reserve a slot before SaveBack can fill it, and RestoreBack uses up the saved flag, so a second
 * restore without a new save does nothing. The allocated size tells when a picture can be reused,
 * while the used size is what gets copied.
 */
#include "parts/floating_layer_back.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <cstring>
#include <new>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"

namespace {

CPicture* NewSlotPicture(int w, int h) {
  if (w < 1 || h < 1) return nullptr;
  CPicture* p = new (std::nothrow) CPicture;
  if (!p) return nullptr;
  p->Init();
  if (!p->Resize(w, h)) {
    delete p;
    return nullptr;
  }
  p->loaded = 1;
  p->hasMask = 0;
  p->maskValid = 0;
  return p;
}

}  // namespace

CFloatingLayerBack::~CFloatingLayerBack() {
  for (CPicture*& p : pictures_) {
    delete p;
    p = nullptr;
  }
}

int CFloatingLayerBack::GetBuffer(int slot, int w, int h) {
  if (!Valid(slot)) return 0;
  // A slot allocated at 100 x 50 serves a request for 80 x 40 as it is. A request for 120 x 40
  // replaces it by a picture of exactly that size, so the height shrinks to 40.
  if (!pictures_[slot] || w > allocated_[slot][0] || h > allocated_[slot][1]) {
    delete pictures_[slot];
    pictures_[slot] = NewSlotPicture(w, h);
    allocated_[slot][0] = pictures_[slot] ? w : 0;
    allocated_[slot][1] = pictures_[slot] ? h : 0;
    if (!pictures_[slot]) {
      used_[slot][0] = used_[slot][1] = 0;
      saved_[slot] = 0;
      return 0;
    }
  }
  used_[slot][0] = w;
  used_[slot][1] = h;
  saved_[slot] = 0;
  return 1;
}

int CFloatingLayerBack::SaveBack(int slot, int x, int y) {
  if (!Valid(slot) || !pictures_[slot] || !ScreenPixels) return 0;
  const int w = used_[slot][0], h = used_[slot][1];
  CPicture* p = pictures_[slot];
  if (w < 1 || h < 1 || w > p->width || h > p->height) return 0;
  // Screen pixel (x + i, y + j) goes to picture pixel (i, j), so that the
  // area goes back to the same place even when part of it lies off screen.
  const int64_t i0 = std::max<int64_t>(0, -int64_t{x}), i1 = std::min<int64_t>(w, int64_t{ScreenWidth} - x);
  const int64_t j0 = std::max<int64_t>(0, -int64_t{y}), j1 = std::min<int64_t>(h, int64_t{ScreenHeight} - y);
  // An area wholly off screen gives i0 >= i1. Without that test the negative width would turn into
  // a huge byte count.
  for (int64_t j = j0; j < j1 && i0 < i1; ++j)
    std::memcpy(p->pixels + static_cast<size_t>(j) * p->width + i0,
                ScreenPixels + static_cast<size_t>(y + j) * ScreenWidth + static_cast<size_t>(x + i0),
                static_cast<size_t>(i1 - i0) * 4);
  saved_[slot] = 1;
  position_[slot][0] = x;
  position_[slot][1] = y;
  return 1;
}

int CFloatingLayerBack::RestoreBack(int slot) {
  if (!Valid(slot) || !pictures_[slot] || !saved_[slot]) return 0;
  const int w = used_[slot][0], h = used_[slot][1];
  if (w < 1 || h < 1) return 0;
  pictures_[slot]->Blt(position_[slot][0], position_[slot][1], 0, 0, w, h, 0);
  AddDirtyRect(position_[slot][0], position_[slot][1], w, h);
  saved_[slot] = 0;
  return 1;
}

void CFloatingLayerBack::RestoreAll() {
  for (int slot = 0; slot < kSlots; ++slot) RestoreBack(slot);
}

void CFloatingLayerBack::ClearAllSaved() { std::fill(std::begin(saved_), std::end(saved_), 0); }

int CFloatingLayerBack::ClearSaved(int slot) {
  if (!Valid(slot)) return 0;
  saved_[slot] = 0;
  return 1;
}

// Sets the flag and the point without copying pixels, so a later restore blits what the slot's
// picture already holds.
int CFloatingLayerBack::SetSaved(int slot, int x, int y) {
  if (!Valid(slot)) return 0;
  saved_[slot] = 1;
  position_[slot][0] = x;
  position_[slot][1] = y;
  return 1;
}
