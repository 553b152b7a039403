/*
 * Keeps a surface in the display's pixel format and hands it to the host display for stretching
 * into the window. A frame is written between Lock and Unlock and then shown with BltRect or
 * BltChanged, which both place the picture through Place and describe the surface through Surface.
 * The buffers are reference counted, so a display may go on holding a shown one while the next is
 * written. A null display pointer marks a presenter that does nothing, and the public calls test
 * for it.
 */
#include "base/graphics/direct_draw_screen.h"

#include <cstring>

#include "host/host_display.h"
#include "host/host_window.h"

// The caller gets an object even when no display can be used, so failure shows in a null display
// and not in the return value.
CDirectDrawScreen* CDirectDrawScreen::Create(CHostWindow* window, int width, int height, int outerR, int outerG,
                                             int outerB) {
  CDirectDrawScreen* s = new CDirectDrawScreen();
  s->width = width;
  s->height = height;
  s->window = window;
  s->outerFillR = outerR;
  s->outerFillG = outerG;
  s->outerFillB = outerB;
  s->display = window ? window->Display() : nullptr;
  if (!s->display || width <= 0 || height <= 0) {
    s->display = nullptr;
    return s;
  }
  const HostPixelFormat f = s->display->DesktopFormat();
  s->bitCount = f.bits;
  if (f.bits == 16) {
    s->is565 = f.greenMask == 0x7E0;
    s->is555 = !s->is565 && f.greenMask == 0x3E0;
  }
  if (f.bits == 24 && f.redMask == 0xFF) s->order24 = 0;
  if (f.bits == 32 && f.redMask == 0xFF) s->order32 = 0;
  if (s->bitCount != 16 && s->bitCount != 24 && s->bitCount != 32) {
    // No pixel format the converter writes: nothing is shown.
    s->display = nullptr;
    return s;
  }
  // Has to exist before FillBackSurface below, because Lock refuses a missing or empty buffer.
  s->back_ = std::make_shared<Buffer>(static_cast<size_t>(width) * height * s->BytesPerPixel(), 0);
  const HostRect desk = s->display->DesktopRect();
  s->clipLeft = desk.x;
  s->clipTop = desk.y;
  s->clipRight = desk.x + desk.w;
  s->clipBottom = desk.y + desk.h;
  s->FillBackSurface();
  s->GetWindowArea();
  return s;
}

// Drops only this object's references: a buffer that a display still holds through a frame lives
// until that frame lets go. Later calls find no display and do nothing.
void CDirectDrawScreen::Release() {
  display = nullptr;
  locked = 0;
  lockedBits = nullptr;
  back_.reset();
  spare_.reset();
}

// Answers 1 when the surface was refilled, which means that the picture drawn into it has been
// replaced by the outer fill colour.
int CDirectDrawScreen::RestoreLost() {
  if (!display || !display->TakeContentsLost()) return 0;
  FillBackSurface();
  return 1;
}

// An answer of 1 has two meanings: there is no display, or the contents were lost and the surface
// now holds only the fill colour.
int CDirectDrawScreen::CheckLost() {
  if (!display) return 1;
  return RestoreLost();
}

int CDirectDrawScreen::CheckLostIf(int flag) {
  if (!flag || !display) return 0;
  return CheckLost();
}

// The surface can move to another buffer here, so lockedBits has to be read again after every
// successful lock; a pointer kept from an earlier one may lead into the buffer being shown.
int CDirectDrawScreen::Lock(int discard) {
  if (!display || !back_ || back_->empty()) {
    locked = 0;
    return 0;
  }
  if (back_.use_count() > 1) {
    // The display still shows from this buffer: write the spare one, given
    // the surface's contents unless they are about to be rewritten.
    if (!spare_ || spare_.use_count() > 1) spare_ = std::make_shared<Buffer>(back_->size(), 0);
    if (!discard) std::memcpy(spare_->data(), back_->data(), back_->size());
    back_.swap(spare_);
  }
  lockedBits = back_->data();
  lockedPitch = width * BytesPerPixel();
  locked = 1;
  return 1;
}

// Ends the write and shows nothing; a second call in a row answers 0.
int CDirectDrawScreen::Unlock() {
  if (!locked) return 0;
  locked = 0;
  return 1;
}

// Clipping happens in desktop coordinates, but the resulting destination is given back in client
// coordinates by taking ox and oy off again. Sums are 64-bit so that large positions and sizes
// cannot overflow.
bool CDirectDrawScreen::Place(int dstX, int dstY, int dstWidth, int dstHeight, int srcX, int srcY, int srcWidth,
                              int srcHeight, HostRect* src, HostRect* dst) const {
  int64_t left = srcX, top = srcY, right = int64_t{srcX} + srcWidth, bottom = int64_t{srcY} + srcHeight;
  // Client to desktop coordinates in a window.
  int64_t ox = 0, oy = 0;
  if (!fullScreen) {
    ox = int64_t{windowLeft} + frameWidth;
    oy = int64_t{windowTop} + frameHeight + captionHeight;
  }
  int64_t dl = dstX + ox, dt = dstY + oy, dr = dl + dstWidth, db = dt + dstHeight;
  // Clip to the desktop; the source moves in proportion (products with the
  // unclipped sizes, divisions towards zero).
  if (dstWidth != 0) {
    // With clipLeft = 0, dl = -50, dstWidth = 200 and srcWidth = 400, the source's left edge moves
    // by 50 * 400 / 200 = 100, and the destination starts at 0 with 150 pixels left. The scale
    // stays 2 to 1.
    if (dl < clipLeft) left += (clipLeft - dl) * srcWidth / dstWidth, dl = clipLeft;
    if (dr > clipRight) right -= (dr - clipRight) * srcWidth / dstWidth, dr = clipRight;
  }
  if (dstHeight != 0) {
    if (dt < clipTop) top += (clipTop - dt) * srcHeight / dstHeight, dt = clipTop;
    if (db > clipBottom) bottom -= (db - clipBottom) * srcHeight / dstHeight, db = clipBottom;
  }
  // Zero and negative sizes end here too, as clipping only moves the edges inwards. The tests for
  // 0 above merely keep the divisions defined.
  if (left >= right || top >= bottom || dl >= dr || dt >= db) return false;
  *src = HostRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                  static_cast<int>(bottom - top)};
  *dst = HostRect{static_cast<int>(dl - ox), static_cast<int>(dt - oy), static_cast<int>(dr - dl),
                  static_cast<int>(db - dt)};
  return true;
}

// The copy of back_ in keep raises the use count, and that count is how Lock learns that the
// buffer is still being shown.
HostFrame CDirectDrawScreen::Surface() const {
  HostFrame frame;
  frame.pixels = back_->data();
  frame.keep = back_;
  frame.pitch = width * BytesPerPixel();
  frame.width = width;
  frame.height = height;
  if (bitCount == 16)
    frame.format = (is565 || !is555) ? kHostRgb565 : kHostRgb555;
  else if (bitCount == 24)
    frame.format = order24 ? kHostBgr888 : kHostRgb888;
  else
    frame.format = order32 ? kHostXrgb8888 : kHostXbgr8888;
  return frame;
}

int CDirectDrawScreen::BltRect(int dstX, int dstY, int dstWidth, int dstHeight, int srcX, int srcY, int srcWidth,
                               int srcHeight, int waitVBlank) {
  if (!display || !back_ || back_->empty()) return 0;
  // Comes before Surface is called, since a refill can swap in another buffer and a frame taken
  // earlier would show the old one.
  RestoreLost();
  HostRect src, dst;
  if (!Place(dstX, dstY, dstWidth, dstHeight, srcX, srcY, srcWidth, srcHeight, &src, &dst)) return 0;
  return display->Present(Surface(), src, dst, waitVBlank != 0) ? 1 : 0;
}

// The changed rectangles only hold against the picture shown last. After a refill the whole
// surface differs, so the partial path is left.
int CDirectDrawScreen::BltChanged(int dstX, int dstY, int dstWidth, int dstHeight, int srcX, int srcY, int srcWidth,
                                  int srcHeight, const HostRect* changed, int count, int waitVBlank) {
  if (!display || !back_ || back_->empty()) return 0;
  // A surface refilled after a loss is shown whole.
  if (RestoreLost()) return BltRect(dstX, dstY, dstWidth, dstHeight, srcX, srcY, srcWidth, srcHeight, waitVBlank);
  HostRect src, dst;
  if (!Place(dstX, dstY, dstWidth, dstHeight, srcX, srcY, srcWidth, srcHeight, &src, &dst)) return 0;
  return display->PresentChanged(Surface(), src, dst, changed, count, waitVBlank != 0) ? 1 : 0;
}

int CDirectDrawScreen::ChangeScreenMode() {
  if (!display) return 0;
  RestoreLost();
  return 1;
}

// Place adds this position to every windowed blit, so it must be read again after the window
// moves; otherwise the desktop clip works from the old place.
int CDirectDrawScreen::GetWindowArea() {
  frameWidth = 0;
  frameHeight = 0;
  captionHeight = 0;
  if (window) window->GetPosition(&windowLeft, &windowTop);
  return 1;
}

void CDirectDrawScreen::FillBackSurface() {
  if (!display) return;
  display->SetFillColor(outerFillR, outerFillG, outerFillB);
  // Discarding is allowed because the loops below rewrite every byte of every row, the pitch being
  // exactly the row's bytes.
  if (!Lock(1)) return;
  const int bpp = BytesPerPixel();
  const size_t row_bytes = static_cast<size_t>(width) * bpp;
  const uint32_t r = static_cast<uint32_t>(outerFillR) & 0xFF, g = static_cast<uint32_t>(outerFillG) & 0xFF,
                 b = static_cast<uint32_t>(outerFillB) & 0xFF;
  uint8_t px[4] = {0, 0, 0, 0};
  if (bitCount == 16) {
    uint32_t w = 0;
    // For r = 255, g = 128, b = 0 this is 0xF800 | 0x0400 | 0 = 0xFC00, stored low byte first as
    // 00 FC.
    if (is565) w = ((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (b >> 3);
    if (is555) w = ((r & 0xF8) << 7) | ((g & 0xF8) << 2) | (b >> 3);
    px[0] = static_cast<uint8_t>(w), px[1] = static_cast<uint8_t>(w >> 8);
  } else if ((bitCount == 24 && order24) || (bitCount == 32 && order32)) {
    px[0] = static_cast<uint8_t>(b), px[1] = static_cast<uint8_t>(g), px[2] = static_cast<uint8_t>(r);
  } else {
    // A display with red in the low byte gets the colour in its own order.
    px[0] = static_cast<uint8_t>(r), px[1] = static_cast<uint8_t>(g), px[2] = static_cast<uint8_t>(b);
  }
  for (int y = 0; y < height; ++y) {
    uint8_t* row = lockedBits + static_cast<size_t>(y) * lockedPitch;
    // Black is all zero bytes in each of the formats, so whole rows can be cleared at once.
    if (r == 0 && g == 0 && b == 0) {
      std::memset(row, 0, row_bytes);
    } else {
      for (int x = 0; x < width; ++x) std::memcpy(row + static_cast<size_t>(x) * bpp, px, bpp);
    }
  }
  Unlock();
}
