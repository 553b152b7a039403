// The demo menu's buttons: a plate with an icon in four looks side by side
// (normal, pointer over, pressed, inactive), painted from shapes.
#pragma once

#include <string>

// A plate of width x height with a label (UTF-8) and an icon (0 start,
// 1 load, 2 settings, 3 quit, -1 none), four looks side by side.
struct ButtonArt {
  int width, height;
  const char* label;
  int icon;
  int fontSize;
};
bool PaintButtonSheet(const std::string& path, const ButtonArt& art);

// Writes ta_menu1.png .. ta_menu4.png (start, load, settings, quit) into dir.
bool PaintMenuButtons(const std::string& dir);
