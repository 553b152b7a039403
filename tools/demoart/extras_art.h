// The extras screens' pictures: the menu's and title's buttons, the
// galleries' backgrounds, the thumbnails made from the story's pictures,
// the lid and the digit strip.
#pragma once

#include <string>

// Needs bg01.png, bg02.png, ch01.png and ch02.png already in dir.
bool PaintExtrasArt(const std::string& dir);
