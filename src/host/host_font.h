// Fonts in place of the system's GDI fonts: a face chosen by name, drawn as
// plain two-level glyphs (ink or no ink) into the caller's bitmap.
//
// The engine renders text at twice its final size and averages 2 x 2 blocks
// itself, so glyphs here are never anti-aliased: a pixel is either written
// with the caller's value or left as it was.
//
// Text is Shift-JIS (code page 932), as the data hold it; it is turned into
// Unicode only inside this file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Where a face name leads: the installed font file and its family.
struct HostFontFace {
  std::string file;    // empty when no font could be found at all
  int index = 0;       // face index inside the file
  std::string family;  // UTF-8
  int weight = 0;      // fontconfig's weight of the face found
  bool italic = false; // the face found is italic or oblique (as reported)
  bool embolden = false; // bold was asked for and the face is not: made bolder here
  bool oblique = false;  // italic was asked for and the face is upright: slanted here
};

// Maps a face name (Shift-JIS) to an installed font: Gothic faces ("ＭＳ
// ゴシック", "...Gothic") to IPAGothic, Mincho faces ("ＭＳ 明朝", "...Mincho")
// to IPAMincho, any other name to the installed family of that name, and a
// name that is not installed (or empty) to IPAGothic. weight is 0..1000 as
// the game gives it; a bolder or italic face of the family is preferred when
// installed. Results are kept for the run.
HostFontFace HostFindFontFace(const char* face_sjis, int weight, bool italic);

class CHostFont {
 public:
  // A font whose character cell is `height` pixels high and whose half-width
  // characters are `width` pixels wide (full-width ones 2 x width; width 0
  // keeps the face's own proportions). weight 0..1000 (600 and above is bold,
  // made bolder here when the face itself is not), italic slants the glyphs
  // when the face is upright. Null when no font file can be opened.
  static std::unique_ptr<CHostFont> Create(const char* face_sjis, int height, int width, int weight,
                                           bool italic);
  ~CHostFont();
  CHostFont(const CHostFont&) = delete;
  CHostFont& operator=(const CHostFont&) = delete;

  // Draws len bytes of text with the top-left corner of its first character
  // cell at (x, y): every pixel a glyph covers is set to `value`, all others
  // are left alone. Clipped to the w x h surface (pitch in elements) on all
  // four sides; positions may be negative. A lead byte without its trail byte
  // draws nothing.
  void Draw32(uint32_t* px, int w, int h, int pitch, int x, int y, const char* text, int len,
              uint32_t value);
  void Draw8(uint8_t* px, int w, int h, int pitch, int x, int y, const char* text, int len,
             uint8_t value);

  // The advance width of the text and the cell height.
  void Measure(const char* text, int len, int* w, int* h);

  const HostFontFace& Face() const { return face_; }
  int Height() const { return height_; }

 private:
  struct Run {
    int16_t y, x0, x1;  // one row's ink from x0 to x1 (exclusive), cell-relative
  };
  struct Glyph {
    std::vector<Run> runs;
    int advance = 0;
  };
  struct Impl;

  CHostFont() = default;
  const Glyph& GetGlyph(uint32_t code);
  // Calls fn(glyph) for every character of the text, in order (a lead byte
  // at the end, without its trail, ends the text).
  template <class Fn>
  void ForEachGlyph(const char* text, int len, Fn&& fn);
  // Calls fn(row, x0, x1) for every ink run of the text drawn at x, y, cut
  // to a w x h picture (x0 < x1).
  template <class Fn>
  void ForEachSpan(int x, int y, int w, int h, const char* text, int len, Fn&& fn);

  std::unique_ptr<Impl> impl_;
  HostFontFace face_;
  int height_ = 0;
  std::unordered_map<uint32_t, Glyph> glyphs_;
};

// The Unicode code point of a Shift-JIS character (one byte below 0x80 or
// from 0xA1 to 0xDF, else lead << 8 | trail); 0 when it has none.
uint32_t HostSjisCodeToUnicode(uint16_t code);
