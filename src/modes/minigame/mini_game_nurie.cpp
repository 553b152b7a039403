/*
 * Blends a soft round brush from picture A or B into a canvas held in screenPicture, a little more
 * with each pass. Calcu prepares the canvas on its first call after Init, then makes at most one
 * stroke per call. Stroke records the rectangle it touched, and Print copies that rectangle to the
 * screen unless a full redraw is pending.
 */
#include "modes/minigame/mini_game_nurie.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/game_random.h"

CMiniGameNurie::CMiniGameNurie(CAllMiniGame* owner, int paramCount, const MiniGameParam* params)
    : CMiniGameBase(owner, paramCount, params), brush(new (std::nothrow) uint8_t[kBrush * kBrush]) {
  if (!brush) return;
  // Weights 50 to 54 at the centre, one less per unit of 1.5 times the
  // distance, and none from 48 units on.
  for (int a = -32; a < 32; ++a) {
    for (int b = -32; b < 32; ++b) {
      // At distance 20, c is 30 and the weight 20 to 24; at distance 31, c is 46 and the weight 4
      // to 8. The cut at 48 also keeps the difference from going below zero and wrapping in a
      // byte.
      const int c = static_cast<int>(std::sqrt(static_cast<double>(a * a + b * b)) * 1.5);
      brush[(a + 32) * kBrush + b + 32] = c < 48 ? static_cast<uint8_t>(GameRand() % 5 - c + 50) : 0;
    }
  }
}

CMiniGameNurie::~CMiniGameNurie() { End(); }

void CMiniGameNurie::End() {
  delete[] brush;
  brush = nullptr;
}

int CMiniGameNurie::Init() {
  started = 0;
  stroke = 0;
  lastX = lastY = -1;
  SetFullRedraw();
  return -1;
}

bool CMiniGameNurie::Stroke(CPicture* source, int x, int y) {
  const int W = ScreenWidth, H = ScreenHeight;
  int x0 = x - kBrush / 2, y0 = y - kBrush / 2;
  int x1 = x + kBrush / 2, y1 = y + kBrush / 2;
  if (x0 >= W || y0 >= H || x1 <= 0 || y1 <= 0) return false;
  // The brush columns and rows cut off at the left and top. With x = 10, x0 is -22, so painting
  // starts at screen column 0 with brush column 22.
  const int bx = x0 < 0 ? -x0 : 0, by = y0 < 0 ? -y0 : 0;
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, W);
  y1 = std::min(y1, H);
  if (x1 <= x0 || y1 <= y0) return false;
  strokeX = x0, strokeY = y0, strokeW = x1 - x0, strokeH = y1 - y0;
  // The rectangle is recorded before the pictures are checked, so true means that the brush meets
  // the screen, not that pixels changed.
  stroke = 1;
  CPicture* canvas = screenPicture;
  if (!brush || !canvas || !canvas->PixelsUsable() || canvas->is8Bit || !source || !source->PixelsUsable() ||
      source->is8Bit)
    return true;
  // Only where both the canvas and the source have the pixel: elsewhere the
  // canvas stays as it is.
  const int cx1 = std::min({x1, canvas->width, source->width});
  const int cy1 = std::min({y1, canvas->height, source->height});
  for (int py = y0; py < cy1; ++py) {
    const uint8_t* w = brush + (py - y0 + by) * kBrush + bx;
    uint8_t* d = reinterpret_cast<uint8_t*>(canvas->pixels + static_cast<int64_t>(py) * canvas->width);
    const uint8_t* s = reinterpret_cast<const uint8_t*>(source->pixels + static_cast<int64_t>(py) * source->width);
    for (int px = x0; px < cx1; ++px) {
      const int k = w[px - x0];
      if (k == 0) continue;
      // The two weights add up to 256, so the result fits a byte: source 200 over 100 with k = 50
      // gives 30600 / 256 = 119.
      for (int ch = 0; ch < 4; ++ch)
        d[4 * px + ch] = static_cast<uint8_t>((s[4 * px + ch] * k + d[4 * px + ch] * (256 - k)) / 256);
    }
  }
  return true;
}

int CMiniGameNurie::Calcu() {
  if (!started) {
    if (pictureB) pictureB->Put(0, 0, 0);
    if (screenPicture) screenPicture->GetScreen();
    started = 1;
  }
  stroke = 0;
  const int x = MouseX(), y = MouseY();
  const bool moved = x != lastX || y != lastY;
  // A held button paints again just when the mouse has moved, so resting it in one spot does not
  // build up colour.
  const bool withA = Click(0) || (Held(0) && moved);
  const bool withB = Click(1) || (Held(1) && moved);
  lastX = x;
  lastY = y;
  if (withB) {
    Stroke(pictureB, x, y);
  } else if (withA) {
    Stroke(pictureA, x, y);
  }
  return -1;
}

int CMiniGameNurie::Print() {
  if (!screenPicture) return -1;
  if (RedrawPending()) {
    screenPicture->Put(0, 0, 0);
  } else if (strokeW > 0 && strokeH > 0) {
    screenPicture->Blt(strokeX, strokeY, strokeX, strokeY, strokeW, strokeH, 0);
    AddDirtyRect(strokeX, strokeY, strokeW, strokeH);
  }
  return -1;
}
