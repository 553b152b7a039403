/*
 * Holds the process-wide text settings and line buffers, with two setters that convert a pattern
 * number and a font name into their stored form.
 */
#include "base/text/font_config.h"

#include <cstring>

MyFontConfig g_MyFontConfig;
StringRevealEffect g_StringReveal;
uint8_t g_LineCells[kLineCells * 2 + 2];
uint32_t g_LineCellColors[kLineCells];

void SetFukuroMojiType(int type) {
  auto& c = g_MyFontConfig.fukuro;
  // The patterns below only switch cells on, so the old one must go first. For instance, on(0, -1)
  // sets c[0][1], the cell above the centre.
  std::memset(c, 0, sizeof c);
  // Cell [row][column] is the offset (column - 1, row - 1).
  auto on = [&](int dx, int dy) { c[dy + 1][dx + 1] = 1; };
  switch (type) {
    case 0: on(1, 1); break;
    case 1: on(0, -1), on(0, 1), on(-1, 0), on(1, 0); break;
    case 2:
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (dx || dy) on(dx, dy);
      break;
    case 3: on(1, 1), on(0, 1), on(1, 0); break;
    case 4: on(-1, -1); break;
    case 5: on(-1, -1), on(-1, 0), on(0, -1); break;
    case 6: on(0, -1), on(0, 1); break;
    case 7: on(-1, 0), on(1, 0); break;
    default: break;
  }
}

void SetFontFaceName(const char* name) {
  char* out = g_MyFontConfig.faceName;
  size_t n = 0;
  // A null name stores an empty string, and the face-given switch still goes on.
  if (name) {
    while (name[n] && n < sizeof g_MyFontConfig.faceName - 1) {
      out[n] = name[n];
      ++n;
    }
  }
  out[n] = 0;
  for (size_t i = 0; i < n; ++i) {
    if (static_cast<unsigned char>(out[i]) >= 0x80) {
      ++i;  // the trail byte may be '?' (0x3F) and stays
    } else if (out[i] == '?') {
      out[i] = ' ';
    }
  }
  g_MyFontConfig.faceGiven = 1;
}
