/*
 * Recognises the control codes of the text format, in a single-byte form (textMode 1) and a
 * double-byte Shift-JIS form (other modes). ClassifyTextCode looks at the bytes at p and reports a
 * code and the number of bytes it takes, including the digits of a numbered string. Colour codes
 * carry a table index, which TextCodeColor turns into a colour when given the same textMode. The
 * double-byte letters are written here as UTF-8 and converted once, on first use, into tables that
 * stay unchanged afterwards.
 */
#include "base/text/text_codes.h"

#include <string>
#include <vector>

#include "host/host_text.h"

namespace {

struct ColorEntry {
  const char* letter;  // UTF-8
  uint8_t r, g, b;
};

// The position in this table is the colour index, so inserting or moving a row changes the meaning
// of the rows after it. The first nine match kSingleColors in order and value, so indexes 0 to 8
// give the same colour in both modes.
constexpr ColorEntry kColors[] = {
    {"黒", 0, 0, 0},       {"青", 0, 0, 255},     {"赤", 255, 0, 0},     {"紫", 255, 0, 255},
    {"緑", 0, 255, 0},     {"水", 0, 255, 255},   {"黄", 255, 255, 0},   {"白", 255, 255, 255},
    {"橙", 255, 128, 0},   {"桜", 252, 210, 196}, {"桃", 246, 138, 147}, {"柿", 218, 96, 71},
    {"朱", 255, 138, 100}, {"狐", 167, 104, 57},  {"灰", 144, 125, 111}, {"鶯", 118, 104, 85},
    {"苔", 154, 142, 76},  {"苗", 156, 189, 103}, {"竹", 125, 162, 116}, {"碧", 75, 123, 114},
    {"鉄", 59, 72, 68},    {"藍", 53, 85, 90},    {"空", 95, 158, 185},  {"紺", 37, 48, 72},
    {"藤", 153, 131, 172}, {"梅", 159, 83, 104},  {"紅", 188, 58, 83},   {"苺", 197, 0, 79},
    {"杏", 226, 151, 103}, {"飴", 158, 113, 61},  {"枯", 234, 195, 150}, {"栗", 68, 21, 11},
    {"金", 168, 129, 0},   {"葉", 188, 207, 164}, {"鉛", 249, 251, 249}, {"肌", 242, 198, 172},
};

struct SingleColor {
  char letter;
  uint8_t r, g, b;
};
constexpr SingleColor kSingleColors[] = {
    {'B', 0, 0, 0},   {'U', 0, 0, 255},   {'R', 255, 0, 0},     {'P', 255, 0, 255}, {'G', 0, 255, 0},
    {'C', 0, 255, 255}, {'Y', 255, 255, 0}, {'W', 255, 255, 255}, {'O', 255, 128, 0},
};

// The single-byte special-character letters, in glyph order from 5.
constexpr char kSingleSpecials[] = "hsafcbr";

// Full-width forms of 0x20..0x7F and of 0xA0..0xDF, in byte order.
constexpr const char* kFullAscii =
    "　！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？"
    "＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［￥］＾＿"
    "‘ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝～■";
constexpr const char* kFullKana =
    "ア。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソ"
    "タチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";

// Character i of a string made up of double-byte characters, lead byte in the high half. A string
// too short yields 0, which matches no text, because ClassifyTextCode rejects a pair with a zero
// byte before comparing.
uint16_t Code(const std::string& sjis, size_t i) {
  if (sjis.size() < 2 * i + 2) return 0;
  return static_cast<uint16_t>(static_cast<uint8_t>(sjis[2 * i]) << 8 | static_cast<uint8_t>(sjis[2 * i + 1]));
}

struct Tables {
  uint16_t family, given, lineBreak, flower, ruby, rubyEnd, emphasis, system;
  std::vector<uint16_t> specials;  // the double-byte special letters, in glyph order from 5
  std::vector<uint16_t> colors;
  uint16_t fullWidth[256] = {};
  Tables() {
    // The order of the characters here must agree with the indexes read below.
    const std::string fixed = HostUtf8ToSjis("姓名改花［］強シ");
    family = Code(fixed, 0), given = Code(fixed, 1), lineBreak = Code(fixed, 2), flower = Code(fixed, 3);
    ruby = Code(fixed, 4), rubyEnd = Code(fixed, 5), emphasis = Code(fixed, 6), system = Code(fixed, 7);
    const std::string sp = HostUtf8ToSjis("心汗怒足猫息薔");
    for (size_t i = 0; i < 7; ++i) specials.push_back(Code(sp, i));
    for (const ColorEntry& c : kColors) colors.push_back(Code(HostUtf8ToSjis(c.letter), 0));
    const std::string a = HostUtf8ToSjis(kFullAscii);
    // Relies on kFullAscii holding one double-byte character for each of the 96 codes; one left
    // out would shift all that follow.
    for (int c = 0x20; c <= 0x7F; ++c) fullWidth[c] = Code(a, static_cast<size_t>(c - 0x20));
    const std::string k = HostUtf8ToSjis(kFullKana);
    for (int c = 0xA0; c <= 0xDF; ++c) fullWidth[c] = Code(k, static_cast<size_t>(c - 0xA0));
  }
};

const Tables& T() {
  // Built on the first call, so the conversion does not run during static initialisation, and
  // never deleted, so the tables remain usable until the program ends.
  static const Tables* t = new Tables();
  return *t;
}

constexpr uint16_t kFullDigit0 = 0x824F;  // "０"

// The value of the digit at p, or -1 for anything else, including too few bytes. The full-width
// digits are consecutive codes, so 0x82 0x52 gives 0x8252 - 0x824F = 3.
int DigitValue(const uint8_t* p, size_t avail, int textMode) {
  if (textMode == 1) return avail >= 1 && p[0] >= '0' && p[0] <= '9' ? p[0] - '0' : -1;
  if (avail < 2) return -1;
  const int code = p[0] << 8 | p[1];
  return code >= kFullDigit0 && code <= kFullDigit0 + 9 ? code - kFullDigit0 : -1;
}

}  // namespace

// Counts digits, not bytes; callers double the result for the double-byte form. The limit ends a
// number even when more digits follow: in mode 1, "123" gives 2 and the "3" is left as text.
int GetNumberLength(const uint8_t* p, size_t avail, int textMode) {
  const int max = textMode == 1 ? 2 : 4;
  const size_t step = textMode == 1 ? 1 : 2;
  int n = 0;
  while (n < max && avail >= step && DigitValue(p, avail, textMode) >= 0) {
    ++n;
    p += step;
    avail -= step;
  }
  return n;
}

// Expects a count from GetNumberLength for the same p and mode, since a non-digit would add -1.
// With a count of 0 the result is 0.
int ParseNumber(const uint8_t* p, int digits, int textMode) {
  int v = 0;
  const size_t step = textMode == 1 ? 1 : 2;
  for (int i = 0; i < digits; ++i) v = v * 10 + DigitValue(p + i * step, step, textMode);
  return v;
}

TextCode ClassifyTextCode(const uint8_t* p, size_t avail, int textMode, int systemCount, int userCount) {
  TextCode out;
  const Tables& t = T();
  if (textMode == 1) {
    // At the end of the text the result goes back as constructed, before a length is set.
    if (avail < 1 || p[0] == 0) return out;
    out.length = 1;
    const char c = static_cast<char>(p[0]);
    switch (c) {
      case 'L': out.code = kTextCodeFamilyName; return out;
      case 'F': out.code = kTextCodeGivenName; return out;
      case 'N': out.code = kTextCodeLineBreak; return out;
      case '[': out.code = kTextCodeRuby; return out;
      case ']': out.code = kTextCodeRubyEnd; return out;
      case '.': out.code = kTextCodeEmphasis; return out;
      default: break;
    }
    // Letter case matters: 'F' was taken above as the given name, while 'f' is special character
    // index 3; 'B' is a colour and 'b' a special character.
    for (int i = 0; kSingleSpecials[i]; ++i)
      if (c == kSingleSpecials[i]) {
        out.code = kTextCodeSpecial + i;
        return out;
      }
    for (size_t i = 0; i < std::size(kSingleColors); ++i)
      if (c == kSingleColors[i].letter) {
        out.code = kTextCodeColor + static_cast<int>(i);
        return out;
      }
    // Without system strings the letter is no code and falls through. "S12" gives number 12 and
    // length 3; a bare "S" gives number 0 and length 1.
    if (c == 'S' && systemCount > 0) {
      const int d = GetNumberLength(p + 1, avail - 1, 1);
      out.code = kTextCodeSystemString + ParseNumber(p + 1, d, 1);
      out.length = 1 + static_cast<size_t>(d);
      return out;
    }
    const int first = DigitValue(p, avail, 1);
    if (first >= 0 && first < userCount) {
      const int d = GetNumberLength(p, avail, 1);
      out.code = kTextCodeUserString + ParseNumber(p, d, 1);
      out.length = static_cast<size_t>(d);
    }
    return out;
  }

  // Both bytes must be present and non-zero, so half a character at the end of the text is never
  // compared with the tables.
  if (avail < 2 || p[0] == 0 || p[1] == 0) return out;
  out.length = 2;
  const uint16_t code = static_cast<uint16_t>(p[0] << 8 | p[1]);
  if (code == t.family) out.code = kTextCodeFamilyName;
  else if (code == t.given) out.code = kTextCodeGivenName;
  else if (code == t.lineBreak) out.code = kTextCodeLineBreak;
  else if (code == t.flower) out.code = kTextCodeFlower;
  else if (code == t.ruby) out.code = kTextCodeRuby;
  else if (code == t.rubyEnd) out.code = kTextCodeRubyEnd;
  else if (code == t.emphasis) out.code = kTextCodeEmphasis;
  // A fixed code found above ends the search; otherwise specials, colours and numbered strings are
  // tried in turn.
  if (out.code != kTextCodeNone) return out;
  for (size_t i = 0; i < t.specials.size(); ++i)
    if (code == t.specials[i]) {
      out.code = kTextCodeSpecial + static_cast<int>(i);
      return out;
    }
  for (size_t i = 0; i < t.colors.size(); ++i)
    if (code == t.colors[i]) {
      out.code = kTextCodeColor + static_cast<int>(i);
      return out;
    }
  if (code == t.system && systemCount > 0) {
    const int d = GetNumberLength(p + 2, avail - 2, 2);
    out.code = kTextCodeSystemString + ParseNumber(p + 2, d, 2);
    // Length is in bytes: the letter takes two and each digit two more, so a number of three
    // digits makes 8.
    out.length = 2 + 2 * static_cast<size_t>(d);
    return out;
  }
  const int first = DigitValue(p, avail, 2);
  if (first >= 0 && first < userCount) {
    const int d = GetNumberLength(p, avail, 2);
    out.code = kTextCodeUserString + ParseNumber(p, d, 2);
    out.length = 2 * static_cast<size_t>(d);
  }
  return out;
}

// Red sits in the low byte, as in a COLORREF: orange (255, 128, 0) becomes 0x0080FF. An index
// outside the table of the mode gives -1, which no colour can equal.
int64_t TextCodeColor(int index, int textMode) {
  if (textMode == 1) {
    if (index < 0 || index >= static_cast<int>(std::size(kSingleColors))) return -1;
    const SingleColor& c = kSingleColors[index];
    return c.r | c.g << 8 | c.b << 16;
  }
  if (index < 0 || index >= static_cast<int>(std::size(kColors))) return -1;
  const ColorEntry& c = kColors[index];
  return c.r | c.g << 8 | c.b << 16;
}

// Gives 0 for bytes outside 0x20..0x7F and 0xA0..0xDF, which the table leaves unfilled. 'A' (0x41)
// is entry 33 of kFullAscii, the full-width A.
uint16_t FullWidthOf(uint8_t c) { return T().fullWidth[c]; }
