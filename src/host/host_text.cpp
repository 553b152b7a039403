/*
 * Converts text between UTF-8 and CP932 with iconv. Whole strings go through Convert, which puts
 * '?' for bytes iconv rejects, while committed text is taken character by character and whatever
 * does not fit is dropped. SjisLiteral keeps its results in a table for the life of the process,
 * the one state shared between calls.
 */
#include "host/host_text.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>
#include <unordered_map>

namespace {

std::string Convert(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  // Without a converter the input comes back unchanged.
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  out.resize(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t src_left = in.size();
  char* dst = out.data();
  size_t dst_left = out.size();
  while (src_left > 0) {
    size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
    if (r != static_cast<size_t>(-1)) break;
    // iconv has moved src and dst as far as it got, so the output can grow and the call go on from
    // there; dst is worked out afresh because resize may move the data.
    if (errno == E2BIG) {
      size_t used = static_cast<size_t>(dst - out.data());
      out.resize(out.size() * 2);
      dst = out.data() + used;
      dst_left = out.size() - used;
      continue;
    }
    // An invalid or incomplete sequence: replace one byte and go on.
    if (dst_left == 0) {
      size_t used = static_cast<size_t>(dst - out.data());
      out.resize(out.size() * 2);
      dst = out.data() + used;
      dst_left = out.size() - used;
    }
    *dst++ = '?';
    --dst_left;
    // Just one byte is passed over, so a three-byte UTF-8 character cut off after two leaves two
    // marks.
    ++src;
    --src_left;
  }
  out.resize(static_cast<size_t>(dst - out.data()));
  iconv_close(cd);
  return out;
}

bool IsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

}  // namespace

std::string HostSjisToUtf8(std::string_view sjis) {
  if (IsAscii(sjis)) return std::string(sjis);
  return Convert("UTF-8", "CP932", sjis);
}

std::string HostUtf8ToSjis(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  return Convert("CP932", "UTF-8", utf8);
}

namespace {

// The byte length of the UTF-8 sequence starting at s[i], 0 when broken.
size_t Utf8Length(std::string_view s, size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

// One character in CP932, or empty when it has no form there.
std::string OneToSjis(std::string_view ch) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  char out[8];
  char* src = const_cast<char*>(ch.data());
  size_t src_left = ch.size();
  char* dst = out;
  size_t dst_left = sizeof out;
  const size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1) || src_left != 0) return {};
  return std::string(out, static_cast<size_t>(dst - out));
}

}  // namespace

std::string HostCommittedTextToSjis(std::string_view utf8) {
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    const size_t n = Utf8Length(utf8, i);
    if (n == 0) {
      // Only the bad byte is skipped, so a good character right behind it is still found.
      ++i;
      continue;
    }
    const std::string_view ch = utf8.substr(i, n);
    i += n;
    const unsigned char c = static_cast<unsigned char>(ch[0]);
    if (n == 1) {
      if (c >= 0x20 && c < 0x7F) out += static_cast<char>(c);
      continue;
    }
    // C1 controls (U+0080..U+009F).
    if (n == 2 && c == 0xC2 && static_cast<unsigned char>(ch[1]) < 0xA0) continue;
    out += OneToSjis(ch);
  }
  return out;
}

// The table is keyed by address, not by text, so utf8 must stay in place and unchanged, as a
// string literal does. The map's entries do not move when it grows and none is erased, so a
// returned pointer stays valid.
const char* SjisLiteral(const char* utf8) {
  static std::mutex mutex;
  static std::unordered_map<const char*, std::string>* table = new std::unordered_map<const char*, std::string>();
  std::lock_guard<std::mutex> lock(mutex);
  auto it = table->find(utf8);
  if (it == table->end()) it = table->emplace(utf8, HostUtf8ToSjis(utf8)).first;
  return it->second.c_str();
}
