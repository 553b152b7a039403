// The texts of the start-up checks come from the list "mainControl" and may
// carry "%d" for the numbers the check shows. They are data, so they are
// never used as a format: only "%d" (the numbers in order) and "%%" are
// replaced, every other byte is copied as it is.
#pragma once

#include <cstddef>

// Writes the text with the first "%d" replaced by first and the second by
// second into out (always NUL-terminated, cut at a whole character).
void FormatCheckMessage(char* out, size_t size, const char* format, int first, int second);
