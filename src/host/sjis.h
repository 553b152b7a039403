// Shift-JIS byte rules, in one place. The data are Shift-JIS; a lead byte and
// its trail byte always stay together, and a trail byte may equal an ASCII
// letter or a backslash (0x5C), so it is never lower-cased or split at.
//
// Different parts of the engine take different ranges for a lead byte, and a
// game's data rely on each: keep to the test the caller names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// File names and the text printer: 0x80-0x9F or 0xE0-0xFF.
inline bool SjisIsLead(unsigned char b) { return (b >= 0x80 && b <= 0x9F) || b >= 0xE0; }
// Pack keys and font face names: any byte of 0x80 or above.
inline bool SjisIsLeadWide(unsigned char b) { return b >= 0x80; }
// User bitmap fonts: 0x81-0x9F or 0xE0-0xEF, the rows their glyph table has.
inline bool SjisIsLeadUserFont(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF); }

// The length of the longest start of text (len bytes) of at most room bytes
// that does not split a double-byte character (SjisIsLead); a lead byte
// that ends the text counts alone.
inline size_t SjisFitLength(const char* text, size_t len, size_t room) {
  size_t n = 0;
  while (n < len) {
    const size_t step = SjisIsLead(static_cast<unsigned char>(text[n])) && n + 1 < len ? 2 : 1;
    if (n + step > room) break;
    n += step;
  }
  return n;
}

// A text into a field of cap bytes: at most cap - 1 bytes of it, cut as
// above, the rest of the field NULs (all NULs for a null text).
void SjisCopyField(char* to, const char* text, size_t cap);

// ASCII lower-casing of a NUL-terminated name into dst (room for cap bytes,
// always terminated). Trail bytes are copied unchanged.
void SjisLowerCopy(char* dst, size_t cap, const char* src);
// The same in place.
void SjisLowerInPlace(char* s);
// The engine's one compare without regard to ASCII case: bytes compared
// after SjisLower of each (trail bytes as they are); 0 when equal, else the
// sign of the first difference (a shorter name first).
int SjisCompareNoCase(std::string_view a, std::string_view b);
// The last real backslash (not a trail byte) of s, or null.
const char* SjisFindLastBackslash(const char* s);
// Copies s to dst turning every real backslash into a slash (cap as above).
void SjisBackslashToSlash(char* dst, size_t cap, const char* src);
