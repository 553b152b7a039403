#include "modes/story/text_slot.h"

#include <algorithm>
#include <cstring>

#include "host/sjis.h"

namespace {

// Bytes of text (length len) that fit in room without splitting a pair.
size_t FitBytes(const char* text, size_t len, size_t room) {
  size_t n = 0;
  while (n < len) {
    const size_t step = SjisIsLead(static_cast<unsigned char>(text[n])) && n + 1 < len ? 2 : 1;
    if (n + step > room) break;
    n += step;
  }
  return n;
}

}  // namespace

size_t CopyTextSlot(char* slot, size_t slot_bytes, const char* text, size_t max_bytes) {
  if (!slot || slot_bytes == 0) return 0;
  std::memset(slot, 0, slot_bytes);
  if (!text) return 0;
  const size_t room = std::min(max_bytes, slot_bytes >= 2 ? slot_bytes - 2 : 0);
  const size_t n = FitBytes(text, strnlen(text, room + 2), room);
  std::memcpy(slot, text, n);
  return n;
}

size_t AppendTextSlot(char* slot, size_t slot_bytes, const char* text, size_t max_bytes) {
  if (!slot || slot_bytes < 2 || !text) return 0;
  const size_t room = std::min(max_bytes, slot_bytes - 2);
  const size_t have = strnlen(slot, room);
  const size_t n = FitBytes(text, strnlen(text, room - have + 2), room - have);
  std::memcpy(slot + have, text, n);
  std::memset(slot + have + n, 0, slot_bytes - have - n);
  return n;
}
