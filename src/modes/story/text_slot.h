// The 256-byte text slots of the story screens (message lines, choices, the
// backlog ring, voice names): a text is kept up to a byte limit, never
// leaving the lead byte of a two-byte character without its trail byte, and
// the rest of the slot is zero, so at least two zero bytes end it.
#pragma once

#include <cstddef>

// Copies at most max_bytes of text (null: nothing) into slot, zero-filling
// slot_bytes; max_bytes is held below slot_bytes - 1. Returns the bytes kept.
size_t CopyTextSlot(char* slot, size_t slot_bytes, const char* text, size_t max_bytes);
// Appends text after the slot's current text so that the whole keeps at
// most max_bytes; returns the bytes appended.
size_t AppendTextSlot(char* slot, size_t slot_bytes, const char* text, size_t max_bytes);
