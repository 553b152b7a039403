// Text on a painting sheet in the system's gothic font: drawn at twice the
// size and averaged down, so that its edges are soft.
#pragma once

#include "art_sheet.h"

namespace demoart {

// utf8 centred at (cx, cy) in ink, its coverage scaled by alpha.
void Text(Sheet& s, const char* utf8, int size, double cx, double cy, Rgb ink, double alpha = 1);

}  // namespace demoart
