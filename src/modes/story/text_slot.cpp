/*
 * Writes and extends texts in fixed slots, cutting through SjisFitLength and keeping the last two
 * bytes for zeros.
 */
#include "modes/story/text_slot.h"

#include <algorithm>
#include <cstring>

#include "host/sjis.h"

size_t CopyTextSlot(char* slot, size_t slot_bytes, const char* text, size_t max_bytes) {
  if (!slot || slot_bytes == 0) return 0;
  std::memset(slot, 0, slot_bytes);
  if (!text) return 0;
  const size_t room = std::min(max_bytes, slot_bytes >= 2 ? slot_bytes - 2 : 0);
  // The scan stops two bytes past the room, so a long text is not walked to its end yet still
  // measures as too long.
  const size_t n = SjisFitLength(text, strnlen(text, room + 2), room);
  std::memcpy(slot, text, n);
  return n;
}

size_t AppendTextSlot(char* slot, size_t slot_bytes, const char* text, size_t max_bytes) {
  if (!slot || slot_bytes < 2 || !text) return 0;
  const size_t room = std::min(max_bytes, slot_bytes - 2);
  const size_t have = strnlen(slot, room);
  const size_t n = SjisFitLength(text, strnlen(text, room - have + 2), room - have);
  std::memcpy(slot + have, text, n);
  std::memset(slot + have + n, 0, slot_bytes - have - n);
  return n;
}
