// Paints a sheet of the special characters the text renderer takes from the
// picture "sys\spfont24": 20 cells of (24 x text mode + 2) x 48 pixels, white
// ink on black (black is transparent): 1 ellipsis, 2-4 dash start, middle
// and end, 5 heart, 6 sweat, 7 anger, 8 foot, 9 cat, 10 breath, 11 rose;
// 12-20 stay empty.
#pragma once

#include <cstdint>
#include <vector>

// Pixels 0x00RRGGBB, row by row; *w and *h receive the size.
std::vector<uint32_t> PaintSpecialFontSheet(int textMode, int* w, int* h);
