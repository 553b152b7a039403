// The number conversion of every setting: leading blanks, an optional sign,
// decimal digits; anything else ends the number and no digits give 0. Values
// beyond the int32 range stop at its ends instead of overflowing.
#pragma once

int ListAtoi(const char* s);
