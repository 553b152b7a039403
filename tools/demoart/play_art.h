// The pictures of the demo's play scene: the screens' backgrounds, the map,
// buttons in four looks, item plates, the open item's frame and the digit
// strip, painted from shapes and the system's fonts.
#pragma once

#include <string>

bool PaintPlayArt(const std::string& dir);
