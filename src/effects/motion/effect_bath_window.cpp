/*
 * Mists a layer's picture and lets the mouse wipe it clear, by changing the picture's mask and not
 * its colours. The constructor builds random stamps once; each Calcu adds a few drop stamps to the
 * mask and, if the mouse has moved, subtracts a wipe stamp around it. Print draws the chosen
 * region through that mask. The mist lives only in the mask, so it builds up from frame to frame.
 */
#include "effects/motion/effect_bath_window.h"

#include <algorithm>
#include <cmath>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/effect_control.h"
#include "effects/game_random.h"
#include "effects/motion/motion_draw.h"

namespace {

int32_t BrushSize(int32_t s) {
  // Sizes 8 to 64 stay and 65 upwards become 128; applying it again changes nothing, so both
  // CheckRecord and Calcu may call it.
  if (s < 8) return 8;
  if (s > 64) return 128;  // not 64: large brushes take the whole stamp
  return s;
}

}  // namespace

CEffectBathWindow::CEffectBathWindow(CEffectControl* control)
    : CCommonEffect(control, kDrawsLayer), drops_(new uint8_t[4][kDrop][kDrop]), wipes_(new uint8_t[2][kWipe][kWipe]) {
  for (int v = 0; v < 4; ++v)
    for (int i = -16; i < 16; ++i)
      for (int j = -16; j < 16; ++j) {
        // The centre gets 9 to 16, falling by one per pixel of distance. Cells that reach 0 or
        // less become 1, so a drop raises its whole square a little.
        const int value = 9 + GameRand() % 8 - static_cast<int>(std::sqrt(static_cast<double>(i * i + j * j)));
        drops_[v][i + 16][j + 16] = static_cast<uint8_t>(value <= 0 ? 1 : value);
      }
  for (int v = 0; v < 2; ++v)
    for (int i = -64; i < 64; ++i)
      for (int j = -64; j < 64; ++j) {
        // Falls from 64 at the centre to 0 at distance 64. A centre cell takes 20 to 51 off the
        // mask; at distance 32 it takes half, 10 to 25.
        const int fall = std::max(64 - static_cast<int>(std::sqrt(static_cast<double>(i * i + j * j))), 0);
        wipes_[v][i + 64][j + 64] = static_cast<uint8_t>((GameRand() % 32 + 20) * fall / 64);
      }
}

CEffectBathWindow::~CEffectBathWindow() {
  delete[] drops_;
  delete[] wipes_;
}

// Words: 29 kept, 30 brush size, 31 = 1, 32 drops per frame, 33-36 the
// drawn region, 37 forget the picture's name every frame.
int CEffectBathWindow::SetParam(EffectLayer& r, int count, const int32_t* params, int layer) {
  const EffectParams p(count, params, 9);
  p.Store(r, 1, {20, 20});
  r[31] = 1;
  p.Store(r, 4, {5, 0, 0, ScreenWidth, ScreenHeight, 0});
  CheckRecord(r, layer);
  // Calcu sets the frame back to 0 each time, so the count does not build up towards 9999.
  Start(r, kNumber, 9999);
  return 1;
}

int CEffectBathWindow::CheckRecord(EffectLayer& r, int) {
  r[30] = BrushSize(r[30]);
  r[32] = std::clamp(r[32], 0, 32);
  const int w = ScreenWidth, h = ScreenHeight;
  // The inner max keeps the upper bound from dropping below the lower one, which std::clamp
  // requires.
  r[33] = std::clamp(r[33], 0, std::max(w - 1, 0));
  r[34] = std::clamp(r[34], 0, std::max(h - 1, 0));
  r[35] = std::clamp(r[35], 1, std::max(w, 1));
  r[36] = std::clamp(r[36], 1, std::max(h, 1));
  return 1;
}

int CEffectBathWindow::GetKind() { return 1; }

void CEffectBathWindow::Calcu(EffectLayer& r, int layer) {
  r[kLayerFrame] = 0;
  CPicture* pic = LayerPicture32(control_, layer);
  if (!pic || !pic->MaskUsable()) return;
  if (r[37] != 0) {
    pic->name[0] = 0;
    pic->path[0] = 0;
  }
  // Held to 32 again because bx and by have room for no more.
  const int drops = std::clamp(r[32], 0, 32);
  int bx[32], by[32];
  for (int k = 0; k < drops; ++k) {
    // Counted in steps of 8 pixels; Drop turns it into a left edge 16 pixels before bx x 8.
    bx[k] = GameRand() % std::max(pic->width / 8, 1);
    by[k] = GameRand() % pic->height;
  }
  const int v = GameRand() % 4;
  for (int k = 0; k < drops; ++k) Drop(*pic, bx[k], by[k], (v + k) % 4);

  const int32_t mx = control_->mouseX, my = control_->mouseY;
  const bool still = mx == lastMouseX_ && my == lastMouseY_;
  // Remembered even when the mouse is off the screen, so coming back counts as a move.
  lastMouseX_ = mx;
  lastMouseY_ = my;
  if (still || mx < 0 || my < 0 || mx >= ScreenWidth || my >= ScreenHeight) return;
  Wipe(*pic, mx, my, BrushSize(r[30]));
}

void CEffectBathWindow::Drop(CPicture& pic, int bx, int by, int variant) {
  const int x0 = (bx - 2) * 8, y0 = by - 16;
  // Starts inside the stamp when it hangs over the top or left: bx = 1 gives x0 = -8, so columns
  // begin at 8.
  for (int i = std::max(0, -y0); i < kDrop && y0 + i < pic.height; ++i) {
    uint8_t* row = pic.mask + static_cast<size_t>(y0 + i) * pic.width;
    for (int j = std::max(0, -x0); j < kDrop && x0 + j < pic.width; ++j)
      row[x0 + j] = static_cast<uint8_t>(std::min(row[x0 + j] + drops_[variant][i][j], 255));
  }
}

void CEffectBathWindow::Wipe(CPicture& pic, int mx, int my, int brush) {
  const int half = brush / 2, side = 2 * half;
  const int x0 = mx - half, y0 = my - half;
  const int variant = GameRand() % 2;
  for (int i = std::max(0, -y0); i < side && y0 + i < pic.height; ++i) {
    uint8_t* row = pic.mask + static_cast<size_t>(y0 + i) * pic.width;
    // Samples the full stamp down to the brush: with side 8, row 3 reads stamp row 48 of 128.
    const uint8_t* stamp = wipes_[variant][i * kWipe / side];
    for (int j = std::max(0, -x0); j < side && x0 + j < pic.width; ++j) {
      const int left = row[x0 + j] - stamp[j * kWipe / side];
      row[x0 + j] = static_cast<uint8_t>(std::max(left, 0));
    }
  }
}

void CEffectBathWindow::Print(EffectLayer& r, int layer) {
  CPicture* pic = LayerPicture32(control_, layer);
  if (!pic) return;
  // Source and target corners are the same, so the mask stays aligned with the mouse position that
  // wiped it.
  pic->Blt(r[33], r[34], r[33], r[34], r[35], r[36], 1);
}
