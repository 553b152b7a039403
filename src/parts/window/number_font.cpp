/*
 * Draws non-negative integers digit by digit from a strip picture and builds the page / last page
 * display from two such printers. Init or LoadSetup fixes the picture, cell size and steps; Print
 * then splits the value into decimal digits, and each cell ends in PrintCellAt, the one place a
 * digit is blitted. CPageNumberPrint loads a single strip and lends it to both of its fonts, so it
 * alone frees it. When its print flag is 0, no strip is loaded and its Print returns at once.
 */
#include "parts/window/number_font.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <new>

#include "base/graphics/picture.h"
#include "base/lists/setup_list.h"
#include "parts/window/sys_picture.h"

int ClampDigits(int digits) { return std::clamp(digits, 1, 10); }

CNumberFont::~CNumberFont() {
  if (ownsPicture) delete picture;
}

void CNumberFont::Init(CPicture* p, int w, int h, int n, int next_x, int zero_fill, int left_align) {
  if (ownsPicture) delete picture;
  // Cleared because the new picture is borrowed: the destructor must leave it alone.
  ownsPicture = 0;
  picture = p;
  width = w;
  height = h;
  digits = ClampDigits(n);
  nextX = next_x == -9999 ? w : next_x;
  nextY = 0;
  zeroFill = zero_fill;
  leftAlign = left_align;
  transparent = 1;
}

void CNumberFont::LoadSetup(CNameList* l, const char* prefix) {
  list = l;
  CSetupList s(l);
  char key[300];
  auto get = [&](int* field, const char* format) {
    std::snprintf(key, sizeof key, format, prefix);
    s.GetInt(field, key);
  };
  width = height = 16;
  digits = 2;
  zeroFill = leftAlign = 0;
  transparent = 1;
  get(&width, "%sFontSizeX");
  get(&height, "%sFontSizeY");
  get(&digits, "%sKeta");
  get(&zeroFill, "%sUpZeroFlag");
  get(&leftAlign, "%sLeftFlag");
  get(&transparent, "%sTransFlag");
  // Set only after the width is read, so the step defaults to the final cell width.
  nextX = width;
  get(&nextX, "%sNextX");
  nextY = 0;
  digits = ClampDigits(digits);
  const char* name = nullptr;
  std::snprintf(key, sizeof key, "filename%s", prefix);
  s.GetString(&name, key);
  if (ownsPicture) delete picture;
  picture = NewSysPicture(name);
  ownsPicture = picture ? 1 : 0;
}

namespace {

// Cell positions from the settings' sizes and steps are worked out wide:
// a cell whose place does not fit the picture arithmetic lies far outside
// any screen and is not drawn.
bool FitsInt(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// The page display's places from huge steps: held at the ends of the int
// range, where they lie off any screen, instead of wrapping round into view.
int WideToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

void CNumberFont::PrintCell(int x, int y, int cell) { PrintCellAt(x, y, cell); }

void CNumberFont::PrintCellAt(int64_t x, int64_t y, int cell) {
  // Worked out in 64 bits: cell 7 of a strip 16 wide starts at 112, but a huge width from the
  // settings would overflow an int.
  const int64_t sx = int64_t{cell} * width;
  if (!picture || !FitsInt(x) || !FitsInt(y) || !FitsInt(sx)) return;
  picture->Blt(static_cast<int>(x), static_cast<int>(y), static_cast<int>(sx), 0, width, height, transparent ? 1 : 0);
}

void CNumberFont::Print(int x, int y, int v, int n) {
  if (!picture || v < 0) return;
  n = ClampDigits(n == -1 ? digits : n);
  if (!leftAlign) {
    // Starts at the last place and walks left. With x 100, step 16 and three places, 42 draws 2 at
    // 132 and 4 at 116, and the place at 100 stays empty.
    int64_t px = x + int64_t{nextX} * (n - 1), py = y + int64_t{nextY} * (n - 1);
    for (int place = 0; place < n; ++place) {
      PrintCellAt(px, py, v % 10);
      v /= 10;
      // Tested after the draw, so the value 0 still shows one 0.
      if (v == 0 && !zeroFill) break;
      px -= nextX;
      py -= nextY;
    }
    return;
  }
  // Higher digits than the places hold are dropped, as the right-aligned
  // form drops them, so every cell stays inside the strip.
  int p = 1;
  for (int i = 1; i < n; ++i) p *= 10;
  // Three places of 1234 keep 234. At ten places p is already 1000000000 and p * 10 would
  // overflow, but there an int has no digits to drop.
  if (n < 10) v %= p * 10;
  int64_t px = x, py = y;
  bool printed = false;
  for (int place = 0; place < n; ++place) {
    const int d = v / p;
    // A skipped leading zero does not advance px, so 7 in three places lands at x itself. The last
    // place is exempt, which lets 0 print.
    if (!(d == 0 && !printed && place != n - 1 && !zeroFill)) {
      PrintCellAt(px, py, d);
      printed = true;
      px += nextX;
      py += nextY;
    }
    v -= d * p;
    p /= 10;
  }
}

// --- CPageNumberPrint ----------------------------------------------------------

CPageNumberPrint::CPageNumberPrint(CNameList* list, CPicture* bg) : background(bg) {
  CSetupList s(list);
  s.GetInt(&printFlag, "pagePrintFlag");
  if (!printFlag) return;
  s.GetInt(&zeroFill, "pageUpZeroPrintFlag");
  s.GetInt(&digits, "pageKeta");
  digits = ClampDigits(digits);
  s.GetInt(&fontWidth, "pageFontSizeX");
  s.GetInt(&fontHeight, "pageFontSizeY");
  step = fontWidth;
  s.GetInt(&step, "pageFontNextX");
  s.GetInt(&x, "pagePrintX");
  s.GetInt(&y, "pagePrintY");
  const char* name = "ta_font_sl3";
  s.GetString(&name, "fileNamePageFont");
  fontPicture = NewSysPicture(name);
  s.GetInt(&maxFlag, "pageMaxPrintFlag");
  maxZeroFill = zeroFill;
  s.GetInt(&maxZeroFill, "maxPageUpZeroPrintFlag");
  // Leaves one step free for the slash: with x 10, two digits and step 21, the slash defaults to
  // 52 and the last page to 73.
  maxX = WideToInt(x + int64_t{digits + 1} * step);
  maxY = y;
  s.GetInt(&maxX, "pageMaxPrintX");
  s.GetInt(&maxY, "pageMaxPrintY");
  s.GetInt(&maxLeftAlign, "pageMaxLeftAlign");
  if (maxFlag) s.GetInt(&slashFlag, "slashPrintFlag");
  slashX = WideToInt(x + int64_t{digits} * step);
  slashY = y;
  s.GetInt(&slashX, "slashPrintX");
  s.GetInt(&slashY, "slashPrintY");
  pageFont.Init(fontPicture, fontWidth, fontHeight, digits, step, zeroFill, 0);
  maxFont.Init(fontPicture, fontWidth, fontHeight, digits, step, maxZeroFill, maxLeftAlign);
}

// The fonts are destroyed after this body, but they only borrowed the strip and do not touch it
// again.
CPageNumberPrint::~CPageNumberPrint() { delete fontPicture; }

void CPageNumberPrint::CopyBackground(int bx, int by, int w, int h) {
  if (background) background->Blt(bx, by, bx, by, w, h, 0);
}

void CPageNumberPrint::Print(int page, int last) {
  if (!printFlag) return;
  const int span = WideToInt(int64_t{step} * digits);
  // Wipes the number drawn before, so going from page 10 to 9 leaves no old digit behind.
  CopyBackground(x, y, span, fontHeight);
  pageFont.Print(x, y, page, digits);
  if (!maxFlag) return;
  CopyBackground(maxX, maxY, span, fontHeight);
  maxFont.Print(maxX, maxY, last, digits);
  if (!slashFlag) return;
  CopyBackground(slashX, slashY, fontWidth, fontHeight);
  pageFont.PrintCell(slashX, slashY, 11);
}
