// The text printer: the one way text reaches the screen. It reads a text
// with "#" codes, puts in the player's names and the replacement strings,
// turns colour codes into per-character colours, collects ruby and emphasis
// groups, uses special characters for the ellipsis and the dash, converts
// single-byte characters to full width, breaks the text into lines at line
// feeds and "#改", has each line rendered and cached by CMyFont and copies
// the wanted characters of it to the back buffer. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/text/font_config.h"

class CMyFont;
class CTextNameSource;

class CTextDrawer {
 public:
  // The renderer is borrowed.
  explicit CTextDrawer(CMyFont* font);
  ~CTextDrawer();
  CTextDrawer(const CTextDrawer&) = delete;
  CTextDrawer& operator=(const CTextDrawer&) = delete;

  // Prints every line of the text, showing of each line only the characters
  // from..to-1 and the glyph rows firstRow..firstRow+rowCount-1. red -1 means
  // 255, green -1 the red, blue -1 the green; lineFeed -1 means size + 4;
  // firstRow -1 the whole height; edge is 0xRRGGBB or -1. The caller has
  // called CMyFont::SetFontSize(size) just before. Returns the character
  // count of the last line rendered minus to (above 0 while characters of it
  // are still hidden), or -to when no line was rendered.
  int Print(int from, int to, int x, int y, const char* text, int size, int red, int green, int blue,
            int spacing, int lineFeed, int edge, int firstRow, int rowCount);
  // Characters from..from+count-1 of every line, with the reveal effect on
  // the next one (flags 1 width, 2 height, 4 stretch, 8 fade, 16 box;
  // progress 0..1000).
  int PrintReveal(int from, int count, int x, int y, const char* text, int size, int red, int green,
                  int blue, int spacing, int lineFeed, int edge, int flags, int progress);
  // All characters in white with spacing 1, line feed 40 and a black edge.
  int PrintSimple(int firstRow, int rowCount, int x, int y, const char* text, int size);
  int PrintColor(int x, int y, const char* text, int size, int red, int green, int blue, int spacing,
                 int lineFeed, int edge);
  // All characters through a soft-edged window between the screen columns
  // left and right, without edge.
  int PrintEx(int left, int right, int x, int y, const char* text, int size, int red, int green,
              int blue, int spacing);

  // The characters of the text's first line as the message screens count
  // them (names and replacement strings by their length, ruby text not).
  int GetPrintLength(const char* text) const;

  // The game's names and replacement strings (borrowed; null: none).
  void SetNameSource(const CTextNameSource* source) { names_ = source; }
  // "santenUseFlag" and "dashUseFlag".
  void SetSantenUse(int on) { santenUse_ = on; }
  void SetDashUse(int on) { dashUse_ = on; }

 private:
  const char* FamilyTag() const;
  const char* GivenTag() const;
  int SystemCount() const;
  int UserCount() const;
  const char* SystemString(int n) const;
  const char* UserString(int n) const;
  int TextMode() const;

  CMyFont* font_;
  std::vector<const char*> rubyText_;   // kRubyGroups pointers
  std::vector<RubyGroup> rubyGroups_;   // kRubyGroups records
  int fadeLeft_ = 0;
  int fadeRight_ = 0;
  int fadeOn_ = 0;
  int revealFlags_ = 0;
  int revealProgress_ = 0;
  const CTextNameSource* names_ = nullptr;
  int santenUse_ = 1;
  int dashUse_ = 1;
  std::string key_;         // the line's cache key
  std::string rubyStore_;   // copies of the line's ruby texts, zero-padded
  std::string expansions_;  // what the line's names and strings became, part of the key
  // The offsets of the groups' ruby texts in rubyStore_ until the line is
  // handed over (kRubyGroups entries).
  std::vector<size_t> rubyAt_;
};
