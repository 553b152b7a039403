/*
 * Turns a text with "#" codes into lines of two-byte cells and hands each line to the font, which
 * renders it and copies the wanted characters to the screen. Print does this in one loop: it
 * decodes a byte or a code, appends cells, colours and ruby groups, and at a line end passes them
 * to PrintText and picks one of the copy calls. The other printing methods set the font size if
 * the font is not ready, leave fade or reveal settings in members for Print to read, and clear
 * them afterwards. Lines are built in shared globals, so two prints must not overlap.
 * GetPrintLength walks the same codes but only counts.
 */
#include "base/text/text_drawer.h"

#include <algorithm>
#include <cstring>

#include "base/text/my_font.h"
#include "base/text/text_codes.h"
#include "base/text/text_names.h"
#include "host/host_text.h"

namespace {

constexpr uint8_t kBar[2] = {0x81, 0x5C};       // "―"
constexpr uint8_t kEllipsis[2] = {0x81, 0x63};  // "…"

// Together with IsDouble this covers 0x20..0xFF without overlap, so only control bytes below 0x20
// fall through both tests.
bool IsSingle(uint8_t c) { return (c >= 0x20 && c <= 0x7F) || (c >= 0xA0 && c <= 0xDF); }
bool IsDouble(uint8_t c) { return (c >= 0x80 && c <= 0x9F) || c >= 0xE0; }

// Stops at cap even without a zero, so an entry that fills its whole field is not read past its
// end; null counts as empty.
size_t BoundedLength(const char* s, size_t cap) {
  if (!s) return 0;
  size_t n = 0;
  while (n < cap && s[n]) ++n;
  return n;
}

// The bytes of the closing ruby mark: "］", or "]" in single-byte mode.
bool IsRubyClose(const uint8_t* p, size_t avail, bool dbl) {
  if (!dbl) return avail >= 1 && p[0] == ']';
  return avail >= 2 && p[0] == 0x81 && p[1] == 0x6E;
}

}  // namespace

// The three ruby arrays get their full size here and are indexed, not grown, so a group may be
// stored only while groups is below kRubyGroups.
CTextDrawer::CTextDrawer(CMyFont* font)
    : font_(font),
      rubyText_(kRubyGroups, nullptr),
      rubyGroups_(kRubyGroups, RubyGroup{0, 0, 0, 0}),
      rubyAt_(kRubyGroups, 0) {}

CTextDrawer::~CTextDrawer() = default;

// Any setting other than 1 means double-byte mode. GetPrintLength divides by the result, so it has
// to stay 1 or 2, the bytes of a character.
int CTextDrawer::TextMode() const { return g_MyFontConfig.textMode == 1 ? 1 : 2; }

const char* CTextDrawer::FamilyTag() const {
  const char* s = names_ ? names_->FamilyNameTag() : nullptr;
  return s ? s : SjisLiteral("《◆姓》");
}
const char* CTextDrawer::GivenTag() const {
  const char* s = names_ ? names_->GivenNameTag() : nullptr;
  return s ? s : SjisLiteral("《◆名》");
}
// A negative count becomes 0, which makes SystemString and UserString refuse every number.
int CTextDrawer::SystemCount() const { return names_ ? std::max(names_->SystemOkikaeCount(), 0) : 0; }
int CTextDrawer::UserCount() const { return names_ ? std::max(names_->OkikaeCount(), 0) : 0; }
const char* CTextDrawer::SystemString(int n) const {
  return names_ && n >= 0 && n < SystemCount() ? names_->GetSystemOkikae(n) : nullptr;
}
const char* CTextDrawer::UserString(int n) const {
  return names_ && n >= 0 && n < UserCount() ? names_->GetOkikae(n) : nullptr;
}

int CTextDrawer::Print(int from, int to, int x, int y, const char* text, int size, int red, int green, int blue,
                       int spacing, int lineFeed, int edge, int firstRow, int rowCount) {
  // The order matters, as each default takes the settled value before it: 100, -1, -1 becomes the
  // grey 100, 100, 100, and three times -1 becomes white.
  if (red == -1) red = 255;
  if (green == -1) green = red;
  if (blue == -1) blue = green;
  if (lineFeed == -1) lineFeed = size + 4;
  if (firstRow == -1) firstRow = 0, rowCount = size;
  int result = -to;
  if (!text || !font_) {
    // The ready mark is dropped on this early way out too, so that the next wrapper call sets its
    // own font size instead of keeping this one.
    if (font_) font_->SetReady(false);
    return result;
  }
  const int mode = TextMode();
  const bool dbl = mode == 2;
  const bool rubyOn = g_MyFontConfig.rubyOn != 0;
  const bool specialEllipsis = font_->HasSpecialChar(1);
  const bool specialDash = font_->HasSpecialChar(4);
  const int systemCount = SystemCount();
  const int userCount = UserCount();
  const uint8_t* s = reinterpret_cast<const uint8_t*>(text);
  const size_t len = std::strlen(text);
  uint32_t colour = Rgb(red, green, blue);

  size_t pos = 0, lineStart = 0;
  int cells = 0, groups = 0;
  bool colorsOn = false;
  // The work areas are members that keep their room from call to call: a
  // print of lines already drawn (every frame of a message) allocates
  // nothing.
  key_.clear();
  rubyStore_.clear();
  std::string& expansions = expansions_;
  expansions.clear();
  std::vector<size_t>& rubyAt = rubyAt_;

  // Cells past kLineCells are dropped while the loop goes on reading, so an overlong line loses
  // its tail but the following lines still start at the right byte.
  auto addCell = [&](uint8_t a, uint8_t b) {
    if (cells >= kLineCells) return;
    g_LineCells[2 * cells] = a;
    g_LineCells[2 * cells + 1] = b;
    g_LineCellColors[cells] = colour;
    ++cells;
  };
  // Inserts a name or string as raw cells; nothing when it would not fit.
  auto addText = [&](const char* t, size_t cap) {
    const size_t n = BoundedLength(t, cap);
    // The zero keeps neighbouring texts apart in the key: "ab" and "c" must not look like "a" and
    // "bc". It cannot occur in the source bytes either, since their length comes from strlen.
    expansions.push_back('\0');
    expansions.append(t ? t : "", n);
    // Rounds up in double-byte mode: 5 bytes need 3 cells, the last one filled with a blank.
    const int need = dbl ? static_cast<int>((n + 1) / 2) : static_cast<int>(n);
    if (cells + need > kLineCells) return;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(t);
    if (dbl) {
      // A lone last byte keeps a blank beside it, so that no cell holds the
      // zero that ends the line.
      for (size_t i = 0; i < n; i += 2) addCell(p[i], i + 1 < n ? p[i + 1] : ' ');
    } else {
      for (size_t i = 0; i < n; ++i) addCell(p[i], p[i]);
    }
  };
  // Scans ruby or emphasis text from pos up to its closing mark. Returns the
  // number of characters before the mark, or -1 when there is no mark.
  auto scanRuby = [&](size_t* at) -> int {
    const size_t step = dbl ? 2 : 1;
    size_t p = *at;
    int reads = 0;
    // The mark counts as one of the 100 reads, so at most 99 characters can stand before it.
    // Failure also moves the position: the characters read are skipped, not printed.
    while (reads < 100) {
      if (p >= len || (dbl && p + 1 >= len)) {
        *at = std::min(p, len);
        return -1;
      }
      // Stops on the carriage return without taking it, so the main loop still sees the line feed
      // and ends the line.
      if (s[p] == '\r' && (!dbl || s[p + 1] == '\n')) {
        *at = p;
        return -1;
      }
      ++reads;
      if (IsRubyClose(s + p, len - p, dbl)) {
        *at = p + step;
        return reads - 1;
      }
      p += step;
    }
    *at = p;
    return -1;
  };
  // Returns an offset because a later append may move the buffer; pointers are taken only when the
  // line is complete. Three double-byte characters store 6 bytes of text and 8 zeros.
  auto storeRuby = [&](size_t start, int chars) -> size_t {
    const size_t at = rubyStore_.size();
    const size_t bytes = static_cast<size_t>(chars) * (dbl ? 2 : 1);
    rubyStore_.append(text + start, bytes);
    rubyStore_.append(static_cast<size_t>(chars) * 2 + 2, '\0');
    return at;
  };

  for (;;) {
    // At pos == len this reads the terminating zero, which is how a last line without a line feed
    // gets drawn. A text ending in a line feed hands one more, empty line to PrintText.
    const uint8_t c = s[pos];
    bool lineEnd = false;
    bool textEnd = false;
    if (c == '#') {
      const TextCode tc = ClassifyTextCode(s + pos + 1, len - pos - 1, mode, systemCount, userCount);
      if (tc.length == 0) {
        // A code cut off by the end of the text ends the text.
        pos = len;
        textEnd = lineEnd = true;
      } else {
        // Moves past the code before acting on it, since the ruby branches read on from pos.
        pos += 1 + tc.length;
        const int code = tc.code;
        if (code == kTextCodeFamilyName) {
          addText(FamilyTag(), 16);
        } else if (code == kTextCodeGivenName) {
          addText(GivenTag(), 16);
        } else if (code == kTextCodeFlower) {
          addText(SjisLiteral("花の名前"), 64);
        } else if (code == kTextCodeRuby) {
          if (pos >= len) {
            textEnd = lineEnd = true;
          } else {
            const size_t countBytes = s[pos] < 0x80 ? 1 : 2;
            if (countBytes == 2 && pos + 1 >= len) {
              pos = len;
              textEnd = lineEnd = true;
            } else {
              int b = -1;
              if (countBytes == 1 && s[pos] >= '1' && s[pos] <= '9') b = s[pos] - '0';
              // Full-width 1 to 9 are 0x82 0x50 to 0x82 0x58, so a trail byte of 0x53 gives 4.
              // Both digit widths are accepted in either text mode.
              if (countBytes == 2 && s[pos] == 0x82 && s[pos + 1] >= 0x50 && s[pos + 1] <= 0x58) b = s[pos + 1] - 0x4F;
              pos += countBytes;
              // Without a digit from 1 to 9 nothing is scanned, and what follows is printed as
              // ordinary text.
              if (b >= 1) {
                const size_t start = pos;
                const int r = scanRuby(&pos);
                // The scan comes before these tests on purpose: with ruby off or the groups full,
                // pos has still passed the ruby text, which would otherwise appear in the line.
                if (r > 0 && rubyOn && groups < kRubyGroups) {
                  // The base characters stand before the code: with 5 cells written and b = 2 the
                  // group starts at cell 3.
                  rubyGroups_[static_cast<size_t>(groups)] = RubyGroup{b, r, cells - b, 0};
                  rubyAt[static_cast<size_t>(groups)] = storeRuby(start, r);
                  ++groups;
                }
              }
            }
          }
        } else if (code == kTextCodeEmphasis) {
          const size_t start = pos;
          const int j = scanRuby(&pos);
          if (j > 0 && groups < kRubyGroups) {
            // Emphasis covers as many cells before the code as its text has characters. The -1
            // sets it apart from ruby, whose count is at least 1 here.
            rubyGroups_[static_cast<size_t>(groups)] = RubyGroup{j, -1, cells - j, 0};
            rubyAt[static_cast<size_t>(groups)] = storeRuby(start, j);
            ++groups;
          }
        } else if (code >= kTextCodeSpecial && code < kTextCodeColor) {
          // A first byte of 0x80 marks a special character. Numbers 1 to 4 belong to the ellipsis
          // and the dash pieces below, so code 50 starts at 5 and code 52 gives 7.
          addCell(0x80, static_cast<uint8_t>(code - 45));
        } else if (code >= kTextCodeColor && code < kTextCodeSystemString) {
          const int64_t cc = TextCodeColor(code - kTextCodeColor, mode);
          if (cc >= 0) {
            if (!colorsOn) {
              colorsOn = true;
              for (int i = 0; i < cells; ++i) g_LineCellColors[i] = colour;
            }
            colour = static_cast<uint32_t>(cc);
          }
        } else if (code >= kTextCodeSystemString && code < kTextCodeUserString) {
          if (const char* t = SystemString(code - kTextCodeSystemString)) addText(t, 64);
        } else if (code >= kTextCodeUserString) {
          if (const char* t = UserString(code - kTextCodeUserString)) addText(t, 64);
        } else if (code == kTextCodeLineBreak) {
          // Only the code is taken: a line feed right after it ends a second, empty line.
          lineEnd = true;
        }
      }
    } else if (c == 0) {
      lineEnd = textEnd = true;
    } else if (c == '\n') {
      lineEnd = true;
      ++pos;  // the line feed belongs to the line it ends
    } else if (IsSingle(c)) {
      if (dbl) {
        // A zero first byte would end the line early; IsSingle accepts just the ranges for which
        // FullWidthOf has a form.
        const uint16_t fw = FullWidthOf(c);
        addCell(static_cast<uint8_t>(fw >> 8), static_cast<uint8_t>(fw));
      } else {
        addCell(c, c);
      }
      ++pos;
    } else if (IsDouble(c)) {
      if (dbl && pos + 1 >= len) {
        // A lead byte without its trail ends the text.
        pos = len;
        textEnd = lineEnd = true;
      } else {
        // Can be false only in single-byte mode, where a last byte has no partner to compare.
        const bool pair = pos + 1 < len;
        // Without the special-character picture the ellipsis and the dash
        // stay the font's own characters, so the text never loses them.
        if (pair && santenUse_ && s[pos] == kEllipsis[0] && s[pos + 1] == kEllipsis[1] && specialEllipsis) {
          addCell(0x80, 1);
        } else if (pair && dashUse_ && s[pos] == kBar[0] && s[pos + 1] == kBar[1] && specialDash) {
          const bool barBefore = pos >= 2 && s[pos - 2] == kBar[0] && s[pos - 1] == kBar[1];
          const bool barAfter = pos + 3 < len && pos + 3 < 256 && s[pos + 2] == kBar[0] && s[pos + 3] == kBar[1];
          // Dashes in a row join up from a first piece 2, middle pieces 3 and a last piece 4:
          // three at the start of a text give 2, 3, 4, two give 2, 4, and a lone one gives 2.
          addCell(0x80, !barBefore ? 2 : barAfter ? 3 : 4);
        } else if (dbl) {
          addCell(s[pos], s[pos + 1]);
        } else {
          addCell(c, c);
        }
        pos += dbl ? 2 : 1;
      }
    } else {
      // The carriage return lands here, so "\r\n" ends a line just as "\n" does.
      ++pos;  // other control bytes
    }

    if (!lineEnd) continue;

    // The line: its source bytes (and what its names became) are its key.
    key_.assign(text + lineStart, std::min(pos, len) - lineStart);
    key_ += expansions;
    // The zero goes after the last cell, at byte 2 * kLineCells of a full line, so the array needs
    // room beyond its cells.
    g_LineCells[2 * cells] = 0;
    for (int g = 0; g < groups; ++g) rubyText_[static_cast<size_t>(g)] = rubyStore_.data() + rubyAt[static_cast<size_t>(g)];
    const int r = font_->PrintText(key_, red, green, blue, spacing, edge, colorsOn ? g_LineCellColors : nullptr, groups,
                                   cells, rubyGroups_.data(), rubyText_.data());
    if (r > 0) {
      // The pixel step from one character to the next, kept at 1 or more because it divides below.
      // Size 24 with spacing 1 gives 25 in double-byte mode, so a width of 500 in the low 16 bits
      // of r means 20 characters.
      const int unit = std::max((dbl ? size : size / 2) + spacing, 1);
      const int count = (r & 0xFFFF) / unit;
      const int shown = std::min(count, to);
      // Beyond the line's end the width would turn negative. With unit 25, from 3, to 8 and 10
      // characters, the copy starts at column 75 and is 125 wide.
      if (from <= count) {
        const int sx = unit * from;
        const int width = (shown - from) * unit;
        if (fadeOn_) {
          font_->PrintCachedFade(fadeLeft_, fadeRight_, x, y, sx, firstRow, width, rowCount);
        } else if (revealFlags_ >= 1 && count > shown) {
          font_->PrintCachedReveal(x, y, sx, firstRow, width, rowCount, size, revealFlags_, revealProgress_);
        } else if (from < count) {
          font_->PrintCached(x, y, sx, firstRow, width, rowCount);
        }
        // A print of only part of the glyph rows leaves the ruby out.
        if (rubyOn && from < count && groups > 0 && rowCount >= size) {
          if (fadeOn_) {
            font_->PrintCachedRubyFade(fadeLeft_, fadeRight_, x, y, sx, firstRow, width, font_->RubySize());
          } else {
            font_->PrintCachedRuby(x, y, sx, firstRow, width, font_->RubySize());
          }
        }
      }
      // Each rendered line overwrites this, so the last one decides: 20 characters with to = 12
      // return 8, with to = 1000 they return -980.
      result = count - to;
    }
    // Moves down even when nothing was rendered, so empty lines keep their height.
    y += lineFeed;
    cells = groups = 0;
    colorsOn = false;
    expansions.clear();
    rubyStore_.clear();
    lineStart = std::min(pos, len);
    if (textEnd) break;
  }
  font_->SetReady(false);
  return result;
}

int CTextDrawer::PrintReveal(int from, int count, int x, int y, const char* text, int size, int red, int green,
                             int blue, int spacing, int lineFeed, int edge, int flags, int progress) {
  // Set before Print and cleared after it, or the next ordinary print would run with the reveal
  // still on.
  revealFlags_ = flags;
  revealProgress_ = progress;
  if (font_ && !font_->IsReady()) font_->SetFontSize(size);
  // The range is half open: from 5 with count 3 shows characters 5 to 7 and makes 8 the one being
  // revealed.
  const int r = Print(from, from + count, x, y, text, size, red, green, blue, spacing, lineFeed, edge, -1, 0);
  if (font_) font_->SetReady(false);
  revealFlags_ = 0;
  revealProgress_ = 0;
  return r;
}

int CTextDrawer::PrintSimple(int firstRow, int rowCount, int x, int y, const char* text, int size) {
  if (font_ && !font_->IsReady()) font_->SetFontSize(size);
  // An end of 1000 asks for the whole line, since Print cuts it to the line's own count.
  const int r = Print(0, 1000, x, y, text, size, 255, 255, 255, 1, 40, 0, firstRow, rowCount);
  if (font_) font_->SetReady(false);
  return r;
}

int CTextDrawer::PrintColor(int x, int y, const char* text, int size, int red, int green, int blue, int spacing,
                            int lineFeed, int edge) {
  if (font_ && !font_->IsReady()) font_->SetFontSize(size);
  const int r = Print(0, 1000, x, y, text, size, red, green, blue, spacing, lineFeed, edge, -1, 0);
  if (font_) font_->SetReady(false);
  return r;
}

int CTextDrawer::PrintEx(int left, int right, int x, int y, const char* text, int size, int red, int green, int blue,
                         int spacing) {
  if (font_ && !font_->IsReady()) font_->SetFontSize(size);
  fadeOn_ = 1;
  fadeLeft_ = left;
  fadeRight_ = right;
  const int r = Print(0, 1000, x, y, text, size, red, green, blue, spacing, -1, -1, -1, 0);
  // The two columns can keep their values, as Print reads them only while fadeOn_ is set.
  fadeOn_ = 0;
  if (font_) font_->SetReady(false);
  return r;
}

int CTextDrawer::GetPrintLength(const char* text) const {
  if (!text) return 0;
  const int mode = TextMode();
  const bool dbl = mode == 2;
  const uint8_t* s = reinterpret_cast<const uint8_t*>(text);
  const size_t len = std::strlen(text);
  int count = 0;
  bool counting = true;
  size_t pos = 0;
  // Only a line feed byte ends the count; a line break code adds one and the loop goes on.
  while (pos < len && s[pos] != '\n') {
    const uint8_t c = s[pos];
    if (c == '#') {
      const TextCode tc = ClassifyTextCode(s + pos + 1, len - pos - 1, mode, SystemCount(), UserCount());
      if (tc.length == 0) break;
      pos += 1 + tc.length;
      const int code = tc.code;
      if (code == kTextCodeFamilyName || code == kTextCodeGivenName) {
        const size_t n = BoundedLength(code == kTextCodeFamilyName ? FamilyTag() : GivenTag(), 16);
        count += static_cast<int>(dbl ? n / 2 : n);
      } else if (code >= kTextCodeSystemString) {
        const char* t = code < kTextCodeUserString ? SystemString(code - kTextCodeSystemString)
                                                   : UserString(code - kTextCodeUserString);
        // The mode is also the bytes per character: a 12-byte string counts 6 in double-byte mode
        // and 12 in single-byte mode.
        if (t) count += static_cast<int>(BoundedLength(t, 64) / static_cast<size_t>(mode));
      } else if (code >= kTextCodeSpecial && code < kTextCodeColor) {
        ++count;
      } else if (code == kTextCodeLineBreak) {
        ++count;
        if (pos < len) ++pos;  // the byte after the code is not counted
      } else if (code == kTextCodeRuby || code == kTextCodeEmphasis) {
        // The base characters came before the code and are already counted; counting resumes at a
        // kTextCodeRubyEnd code.
        counting = false;
      } else if (code == kTextCodeRubyEnd) {
        counting = true;
      }
    } else if (IsSingle(c)) {
      if (counting) ++count;
      ++pos;
    } else if (IsDouble(c)) {
      if (dbl && pos + 1 >= len) break;
      if (counting) ++count;
      pos += dbl ? 2 : 1;
    } else {
      ++pos;
    }
  }
  return count;
}
