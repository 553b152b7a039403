/*
 * Turns a line of cells into a picture, keeps it in a cache and paints from there. Most glyphs are
 * drawn at double size on the work surface and averaged down into string_ or ruby_; user-font
 * glyphs go into those pictures directly. SetFontSize must come before PrintText can render a new
 * line; PrintText then finds or adds the cache entry, and the PrintCached methods paint whichever
 * entry is current. The work surface is shared, so one pass must be resolved before the next
 * clears it.
 */
#include "base/text/my_font.h"

#include <algorithm>
#include <cstring>

#include "base/graphics/screen_buffer.h"
#include "host/host_font.h"
#include "host/host_text.h"

namespace {

// The constructor makes these fonts ahead of time; FontOf makes other sizes at their first use.
constexpr int kPresetSizes[] = {10, 14, 16, 18, 20, 22, 24};
// Two neighbouring pixels without ink as one 64-bit value. Both halves are equal, so byte order
// does not matter.
constexpr uint64_t kNoInkPair = static_cast<uint64_t>(CMyFont::kNoInk) << 32 | CMyFont::kNoInk;

// The height is kMaxSize, so the same picture serves lines of every size that can be selected.
void MakeLinePicture(CPicture& p, int w) {
  p.Init();
  if (!p.Resize(w, CMyFont::kMaxSize)) return;
  p.loaded = 1;
  p.maskValid = p.mask ? 1 : 0;
  std::fill(p.pixels, p.pixels + static_cast<size_t>(p.width) * p.height, CMyFont::kBlank);
  if (p.mask) std::memset(p.mask, 0, static_cast<size_t>(p.width) * p.height);
}

// Cuts the name to 255 bytes, so dst needs room for 256. A null source gives an empty name.
void CopyName(char* dst, const char* src) {
  size_t n = 0;
  if (src)
    while (n < 255 && src[n]) {
      dst[n] = src[n];
      ++n;
    }
  dst[n] = 0;
}

// Brings layout values computed in 64 bits back to int, held within plus or minus 2^30.
int Clamp64(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -(1 << 30), 1 << 30)); }

}  // namespace

CMyFont::CMyFont(CHostWindow* window) : window_(window) {
  const MyFontConfig& c = g_MyFontConfig;
  textMode_ = c.textMode == 1 ? 1 : 2;
  // Fixed here for the object's lifetime: the ruby picture and the cache are set up according to
  // it.
  rubyOn_ = c.rubyOn != 0;
  screenWidth_ = std::max(ScreenWidth, 1);
  // Twice the screen width, because each picture pixel is averaged from a 2 by 2 block.
  workWidth_ = 2 * screenWidth_;
  work_.assign(static_cast<size_t>(workWidth_) * workHeight_, kNoInk);
  MakeLinePicture(string_, screenWidth_);
  if (rubyOn_) MakeLinePicture(ruby_, screenWidth_);
  cache_ = std::make_unique<CStringImageCache>(ScreenWidth, ScreenHeight, rubyOn_);
  special_.Init();
  special_.LoadDWQ(textMode_ == 2 ? "sys\\spfont24" : "sys\\spfont24_1byte", 0);
  specialWidth_ = special_.width;
  // No clamped size equals -1, so no user font matches until one is loaded.
  userFontSize_ = -1;
  const char* builtin = textMode_ == 2 ? (c.mincho ? SjisLiteral("ＭＳ 明朝") : SjisLiteral("ＭＳ ゴシック"))
                                       : (c.mincho ? "Courier New" : "Consolas");
  CopyName(primaryFace_, c.faceGiven ? c.faceName : builtin);
  // The built-in face is kept apart, so that FontOf can fall back on it when the configured one
  // cannot be made.
  CopyName(fallbackFace_, builtin);
  for (int size : kPresetSizes) FontOf(size);
  // The preset loop only fills slots and selects nothing; PrintText renders nothing new until
  // SetFontSize is called.
  ready_ = 0;
  currentSize_ = -1;
}

CMyFont::~CMyFont() = default;

// Makes the font for a size once and keeps it in its slot. Null means that the size is out of
// range or that neither face could be made; an empty slot is tried again at the next call.
CHostFont* CMyFont::FontOf(int size) {
  if (size < 1 || size > kMaxSize) return nullptr;
  std::unique_ptr<CHostFont>& slot = fonts_[size];
  if (!slot) {
    const int weight = std::clamp(g_MyFontConfig.weight, 0, 1000);
    const bool italic = g_MyFontConfig.italic != 0;
    // The size arguments are twice those of a normal cell, to match the doubled work surface.
    slot = CHostFont::Create(primaryFace_, 2 * size, size, weight, italic);
    if (!slot) slot = CHostFont::Create(fallbackFace_, 2 * size, size, weight, italic);
  }
  return slot.get();
}

void CMyFont::SelectSize(int size) {
  // A font that cannot be made leaves the previous one selected; its slot is
  // tried again the next time.
  if (CHostFont* f = FontOf(size)) selected_ = f;
}

void CMyFont::SetFontSize(int size) {
  requestedSize_ = size;
  // Size 24 at 40 percent gives a ruby size of 9. The wide product keeps large sizes from
  // overflowing.
  rubySize_ = static_cast<int>(static_cast<int64_t>(size) * g_MyFontConfig.rubyPercent / 100);
  // Drawing uses the clamped size, while requestedSize_ stays as given and is part of the cache
  // lookup.
  const int s = std::clamp(size, 1, kMaxSize);
  if (s != currentSize_) {
    currentSize_ = s;
    SelectSize(s);
  }
  ready_ = 1;
}

void CMyFont::SetRubyFontSize(int size) {
  const int s = std::clamp(size, 1, kMaxSize);
  if (s != currentSize_) {
    currentSize_ = s;
    SelectSize(s);
  }
  // RenderRuby must select the base size again and set this back to 1, or the next new line would
  // not be drawn.
  ready_ = 0;
}

int CMyFont::LoadUserFont(const char* name) {
  userFont_ = std::make_unique<CUserFont>(name);
  // The user font is used only while the size being drawn equals its glyph size; at other sizes
  // the host fonts draw.
  userFontSize_ = userFont_->GlyphSize();
  return 1;
}

void CMyFont::TextOut(int x, int y, const uint8_t* bytes, int len, uint32_t pixel) {
  if (selected_)
    selected_->Draw32(work_.data(), workWidth_, workHeight_, workWidth_, x, y, reinterpret_cast<const char*>(bytes),
                      len, pixel);
}

// Clears columns x0 to x0 + w in work-surface pixels, clipped to the surface. The first row is
// filled and then copied to the others.
void CMyFont::ClearWork(int x0, int w, int rows) {
  const int a = std::max(x0, 0);
  const int b = std::min(x0 + w, workWidth_);
  rows = std::min(rows, workHeight_);
  if (b <= a || rows <= 0) return;
  uint32_t* first = work_.data() + a;
  std::fill(first, first + (b - a), kNoInk);
  for (int y = 1; y < rows; ++y)
    std::memcpy(first + static_cast<size_t>(y) * workWidth_, first, static_cast<size_t>(b - a) * 4);
}

// Averages 2 by 2 blocks of the work surface into picture pixels; x0, w and rows count picture
// pixels. With inkOnly off, blocks without ink blank the picture, which replaces the old line.
// With it on they leave it alone, so text can be laid over an edge that is already there.
void CMyFont::Resolve(CPicture* pic, int x0, int w, int rows, bool inkOnly) {
  if (!pic || !pic->pixels || !pic->mask) return;
  const int a = std::max(x0, 0);
  const int b = std::min({x0 + w, pic->width, workWidth_ / 2});
  rows = std::min({rows, pic->height, workHeight_ / 2});
  if (b <= a) return;
  for (int y = 0; y < rows; ++y) {
    const uint32_t* r0 = work_.data() + static_cast<size_t>(2 * y) * workWidth_;
    const uint32_t* r1 = r0 + workWidth_;
    uint32_t* dp = pic->pixels + static_cast<size_t>(y) * pic->width;
    uint8_t* da = pic->mask + static_cast<size_t>(y) * pic->width;
    for (int x = a; x < b; ++x) {
      // Most blocks hold no ink at all: both pixel pairs are "no ink".
      uint64_t top, bottom;
      // Reads two pixels at a time through memcpy, which has no alignment or aliasing demands.
      std::memcpy(&top, r0 + 2 * x, 8);
      std::memcpy(&bottom, r1 + 2 * x, 8);
      if (top == kNoInkPair && bottom == kNoInkPair) {
        if (!inkOnly) {
          dp[x] = kBlank;
          da[x] = 0;
        }
        continue;
      }
      const uint32_t q[4] = {r0[2 * x], r0[2 * x + 1], r1[2 * x], r1[2 * x + 1]};
      int k = 0;
      uint32_t sr = 0, sg = 0, sb = 0;
      for (uint32_t p : q) {
        if (p == kNoInk) continue;
        ++k;
        sr += p >> 16 & 0xFF;
        sg += p >> 8 & 0xFF;
        sb += p & 0xFF;
      }
      if (k == 0) {
        if (!inkOnly) {
          dp[x] = kBlank;
          da[x] = 0;
        }
        continue;
      }
      // Coverage goes to the mask and the colour is averaged over inked pixels only. Three red
      // pixels out of four give full red with mask 192, not a darker red.
      static constexpr uint8_t kAlpha[5] = {0, 64, 128, 192, 255};
      dp[x] = (sr / k) << 16 | (sg / k) << 8 | (sb / k);
      da[x] = kAlpha[k];
    }
  }
}

bool CMyFont::HasSpecialChar(int number) const {
  // The width of one glyph cell in the picture: 50 columns for double-byte text and 26 for
  // single-byte.
  const int cw = 24 * textMode_ + 2;
  // Cells lie side by side, so number 3 in double-byte mode takes columns 100 to 149 and needs a
  // picture at least 150 wide.
  return number >= 1 && number <= 20 && special_.loaded && special_.pixels && !special_.is8Bit &&
         number * cw <= special_.width && special_.height >= 48;
}

void CMyFont::DrawSpecialChar(int x, int y, uint32_t colour, int number) {
  // A glyph whose cell reaches past the picture draws nothing.
  if (!HasSpecialChar(number)) return;
  const int cw = 24 * textMode_ + 2;
  const int s = std::max(currentSize_, 1);
  // The target is in work-surface pixels. At size 24 it equals the source cell, so pixels are
  // taken one to one; other sizes pick the nearest source pixel by integer division.
  const int dw = s * textMode_ + 2;
  const int dh = 2 * s;
  const uint32_t* src = special_.pixels + (number - 1) * cw;
  const int pitch = special_.width;
  for (int dy = 0; dy < dh; ++dy) {
    const int ty = y + dy;
    if (ty < 0 || ty >= workHeight_) continue;
    // At size 12 the target has 24 rows, and its row 6 takes source row 12.
    const int sy = s == 24 ? dy : dy * 48 / dh;
    const uint32_t* srow = src + static_cast<size_t>(sy) * pitch;
    uint32_t* drow = work_.data() + static_cast<size_t>(ty) * workWidth_;
    for (int dx = 0; dx < dw; ++dx) {
      const int tx = x + dx;
      if (tx < 0 || tx >= workWidth_) continue;
      const int sx = s == 24 ? dx : dx * cw / dw;
      // The source serves only as a shape: black is empty, and any other colour is drawn in the
      // caller's.
      if (srow[sx] & 0xFFFFFF) drow[tx] = colour;
    }
  }
}

// Writes glyph values straight into the mask at picture size, without the work surface. The cuts
// drop the last columns and rows, so a shadow moved by one pixel stays inside its own cell.
void CMyFont::DrawUserFontChar(CPicture* pic, int x, int y, int cutColumns, int cutRows, const uint8_t* cell,
                               uint32_t pixel) {
  if (!userFont_ || !pic || !pic->pixels || !pic->mask) return;
  const int s = userFont_->GlyphSize();
  const int cols = s - cutColumns;
  const int rows = s - cutRows;
  if (cols <= 0 || rows <= 0) return;
  const uint8_t* g = userFont_->GetGlyph(cell);
  for (int r = 0; r < rows; ++r) {
    const int py = y + r;
    if (py < 0 || py >= pic->height) continue;
    for (int c = 0; c < cols; ++c) {
      const int px = x + c;
      if (px < 0 || px >= pic->width) continue;
      const uint8_t v = g[static_cast<size_t>(r) * s + c];
      // Empty glyph pixels are left as they are, so text drawn after its shadow does not erase it.
      if (!v) continue;
      const size_t i = static_cast<size_t>(py) * pic->width + px;
      pic->mask[i] = v;
      pic->pixels[i] = pixel;
    }
  }
}

// Returns the line's size as height << 16 | width, or 0 when it is neither cached nor can be
// rendered: 24 by 240 gives 1573104. The glyphs come from g_LineCells, which must be filled before
// the call and match the key and cellCount.
int CMyFont::PrintText(std::string_view key, int red, int green, int blue, int spacing, int edge,
                       const uint32_t* cellColors, int groupCount, int cellCount, const RubyGroup* groups,
                       const char* const* rubyText) {
  if (red == -1) red = 255;
  // A missing green copies red and a missing blue copies green, so the order matters: 10, -1, -1
  // gives the grey 10, 10, 10.
  if (green == -1) green = red;
  if (blue == -1) blue = green;
  const int argRed = red, argBlue = blue;
  const int n = std::clamp(cellCount, 0, kLineCells);
  // The first cell's colour stands for the line in the lookup, so the key itself must tell apart
  // lines that differ in later colours or in ruby.
  if (cellColors && n > 0) {
    red = static_cast<int>(cellColors[0] & 0xFF);
    green = static_cast<int>(cellColors[0] >> 8 & 0xFF);
    blue = static_cast<int>(cellColors[0] >> 16 & 0xFF);
  }
  // The first cell whose colour departs from the call's own; from there on ruby follows the cell
  // colours. It stays -1 when the ruby colour is fixed.
  int firstDiff = -1;
  if (cellColors && rubyOn_ && !g_MyFontConfig.rubyColorFix) {
    for (int i = 0; i < n; ++i) {
      const uint32_t c = cellColors[i];
      if (static_cast<int>(c & 0xFF) != argRed || static_cast<int>(c >> 16 & 0xFF) != argBlue) {
        firstDiff = i;
        break;
      }
    }
  }

  const int hit = cache_->Find(key, requestedSize_, red, green, blue, spacing, edge);
  // A hit needs no rendering, so it works even before a size has been set; it only makes the entry
  // current.
  if (hit >= 0) {
    currentEntry_ = hit;
    const CStringImageCache::Entry& e = cache_->GetEntry(hit);
    return e.height << 16 | e.width;
  }
  if (!ready_) return 0;

  const int s = std::clamp(currentSize_, 1, kMaxSize);
  const bool user = userFont_ && userFontSize_ == s;
  // A spacing that would make the pitch 0 or negative keeps one pixel.
  const int pitch = std::max(Clamp64(static_cast<int64_t>(textMode_ == 2 ? s : s / 2) + spacing), 1);
  // Size 24 with spacing 2 and 10 cells has a pitch of 26, a width of 260 and a span of 520 on the
  // work surface. The products are wide because a large spacing times 256 cells would overflow an
  // int.
  const int w = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(n) * pitch, screenWidth_));
  const int workSpan = static_cast<int>(std::min<int64_t>(2LL * n * pitch, workWidth_));
  const uint8_t* cells = g_LineCells;
  auto special = [&](int i) { return cells[2 * i] == 0x80; };
  bool anySpecial = false;
  for (int i = 0; i < n && !anySpecial; ++i) anySpecial = special(i);
  // Under a user font, the special characters still come from their picture
  // through the work surface (single-byte text has no user-font glyphs).
  const bool resolve = !user || (textMode_ == 2 && anySpecial);
  const bool drawSingle = !(user && textMode_ == 1);

  if (resolve) ClearWork(0, workSpan, 2 * s);
  // DrawUserFontChar writes only ink, so the previous line's mask has to be cleared by hand.
  if (user) {
    for (int y = 0; y < s; ++y) std::memset(string_.mask + static_cast<size_t>(y) * string_.width, 0, static_cast<size_t>(w));
  }

  // Edge pass.
  bool edgeDrawn = false;
  if (edge != -1 && drawSingle) {
    const uint32_t edgePix = static_cast<uint32_t>(edge) & 0xFFFFFF;
    for (int i = 0; i < n; ++i) {
      const int ox = 2 * pitch * i;
      const uint8_t* cell = cells + 2 * i;
      // Single-byte text and user glyphs get one shadow, a pixel right and down; the outline
      // pattern applies only to the double-byte drawing below.
      if (textMode_ == 1) {
        if (special(i)) DrawSpecialChar(ox + 2, 2, edgePix, cell[1]);
        else TextOut(ox + 2, 2, cell, 1, edgePix);
        continue;
      }
      if (user && !special(i)) {
        DrawUserFontChar(&string_, pitch * i + 1, 1, 1, 1, cell, edgePix);
        continue;
      }
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
          if (!g_MyFontConfig.fukuro[row][col]) continue;
          // One picture pixel is two work pixels, hence the doubled offsets.
          const int dx = 2 * (col - 1), dy = 2 * (row - 1);
          if (special(i)) DrawSpecialChar(ox + dx, dy, edgePix, cell[1]);
          else TextOut(ox + dx, dy, cell, 2, edgePix);
        }
    }
    edgeDrawn = true;
  }
  if (!user) {
    if (edgeDrawn) {
      // Writes blanks too, which removes the previous line. The work surface is then cleared, or
      // edge ink would be averaged into the text pass.
      Resolve(&string_, 0, w, s, false);
      ClearWork(0, workSpan, 2 * s);
    } else {
      for (int y = 0; y < s; ++y) {
        std::fill(string_.pixels + static_cast<size_t>(y) * string_.width,
                  string_.pixels + static_cast<size_t>(y) * string_.width + w, kBlank);
        std::memset(string_.mask + static_cast<size_t>(y) * string_.width, 0, static_cast<size_t>(w));
      }
    }
  } else if (resolve && edgeDrawn) {
    // Ink only here, because the user-font shadows are already in string_ and blanks would wipe
    // them.
    Resolve(&string_, 0, w, s, true);
    ClearWork(0, workSpan, 2 * s);
  }

  // Text pass.
  const uint32_t textPix = static_cast<uint32_t>(red & 0xFF) << 16 | static_cast<uint32_t>(green & 0xFF) << 8 |
                           static_cast<uint32_t>(blue & 0xFF);
  if (drawSingle) {
    for (int i = 0; i < n; ++i) {
      const int ox = 2 * pitch * i;
      const uint8_t* cell = cells + 2 * i;
      // Cell colours have red in the low byte and the work surface has it in the high one, so they
      // are converted.
      const uint32_t colour = cellColors ? ColorRefToPixel(cellColors[i]) : textPix;
      if (special(i)) DrawSpecialChar(ox, 0, colour, cell[1]);
      else if (textMode_ == 1) TextOut(ox, 0, cell, 1, colour);
      else if (user) DrawUserFontChar(&string_, pitch * i, 0, 0, 0, cell, colour);
      else TextOut(ox, 0, cell, 2, colour);
    }
  }
  if (resolve) Resolve(&string_, 0, w, s, true);
  if (!user && string_.pixels) string_.pixels[0] = kBlank;

  bool rubyDone = false;
  if (rubyOn_ && groupCount > 0 && groups && rubyText) {
    // A ruby size below 1 has no ruby; above 72 it is held at 72.
    if (std::min(rubySize_, kMaxSize) >= 1) {
      // Runs after the text has been resolved, because it clears and reuses the same work surface,
      // and before Add, which takes the finished ruby picture.
      RenderRuby(s, spacing, edge, n, cellColors, firstDiff, std::min(groupCount, kRubyGroups), groups, rubyText);
      rubyDone = true;
    }
  }

  // Uses the same values as the Find above, so that the next call with this line can hit.
  currentEntry_ = cache_->Add(key, requestedSize_, red, green, blue, spacing, edge, w, s, &string_,
                              rubyDone ? &ruby_ : nullptr);
  return s << 16 | w;
}

// Places each group's ruby centred over its base cells, pushes it clear of its neighbours and
// draws it into ruby_. It changes the selected size and must put it back before returning.
void CMyFont::RenderRuby(int s, int spacing, int edge, int n, const uint32_t* cellColors, int firstDiff,
                         int groupCount, const RubyGroup* groups, const char* const* rubyText) {
  const MyFontConfig& c = g_MyFontConfig;
  const int rs = std::clamp(rubySize_, 1, kMaxSize);
  // The advance from one ruby character to the next. The last position a character may start at is
  // one such advance before the line's end.
  const int q = Clamp64(static_cast<int64_t>(rs) + c.rubyGap);
  const int base = Clamp64(static_cast<int64_t>(s) + spacing);
  const int len = Clamp64(static_cast<int64_t>(base) * n);
  const int last = Clamp64(static_cast<int64_t>(len) - q);
  const bool single = textMode_ == 1;

  SetRubyFontSize(rs);
  const bool user = userFont_ && userFontSize_ == currentSize_;
  const int charBytes = single && !user ? 1 : 2;
  const int clearW = std::clamp(len, 0, ruby_.width);
  // Each group redraws only its own stretch, so marks from an earlier line between the groups have
  // to be cleared first.
  for (int y = 0; y < rs; ++y) std::memset(ruby_.mask + static_cast<size_t>(y) * ruby_.width, 0, static_cast<size_t>(clearW));

  uint32_t colour = static_cast<uint32_t>(c.rubyR & 0xFF) << 16 | static_cast<uint32_t>(c.rubyG & 0xFF) << 8 |
                    static_cast<uint32_t>(c.rubyB & 0xFF);
  const uint32_t edgePix = static_cast<uint32_t>(edge) & 0xFFFFFF;
  int e0 = 0;
  for (int gi = 0; gi < groupCount; ++gi) {
    const RubyGroup& grp = groups[gi];
    const int b = grp.base;
    int r = grp.ruby;
    const int f = grp.first;
    // Groups before the first differing cell keep the configured ruby colour.
    if (cellColors && firstDiff != -1 && firstDiff <= f && f < kLineCells) colour = ColorRefToPixel(cellColors[f]);
    int64_t start, end;
    if (r == -1) {
      r = b;
      // One mark centred over each base cell: with base 24 and q 10, the group at cell 1 starts at
      // 31 and steps by 24.
      start = (static_cast<int64_t>(base) - q) / 2 + static_cast<int64_t>(f) * base;
      end = static_cast<int64_t>(b - 1) * base + start;
    } else {
      // With base 24 and q 10, three ruby characters over two cells from cell 1 start at 33 and
      // the last one at 53. They cover 33 to 63, centred on 48 like their base.
      start = static_cast<int64_t>(b) * base / 2 - static_cast<int64_t>(r) * q / 2 + static_cast<int64_t>(f) * base;
      end = static_cast<int64_t>(q) * (r - 1) + start;
    }
    if (single) start /= 2, end /= 2;
    // The group first moves right of the previous ruby, then left if it passes the line's end. If
    // both apply, start is held at e0 and the characters are squeezed: with e0 at 40 and last at
    // 50, three characters step by 5.
    if (start < e0) end += e0 - start, start = e0;
    if (end > last) start -= end - last, end = last;
    start = std::max<int64_t>(start, e0);
    end = std::max(end, start);
    // Set before the skip below, so a group without text still reserves its place.
    e0 = static_cast<int>(std::min<int64_t>(q + end, last));
    const char* text = rubyText[gi];
    if (!text || r < 1) continue;
    const int x0 = Clamp64(start);
    const int step = Clamp64((end - start) / std::max(r - 1, 1));
    int runW = Clamp64(static_cast<int64_t>(step) * (r - 1) + (single ? q / 2 : q));
    runW = std::min(runW, screenWidth_ - x0);
    if (runW <= 0) continue;
    auto ch = [&](int j) { return reinterpret_cast<const uint8_t*>(text) + static_cast<size_t>(j) * charBytes; };

    // A one-pixel shadow under the ruby, whatever the pattern.
    if (!user) ClearWork(2 * x0, 2 * runW, 2 * rs);
    // As in PrintText, the edge is resolved with blanks and the text then goes over it with ink
    // only, here for one group's stretch at a time.
    if (edge != -1) {
      for (int j = 0; j < r; ++j) {
        if (user) DrawUserFontChar(&ruby_, x0 + 1 + step * j, 1, 1, 1, ch(j), edgePix);
        else TextOut(2 * x0 + 2 + 2 * step * j, 2, ch(j), charBytes, edgePix);
      }
    }
    if (!user) {
      Resolve(&ruby_, x0, runW, rs, false);
      ClearWork(2 * x0, 2 * runW, 2 * rs);
    }
    for (int j = 0; j < r; ++j) {
      if (user) DrawUserFontChar(&ruby_, x0 + step * j, 0, 0, 0, ch(j), colour);
      else TextOut(2 * x0 + 2 * step * j, 0, ch(j), charBytes, colour);
    }
    if (!user) Resolve(&ruby_, x0, runW, rs, true);
  }
  if (ruby_.pixels) ruby_.pixels[0] = kBlank;
  // The base size is selected again and the renderer stays ready, so that
  // the call's remaining lines are drawn too.
  currentSize_ = s;
  // SelectSize rather than SetFontSize, since requestedSize_ and rubySize_ have not changed.
  SelectSize(s);
  ready_ = 1;
}

// Here x and y are the line's origin; sx and sy move the source and the target alike. Returns
// false when the current entry is no longer live or nothing is left after trimming.
bool CMyFont::BltCurrent(int x, int y, int sx, int sy, int w, int h) {
  if (currentEntry_ < 0 || !cache_->IsLive(currentEntry_)) return false;
  const CStringImageCache::Entry& e = cache_->GetEntry(currentEntry_);
  // Never beyond the line's own rows and columns on the page.
  w = std::min(w, e.width - sx);
  // Other lines may share the page, so rows past this entry's height could belong to them.
  h = std::min(h, e.height - sy);
  if (sx < 0 || sy < 0 || w <= 0 || h <= 0) return false;
  cache_->Page()->Blt(x + sx, y + sy, sx, e.row + sy, w, h, 1);
  return true;
}

void CMyFont::PrintCached(int x, int y, int sx, int sy, int w, int h) {
  if (BltCurrent(x, y, sx, sy, w, h)) AddDirtyRect(x + sx, y + sy, w, h);
}

// Paints the first w columns in full and the next cell by the reveal effect.
void CMyFont::PrintCachedReveal(int x, int y, int sx, int sy, int w, int h, int cellSize, int flags, int progress) {
  if (currentEntry_ < 0 || !cache_->IsLive(currentEntry_)) return;
  // The result is not used: with w at 0 nothing is copied, but the first cell can still be
  // revealed.
  BltCurrent(x, y, sx, sy, w, h);
  if (progress > 0)
    cache_->PrintReveal(currentEntry_, x + sx + w, y + sy, sx + w, sy, cellSize, cellSize, flags, progress);
  // The dirty area includes the cell being revealed, to the right of the finished part.
  AddDirtyRect(x + sx, y + sy, w + cellSize, h);
}

void CMyFont::PrintCachedFade(int left, int right, int x, int y, int sx, int sy, int w, int h) {
  if (currentEntry_ < 0 || !cache_->IsLive(currentEntry_)) return;
  cache_->PrintFade(currentEntry_, left, right, requestedSize_, x + sx, y + sy, sx, sy, w, h);
  AddDirtyRect(x + sx, y + sy, w, h);
}

void CMyFont::PrintCachedRuby(int x, int y, int sx, int sy, int w, int h) {
  if (currentEntry_ < 0 || !cache_->IsLive(currentEntry_) || !cache_->RubyPage()) return;
  const CStringImageCache::Entry& e = cache_->GetEntry(currentEntry_);
  if (!e.ruby) return;
  const int rs = std::min(rubySize_, kMaxSize);
  // Ruby lies in the entry's own row on a second page. Its height comes from the latest
  // SetFontSize, not from the entry, so the size must still be the one the line was printed with.
  h = std::min({h, rs - sy, e.height - sy});
  w = std::min(w, e.width - sx);
  if (sx < 0 || sy < 0 || w <= 0 || h <= 0) return;
  // The ruby ends where the text begins: y 100, ruby size 9 and no offset put it on rows 91 to 99.
  const int dy = y + g_MyFontConfig.rubyDeltaY + sy - rs;
  cache_->RubyPage()->Blt(x + sx, dy, sx, e.row + sy, w, h, 1);
  AddDirtyRect(x + sx, dy, w, h);
}

void CMyFont::PrintCachedRubyFade(int left, int right, int x, int y, int sx, int sy, int w, int h) {
  if (currentEntry_ < 0 || !cache_->IsLive(currentEntry_) || !cache_->RubyPage()) return;
  const CStringImageCache::Entry& e = cache_->GetEntry(currentEntry_);
  if (!e.ruby) return;
  const int rs = std::min(rubySize_, kMaxSize);
  // The same height limit and placement as in PrintCachedRuby, so a fading ruby sits where the
  // plain one does.
  h = std::min({h, rs - sy, e.height - sy});
  if (sy < 0 || h <= 0) return;
  const int dy = y + g_MyFontConfig.rubyDeltaY + sy - rs;
  cache_->PrintRubyFade(currentEntry_, left, right, requestedSize_, x + sx, dy, sx, sy, w, h);
  AddDirtyRect(x + sx, dy, w, h);
}
