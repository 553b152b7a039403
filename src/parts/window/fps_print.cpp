/*
 * Two small counters, the frame rate and a load figure, drawn as digit cells cut from a system
 * picture. CFpsPrint::Calcu must run once per frame, because it both counts the frame and draws;
 * CFukaPrint::Print just draws the current load. Both mark their area dirty even when there is no
 * picture.
 */
#include "parts/window/fps_print.h"

#include <algorithm>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/graphics/system_picture_list.h"
#include "base/lists/setup_list.h"
#include "host/host_clock.h"

namespace {

// The digits stand 16 pixels apart whatever the cell width.
constexpr int kStep = 16;

void Cell(CPicture* p, int x, int y, int column, int row, int w, int h) {
  if (p) p->Blt(x, y, column * w, row * h, w, h, 0);
}

// The dirty rectangle covers the three cells where they stand: 32 + w wide,
// so a narrow font's last digit is presented too.
void MarkCells(int x, int y, int w, int h) { AddDirtyRect(x, y, 2 * kStep + w, h); }

}  // namespace

CFpsPrint::CFpsPrint(CNameList* list, CSystemPictureList* pictures, int screen_height, int64_t now_ms) {
  CSetupList s(list);
  s.GetInt(&fontWidth, "fpsFontSizeX");
  s.GetInt(&fontHeight, "fpsFuntSizeY");
  fontWidth = std::max(fontWidth, 1);
  fontHeight = std::max(fontHeight, 1);
  // This default leaves one line below it, where CFukaPrint stands by default if its font has the
  // same height.
  y = screen_height - 2 * fontHeight;
  s.GetInt(&x, "FpsPrintX");
  s.GetInt(&y, "FpsPrintY");
  s.GetString(&fileName, "fpsFileName");
  if (pictures) picture = pictures->LoadSystemPicture(fileName);
  lastTime = now_ms;
}

void CFpsPrint::Calcu() { Calcu(HostTicks()); }

void CFpsPrint::Calcu(int64_t now) {
  ++frameCount;
  const int64_t d = now - lastTime;
  if (d >= 1000) {
    // Divides by the time really elapsed, not by a flat second: 61 frames in 1016 ms give 60. The
    // cap keeps the number to three digits.
    rate = static_cast<int>(std::min<int64_t>(frameCount * 1000LL / d, 999));
    frameCount = 0;
    lastTime = now;
  }
  const int w = fontWidth, h = fontHeight;
  MarkCells(x, y, w, h);
  // A leading zero is dropped for the hundreds only: 60 shows as "60" after a gap, 5 as "05".
  if (rate / 100 > 0) Cell(picture, x, y, rate / 100, 1, w, h);
  Cell(picture, x + kStep, y, rate % 100 / 10, 1, w, h);
  Cell(picture, x + 2 * kStep, y, rate % 10, 1, w, h);
}

CFukaPrint::CFukaPrint(CNameList* list, CSystemPictureList* pictures, int screen_height) {
  CSetupList s(list);
  s.GetInt(&fontWidth, "fukaFontSizeX");
  s.GetInt(&fontHeight, "fukaFuntSizeY");
  fontWidth = std::max(fontWidth, 1);
  fontHeight = std::max(fontHeight, 1);
  y = screen_height - fontHeight;
  s.GetInt(&x, "fukaPrintX");
  s.GetInt(&y, "fukaPrintY");
  s.GetString(&fileName, "fukaFileName");
  if (pictures) picture = pictures->LoadSystemPicture(fileName);
}

void CFukaPrint::Print() {
  // Two digits are drawn, so the load is held to 1 to 99; 0 shows as "01" and 100 as "99".
  const int v = std::clamp(load, 1, 99);
  const int w = fontWidth, h = fontHeight;
  MarkCells(x, y, w, h);
  Cell(picture, x, y, 11, 0, w, h);
  Cell(picture, x + kStep, y, v / 10, 1, w, h);
  Cell(picture, x + 2 * kStep, y, v % 10, 1, w, h);
}
