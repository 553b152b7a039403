// The pictures of the demo's play scene: the screens' backgrounds, the map,
// buttons in four looks, item plates, the open item's frame and the digit
// strip, painted from shapes and the system's fonts.
#pragma once

#include <string>

#include "art_sheet.h"

bool PaintPlayArt(const std::string& dir);

namespace demoart {

// The play scene's painters, shared with the other screens' art: a button
// of four looks side by side (normal, over, pressed, inactive: grey, or
// `inactive` with its label in `inactiveInk`), and a screen background with
// a title bar.
bool PlayButton(const std::string& dir, const char* name, int w, int h, const char* label, Rgb base,
                Rgb inactive = {120, 120, 126}, Rgb inactiveInk = {190, 190, 190});
bool PlayBackground(const std::string& dir, const char* name, const char* title, Rgb top, Rgb bottom);

}  // namespace demoart
