// The mini-games' card sheet (13 x 5 cells of 64 x 96: four suits, the
// jokers, the back, the empty place and the three marks) and tile sheet
// (9 x 7 cells of 32 x 40: three suits, honours, flowers and seasons, the
// odd faces, the back and the hint token).
#pragma once

#include <string>

bool PaintCardArt(const std::string& dir);
