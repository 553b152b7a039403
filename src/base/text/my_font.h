// The font renderer: turns one prepared line (the shared line cells) into a
// finished string picture, 32-bit colour with an 8-bit alpha plane, and
// keeps it in the string cache; the printer then copies parts of the cached
// picture to the back buffer.
//
// Glyphs are drawn at twice the final size on a work surface where the pixel
// 0x505050 means "no ink"; every 2 x 2 block is then averaged into one final
// pixel, which gives the anti-aliasing. An outline or shadow in an edge
// colour is drawn first and resolved under the text. Special characters come
// from the picture "sys\spfont24"; a user bitmap font of the current size
// draws its glyphs straight into the picture instead. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/graphics/picture.h"
#include "base/text/font_config.h"
#include "base/text/string_image_cache.h"
#include "base/text/user_font.h"

class CHostFont;
class CHostWindow;

class CMyFont {
 public:
  static constexpr int kMaxSize = 72;
  static constexpr uint32_t kNoInk = 0x505050;
  static constexpr uint32_t kBlank = 0xC0E080;  // colour of pixels without ink

  // Reads g_MyFontConfig and the screen size (ScreenWidth, ScreenHeight). The
  // window is only recorded.
  explicit CMyFont(CHostWindow* window = nullptr);
  ~CMyFont();
  CMyFont(const CMyFont&) = delete;
  CMyFont& operator=(const CMyFont&) = delete;

  // Records the requested size and the ruby size, selects the font of the
  // size (clamped to 1..72) and makes the renderer ready.
  void SetFontSize(int size);
  // Selects the font of the ruby size; the renderer is no longer ready.
  void SetRubyFontSize(int size);
  // Renders the line of g_LineCells (cellCount cells) unless the cache has
  // it, and makes its cache entry current. (height << 16) | width of the
  // line picture, 0 when nothing was rendered. red -1 means 255, green -1
  // the red, blue -1 the green; edge is 0xRRGGBB or -1; cellColors (COLORREF
  // per cell) may be null.
  int PrintText(std::string_view key, int red, int green, int blue, int spacing, int edge,
                const uint32_t* cellColors, int groupCount, int cellCount, const RubyGroup* groups,
                const char* const* rubyText);
  // Loads "qoz\<name>.mft" as the user font in use. Returns 1.
  int LoadUserFont(const char* name);

  // Copies the rectangle (sx, sy, w, h) of the current line to the screen
  // point (x + sx, y + sy) and marks it for update. Nothing without a current
  // line.
  void PrintCached(int x, int y, int sx, int sy, int w, int h);
  // The same, then the reveal effect on the cell after it.
  void PrintCachedReveal(int x, int y, int sx, int sy, int w, int h, int cellSize, int flags,
                         int progress);
  // The same through the soft-edged window between screen columns left and
  // right.
  void PrintCachedFade(int left, int right, int x, int y, int sx, int sy, int w, int h);
  // The line's ruby, above the line.
  void PrintCachedRuby(int x, int y, int sx, int sy, int w, int h);
  void PrintCachedRubyFade(int left, int right, int x, int y, int sx, int sy, int w, int h);

  // Special character `number` (1..20) at (x, y) of the work surface.
  void DrawSpecialChar(int x, int y, uint32_t colour, int number);

  CHostWindow* Window() const { return window_; }
  bool IsReady() const { return ready_ != 0; }
  void SetReady(bool ready) { ready_ = ready ? 1 : 0; }
  int RequestedSize() const { return requestedSize_; }
  int RubySize() const { return rubySize_; }
  int CurrentSize() const { return currentSize_; }
  int CurrentEntry() const { return currentEntry_; }
  int UserFontSize() const { return userFontSize_; }
  CStringImageCache* Cache() { return cache_.get(); }
  CPicture* StringPicture() { return &string_; }
  CPicture* RubyPicture() { return rubyOn_ ? &ruby_ : nullptr; }
  CPicture* SpecialPicture() { return &special_; }
  // Whether the special-character picture holds glyph number (1..20).
  bool HasSpecialChar(int number) const;
  // The face used for new fonts, and the one tried when it fails (Shift-JIS).
  const char* PrimaryFace() const { return primaryFace_; }
  const char* FallbackFace() const { return fallbackFace_; }

 private:
  // Selects the font of a size, creating it on first use.
  void SelectSize(int size);
  CHostFont* FontOf(int size);
  // Copies a clipped part of the current line to the screen; false when
  // nothing was drawn.
  bool BltCurrent(int x, int y, int sx, int sy, int w, int h);
  // Draws 1 or 2 bytes with the selected font on the work surface.
  void TextOut(int x, int y, const uint8_t* bytes, int len, uint32_t pixel);
  // A user-font glyph straight into a picture at final position (x, y).
  void DrawUserFontChar(CPicture* pic, int x, int y, int cutColumns, int cutRows,
                        const uint8_t* cell, uint32_t pixel);
  // Fills rows 0..rows-1, columns x0..x0+w-1 of the work surface with "no ink".
  void ClearWork(int x0, int w, int rows);
  // Averages the 2 x 2 blocks of the work surface from column 2 * x0 into the
  // picture's columns x0..x0+w-1, rows 0..rows-1. With inkOnly, blocks
  // without ink leave the picture alone; otherwise they become transparent
  // in the blank colour.
  void Resolve(CPicture* pic, int x0, int w, int rows, bool inkOnly);
  void RenderRuby(int S, int spacing, int edge, int n, const uint32_t* cellColors, int firstDiff,
                  int groupCount, const RubyGroup* groups, const char* const* rubyText);

  CHostWindow* window_ = nullptr;
  std::vector<uint32_t> work_;  // 2 x screen width by 144 rows
  int workWidth_ = 0;
  int workHeight_ = 144;
  CPicture string_;
  CPicture ruby_;
  CPicture special_;
  std::unique_ptr<CHostFont> fonts_[kMaxSize + 1];
  CHostFont* selected_ = nullptr;
  int ready_ = 0;
  int currentSize_ = -1;
  int specialWidth_ = 0;
  std::unique_ptr<CUserFont> userFont_;
  int userFontSize_ = -1;
  char primaryFace_[256] = {};
  char fallbackFace_[256] = {};
  std::unique_ptr<CStringImageCache> cache_;
  int currentEntry_ = -1;
  int requestedSize_ = 0;
  int rubySize_ = 0;
  int textMode_ = 2;
  bool rubyOn_ = false;
  int screenWidth_ = 0;
};
