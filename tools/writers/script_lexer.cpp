/*
 * Turns UTF-8 script source into tokens in one pass over the bytes, and checks or converts the two
 * encodings involved. LexScript tries the same kinds in turn at each position: line end, blank,
 * comment, number, name, string, punctuation. String text goes through ScriptToSjis piece by
 * piece, so a token holds both its source spelling and its Shift-JIS bytes. A fault adds a message
 * and clears the result flag but does not stop the pass, so one call can report several.
 * ScriptIsUtf8 and ScriptIsSjis stand apart and give the line of the first bad byte.
 */
#include "writers/script_lexer.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "host/host_text.h"

namespace {

// The length comes from the top bits of the first byte: 0xE3 masked with 0xF0 is 0xE0, so 3. A
// result of 0 means the byte cannot begin a character; loops that must move on raise it to 1.
size_t Utf8Length(unsigned char b) {
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 0;
}

// Lead and trail bytes of a multi-byte UTF-8 character are all 0x80 or more, so such a character
// stays whole inside a name. This takes in non-ASCII punctuation and the full-width space too.
bool IsNameStart(unsigned char c) { return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80; }
bool IsNameChar(unsigned char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

// Longest first.
const char* const kPuncts[] = {"&&", "||", "^^", "==", "!=", "<=", ">=", "+=", "-=", "*=", "/=", "%=",
                               "&=", "^=", "|=", "{",  "}",  "(",  ")",  "[",  "]",  ",",  ":",  ";",
                               "=",  "<",  ">",  "+",  "-",  "*",  "/",  "%",  "&",  "^",  "|",  "!",
                               "@",  "$"};

std::string Where(int line) { return std::to_string(line) + ": "; }

}  // namespace

bool ScriptIsUtf8(const std::string& bytes, int* bad_line) {
  int line = 1;
  for (size_t i = 0; i < bytes.size();) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b == '\n') ++line;
    const size_t n = Utf8Length(b);
    // The size test fails a character cut off by the end of the data, and it also keeps the reads
    // of bytes[i + k] below in range.
    bool ok = n != 0 && i + n <= bytes.size();
    for (size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(bytes[i + k]) & 0xC0) == 0x80;
    if (!ok) {
      if (bad_line) *bad_line = line;
      return false;
    }
    i += n;
  }
  return true;
}

bool ScriptIsSjis(const std::string& bytes, int* bad_line) {
  int line = 1;
  for (size_t i = 0; i < bytes.size();) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b == '\n') ++line;
    if (b < 0x80 || (b >= 0xA1 && b <= 0xDF)) {
      ++i;
      continue;
    }
    const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    // A lead byte at the very end gets a trail of 0, which the range test below refuses.
    const unsigned char t = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    if (!lead || t < 0x40 || t == 0x7F || t > 0xFC) {
      if (bad_line) *bad_line = line;
      return false;
    }
    i += 2;
  }
  return true;
}

bool ScriptToSjis(const std::string& utf8, std::string* sjis, std::string* bad) {
  *sjis = HostUtf8ToSjis(utf8);
  // The converter's '?' for an unmappable character is the only sign of a loss, so equal counts
  // mean nothing was replaced. A '?' is 0x3F, below the lowest trail byte 0x40, so it cannot be
  // half of a two-byte character. The loop below runs only to find which character was lost.
  if (std::count(sjis->begin(), sjis->end(), '?') == std::count(utf8.begin(), utf8.end(), '?')) return true;
  for (size_t i = 0; i < utf8.size();) {
    const size_t n = std::max<size_t>(1, Utf8Length(static_cast<unsigned char>(utf8[i])));
    const std::string ch = utf8.substr(i, n);
    if (ch != "?" && HostUtf8ToSjis(ch).find('?') != std::string::npos) {
      if (bad) *bad = ch;
      return false;
    }
    i += n;
  }
  return true;
}

bool LexScript(const std::string& src, std::vector<ScriptToken>* tokens, std::vector<std::string>* errors) {
  tokens->clear();
  int line = 1;
  size_t i = 0;
  bool space = true;
  bool ok = true;
  // Stamps the current line and blank flag, then clears the flag. Number and string tokens get
  // their value through tokens->back() right after, so nothing may be pushed in between.
  auto push = [&](ScriptTokenKind kind, std::string text) {
    ScriptToken t;
    t.kind = kind;
    t.text = std::move(text);
    t.line = line;
    t.space_before = space;
    tokens->push_back(std::move(t));
    space = false;
  };
  while (i < src.size()) {
    const unsigned char c = static_cast<unsigned char>(src[i]);
    if (c == '\n') {
      // A run of blank lines gives one newline token. It is pushed before the line count goes up,
      // so it carries the number of the line it ends.
      if (tokens->empty() || tokens->back().kind != ScriptTokenKind::kNewline) push(ScriptTokenKind::kNewline, "\n");
      ++line;
      ++i;
      space = true;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      space = true;
      continue;
    }
    // Must come before the punctuation search, which would read two "/" tokens. The line end is
    // left for the next round, so a commented line still gets its newline token.
    if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
      while (i < src.size() && src[i] != '\n') ++i;
      continue;
    }
    if (c >= '0' && c <= '9') {
      size_t j = i;
      int64_t v = 0;
      bool bad = false;
      if (c == '0' && j + 1 < src.size() && (src[j + 1] == 'x' || src[j + 1] == 'X')) {
        j += 2;
        const size_t first = j;
        while (j < src.size() && std::isxdigit(static_cast<unsigned char>(src[j]))) {
          const char d = static_cast<char>(std::tolower(static_cast<unsigned char>(src[j])));
          v = v * 16 + (d <= '9' ? d - '0' : d - 'a' + 10);
          if (v > 0xFFFFFFFFll) bad = true;
          ++j;
        }
        if (j == first) bad = true;
      } else {
        // A leading zero has no octal meaning: 010 is ten. The largest value taken is 4294967295,
        // and a minus sign is a token of its own.
        while (j < src.size() && src[j] >= '0' && src[j] <= '9') {
          v = v * 10 + (src[j] - '0');
          if (v > 0xFFFFFFFFll) bad = true;
          ++j;
        }
      }
      // Swallows letters stuck to the digits, so 12ab is reported once as a bad number and not
      // split into 12 and ab.
      while (j < src.size() && IsNameChar(static_cast<unsigned char>(src[j]))) {
        bad = true;
        ++j;
      }
      if (bad) {
        errors->push_back(Where(line) + "bad number '" + src.substr(i, j - i) + "'");
        ok = false;
      }
      push(ScriptTokenKind::kNumber, src.substr(i, j - i));
      tokens->back().number = v;
      i = j;
      continue;
    }
    if (IsNameStart(c)) {
      size_t j = i;
      while (j < src.size() && IsNameChar(static_cast<unsigned char>(src[j]))) ++j;
      push(ScriptTokenKind::kName, src.substr(i, j - i));
      i = j;
      continue;
    }
    if (c == '"') {
      // Text segments are converted to Shift-JIS; \xHH puts in a byte as is.
      std::string sjis, segment;
      bool closed = false;
      const int start_line = line;
      auto flush = [&]() {
        std::string out, bad;
        if (!ScriptToSjis(segment, &out, &bad)) {
          errors->push_back(Where(line) + "the character '" + bad + "' has no Shift-JIS form");
          ok = false;
        }
        sjis += out;
        segment.clear();
      };
      size_t j = i + 1;
      while (j < src.size()) {
        const char d = src[j];
        if (d == '"') {
          closed = true;
          ++j;
          break;
        }
        // The line end is not consumed, so the main loop still makes its token and counts the line
        // after an unclosed string.
        if (d == '\n') break;
        if (d == '\\' && j + 1 < src.size()) {
          const char e = src[j + 1];
          j += 2;
          switch (e) {
            case 'n': segment += '\n'; break;
            case 't': segment += '\t'; break;
            case '\\': segment += '\\'; break;
            case '"': segment += '"'; break;
            case 'x': {
              int v = 0, digits = 0;
              while (digits < 2 && j < src.size() && std::isxdigit(static_cast<unsigned char>(src[j]))) {
                const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(src[j])));
                v = v * 16 + (h <= '9' ? h - '0' : h - 'a' + 10);
                ++digits;
                ++j;
              }
              if (digits != 2 || v == 0) {
                errors->push_back(Where(line) + "\\x needs two hex digits (not 00)");
                ok = false;
              }
              // Text read so far must be converted before the raw byte is added, or the order
              // would change. In "a\x41b" the a is flushed, byte 41 follows, and b waits for the
              // next flush.
              flush();
              sjis += static_cast<char>(v);
              break;
            }
            default:
              errors->push_back(Where(line) + "unknown escape '\\" + std::string(1, e) + "'");
              ok = false;
          }
          continue;
        }
        segment += d;
        ++j;
      }
      if (!closed) {
        errors->push_back(Where(start_line) + "string without its closing quote");
        ok = false;
      }
      flush();
      push(ScriptTokenKind::kString, src.substr(i, j - i));
      tokens->back().sjis = std::move(sjis);
      i = j;
      continue;
    }
    bool matched = false;
    // The first match wins, so "<=" has to be tried before "<". A pair that is not in the table
    // falls apart: "<<" gives two "<" tokens.
    for (const char* p : kPuncts) {
      const size_t n = std::strlen(p);
      if (src.compare(i, n, p) == 0) {
        push(ScriptTokenKind::kPunct, p);
        i += n;
        matched = true;
        break;
      }
    }
    if (!matched) {
      errors->push_back(Where(line) + "unexpected character '" + src.substr(i, std::max<size_t>(1, Utf8Length(c))) + "'");
      ok = false;
      ++i;
    }
  }
  // Added even after another newline token, so a last line without a line end is closed like the
  // others and the list ends in kNewline, kEnd.
  push(ScriptTokenKind::kNewline, "\n");
  push(ScriptTokenKind::kEnd, "");
  return ok;
}
