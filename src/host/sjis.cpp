/*
 * Walks Shift-JIS strings byte by byte and uses SjisIsLead to step over two-byte characters as
 * units, so that case folding and backslash handling reach single-byte characters only. The
 * functions share no state; those that fill another buffer work within the caller's cap.
 */
#include "host/sjis.h"

#include <cstring>

namespace {

inline char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

}  // namespace

void SjisLowerCopy(char* dst, size_t cap, const char* src) {
  if (cap == 0) return;
  size_t o = 0;
  for (size_t i = 0; src[i] != '\0' && o + 1 < cap; ++i) {
    unsigned char b = static_cast<unsigned char>(src[i]);
    if (SjisIsLead(b)) {
      dst[o++] = src[i];
      if (src[i + 1] == '\0' || o + 1 >= cap) break;
      dst[o++] = src[++i];
    } else {
      dst[o++] = Lower(src[i]);
    }
  }
  dst[o] = '\0';
}

void SjisLowerInPlace(char* s) {
  for (size_t i = 0; s[i] != '\0'; ++i) {
    if (SjisIsLead(static_cast<unsigned char>(s[i]))) {
      // A lead byte can be the last byte before the NUL; skipping a trail byte there would carry i
      // past the end of the string.
      if (s[i + 1] == '\0') break;
      ++i;
    } else {
      s[i] = Lower(s[i]);
    }
  }
}

int SjisCompareNoCase(std::string_view a, std::string_view b) {
  // Walk both names together; trail bytes compare as they are.
  bool trail_a = false;
  bool trail_b = false;
  for (size_t i = 0;; ++i) {
    if (i == a.size() || i == b.size()) return a.size() == b.size() ? 0 : (i == a.size() ? -1 : 1);
    unsigned char ca = static_cast<unsigned char>(a[i]);
    unsigned char cb = static_cast<unsigned char>(b[i]);
    unsigned char la = (!trail_a && ca >= 'A' && ca <= 'Z') ? ca + 32 : ca;
    unsigned char lb = (!trail_b && cb >= 'A' && cb <= 'Z') ? cb + 32 : cb;
    if (la != lb) return la < lb ? -1 : 1;
    // The byte after a lead is a trail whatever its value: in 0x83 0x83 0x41 the second 0x83
    // starts nothing, so 0x41 is folded as a letter.
    trail_a = !trail_a && SjisIsLead(ca);
    trail_b = !trail_b && SjisIsLead(cb);
  }
}

const char* SjisFindLastBackslash(const char* s) {
  const char* last = nullptr;
  for (size_t i = 0; s[i] != '\0'; ++i) {
    if (SjisIsLead(static_cast<unsigned char>(s[i]))) {
      if (s[i + 1] == '\0') break;
      ++i;
    } else if (s[i] == '\\') {
      last = s + i;
    }
  }
  return last;
}

void SjisBackslashToSlash(char* dst, size_t cap, const char* src) {
  if (cap == 0) return;
  size_t o = 0;
  for (size_t i = 0; src[i] != '\0' && o + 1 < cap; ++i) {
    if (SjisIsLead(static_cast<unsigned char>(src[i]))) {
      dst[o++] = src[i];
      if (src[i + 1] == '\0' || o + 1 >= cap) break;
      dst[o++] = src[++i];
    } else {
      dst[o++] = src[i] == '\\' ? '/' : src[i];
    }
  }
  dst[o] = '\0';
}

void SjisCopyField(char* to, const char* text, size_t cap) {
  std::memset(to, 0, cap);
  // At least one zero from the memset stays as the terminator. With cap 4 and two double-byte
  // characters only the first fits into 3 bytes, so 2 bytes are copied.
  if (text) std::memcpy(to, text, SjisFitLength(text, strnlen(text, cap), cap - 1));
}
