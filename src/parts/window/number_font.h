// The one number printer of the interface: a non-negative integer drawn
// with a strip of digit cells (digit d at (d x width, 0)); and the page /
// last page display of the paged selection screens built on it.
#pragma once

#include <cstdint>

class CNameList;
class CPicture;

class CNumberFont {
 public:
  CNumberFont() = default;
  ~CNumberFont();
  CNumberFont(const CNumberFont&) = delete;
  CNumberFont& operator=(const CNumberFont&) = delete;

  // Borrows the picture. next_x -9999 means the cell width; digit counts
  // are held to 1..10 so that ten to the power digits - 1 stays in 32 bits.
  void Init(CPicture* picture, int width, int height, int digits, int next_x, int zero_fill, int left_align);
  // Reads "%sFontSizeX", "%sFontSizeY", "%sKeta", "%sUpZeroFlag",
  // "%sLeftFlag", "%sTransFlag", "%sNextX" and "filename%s" with the prefix
  // and loads "sys\" + that name into a picture of its own.
  void LoadSetup(CNameList* list, const char* prefix);
  // digits -1: the font's own count. Nothing without a picture or for a
  // negative value; marks no dirty rectangle.
  void Print(int x, int y, int value, int digits = -1);
  // Draws cell `cell` of the strip at (x, y) with the font's transparency.
  void PrintCell(int x, int y, int cell);

  CPicture* picture = nullptr;
  int width = 16, height = 16;
  int nextX = 16, nextY = 0;
  int digits = 2;
  int transparent = 1;
  int leftAlign = 0;
  int zeroFill = 0;
  CNameList* list = nullptr;
  int ownsPicture = 0;

 private:
  void PrintCellAt(int64_t x, int64_t y, int cell);
};

// Digit counts a font can print.
int ClampDigits(int digits);

class CPageNumberPrint {
 public:
  // Reads the keys without prefix from the list; background (borrowed, may
  // be null) is copied under each number before it is drawn.
  CPageNumberPrint(CNameList* list, CPicture* background);
  ~CPageNumberPrint();
  CPageNumberPrint(const CPageNumberPrint&) = delete;
  CPageNumberPrint& operator=(const CPageNumberPrint&) = delete;

  void Print(int page, int last_page);

  int printFlag = 0;
  int zeroFill = 0;
  int digits = 2;
  int fontWidth = 21, fontHeight = 27;
  int step = 21;
  int x = 0, y = 0;
  int maxFlag = 0;
  int maxZeroFill = 0;
  int maxX = 0, maxY = 0;
  int maxLeftAlign = 0;
  int slashFlag = 0;
  int slashX = 0, slashY = 0;
  CPicture* fontPicture = nullptr;  // owned
  CNumberFont pageFont, maxFont;
  CPicture* background = nullptr;  // borrowed

 private:
  void CopyBackground(int bx, int by, int w, int h);
};
