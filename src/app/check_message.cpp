/*
 * Copies a text into a fixed buffer in one pass, putting numbers in for "%d" and stopping at the
 * first piece that does not fit.
 */
#include "app/check_message.h"

#include <cstdio>
#include <cstring>

#include "host/sjis.h"

void FormatCheckMessage(char* out, size_t size, const char* format, int first, int second) {
  if (!out || size == 0) return;
  size_t n = 0;
  int used = 0;
  auto put = [&](const char* s, size_t len) {
    // Strictly below size, which keeps a byte for the NUL: a size of 4 takes three bytes.
    if (n + len >= size) return false;
    std::memcpy(out + n, s, len);
    n += len;
    return true;
  };
  for (const char* p = format ? format : ""; *p;) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (SjisIsLead(c) && p[1]) {
      if (!put(p, 2)) break;
      p += 2;
      continue;
    }
    // A third "%d" has no number left and is copied as text.
    if (c == '%' && p[1] == 'd' && used < 2) {
      char number[16];
      const int len = std::snprintf(number, sizeof(number), "%d", used == 0 ? first : second);
      ++used;
      if (!put(number, static_cast<size_t>(len))) break;
      p += 2;
      continue;
    }
    if (c == '%' && p[1] == '%') {
      if (!put("%", 1)) break;
      p += 2;
      continue;
    }
    if (!put(p, 1)) break;
    ++p;
  }
  out[n] = '\0';
}
