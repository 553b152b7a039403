// The text renderer's configuration and the shared line the printer hands to
// it. These are process-wide: the game object fills the configuration from
// the "game" list and the system file before it creates CMyFont, and nothing
// changes it afterwards (the message screen sets the reveal colour).
#pragma once

#include <cstdint>

struct MyFontConfig {
  int textMode = 2;          // "codeByte": 2 double-byte Shift-JIS, 1 single-byte
  char faceName[256] = {};   // "defaultFont" (used only while faceGiven is on)
  int faceGiven = 0;
  int mincho = 0;            // the system file's Mincho switch
  int weight = 700;          // "fontWeight", 0..1000
  int italic = 0;            // "fontItalic"
  int fukuro[3][3] = {};     // outline cells [row][column], offset (column - 1, row - 1)
  int rubyOn = 0;            // "rubiFlag"
  int rubyPercent = 40;      // "rubiPercent"
  int rubyDeltaY = 0;        // "rubiDeltaY"
  int rubyGap = 1;           // "rubiSukima"
  int rubyR = 255, rubyG = 255, rubyB = 255;  // "rubiColorR/G/B"
  int rubyColorFix = 0;      // "rubiColorFix"
};

extern MyFontConfig g_MyFontConfig;

// The colour and level of the reveal effect on the next character (set to
// white and 100 when the string cache is created; the message screen sets its
// own).
struct StringRevealEffect {
  int r = 255, g = 255, b = 255, level = 100;
};
extern StringRevealEffect g_StringReveal;

// Sets the outline pattern 0..7 (any other value: no edge).
void SetFukuroMojiType(int type);
// Sets the face name from the "defaultFont" text: every "?" becomes a blank
// (double-byte characters are stepped over; any byte from 0x80 leads one) and
// the face-given switch goes on. The name is cut to 255 bytes.
void SetFontFaceName(const char* name);

// The line the printer builds and the renderer draws: 2-byte cells (a
// double-byte character; a single-byte character twice in single-byte mode;
// 0x80 and a number for a special character), terminated by a zero byte, and
// one colour (COLORREF, red in the low byte) per cell.
constexpr int kLineCells = 256;
extern uint8_t g_LineCells[kLineCells * 2 + 2];
extern uint32_t g_LineCellColors[kLineCells];

// A ruby or emphasis group of a line: `base` cells from cell `first` carry
// `ruby` characters (-1: one mark over each base cell).
struct RubyGroup {
  int32_t base;
  int32_t ruby;
  int32_t first;
  int32_t unused;
};
constexpr int kRubyGroups = 256;

// COLORREF (red in the low byte) and the pixel 0x00RRGGBB.
inline uint32_t ColorRefToPixel(uint32_t c) { return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); }
inline uint32_t Rgb(int r, int g, int b) {
  return static_cast<uint32_t>(r & 0xFF) | static_cast<uint32_t>(g & 0xFF) << 8 | static_cast<uint32_t>(b & 0xFF) << 16;
}
