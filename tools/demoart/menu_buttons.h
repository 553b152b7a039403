// The demo menu's buttons: a plate with an icon in four looks side by side
// (normal, pointer over, pressed, inactive), painted from shapes.
#pragma once

#include <string>

// Writes ta_menu1.png .. ta_menu4.png (start, load, settings, quit) into dir.
bool PaintMenuButtons(const std::string& dir);
