// The "#" codes of printed text, the colours they name and the full-width
// forms of single-byte characters.
#pragma once

#include <cstddef>
#include <cstdint>

// Code numbers.
enum ETextCode {
  kTextCodeNone = -1,
  kTextCodeFamilyName = 0,
  kTextCodeGivenName = 1,
  kTextCodeLineBreak = 2,
  kTextCodeFlower = 3,
  kTextCodeRuby = 4,
  kTextCodeRubyEnd = 5,
  kTextCodeEmphasis = 6,
  kTextCodeSpecial = 50,    // 50 + i: special character i + 5
  kTextCodeColor = 100,     // 100 + i: colour i
  kTextCodeSystemString = 1000,  // 1000 + n
  kTextCodeUserString = 2000,    // 2000 + n
};

struct TextCode {
  int code = kTextCodeNone;
  size_t length = 0;  // bytes after the "#" that the code takes (letter and digits)
};

// Classifies the code after a "#": p points at the code letter and avail
// counts the bytes up to the text's end. The letter is 2 bytes in double-byte
// mode (textMode 2) and 1 byte in single-byte mode; the replacement-string
// codes also take their digits. length 0 when the letter is not all there.
TextCode ClassifyTextCode(const uint8_t* p, size_t avail, int textMode, int systemCount, int userCount);

// Digits at p (full-width "０".."９" in double-byte mode, at most 4; "0".."9"
// in single-byte mode, at most 2), never beyond avail bytes.
int GetNumberLength(const uint8_t* p, size_t avail, int textMode);
int ParseNumber(const uint8_t* p, int digits, int textMode);

// COLORREF (red in the low byte) of colour code 100 + index; -1 outside.
int64_t TextCodeColor(int index, int textMode);

// The full-width Shift-JIS form of a single-byte character 0x20..0x7F or
// 0xA0..0xDF (lead << 8 | trail); 0 for any other byte.
uint16_t FullWidthOf(uint8_t c);
