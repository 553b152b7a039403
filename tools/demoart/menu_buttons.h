// The demo menu's buttons: a plate with an icon in four looks side by side
// (normal, pointer over, pressed, inactive), painted from shapes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A plate of width x height with a label (UTF-8) and an icon (0 start,
// 1 load, 2 settings, 3 quit, -1 none), four looks side by side.
struct ButtonArt {
  int width, height;
  const char* label;
  int icon;
  int fontSize;
  int selected = 0;  // a radio's chosen look
};
bool PaintButtonSheet(const std::string& path, const ButtonArt& art);
// A label's coverage (0..255), width x height, centred right of left.
std::vector<uint8_t> LabelMask(const char* utf8, int width, int height, int left, int size);

// Writes ta_menu1.png .. ta_menu4.png (start, load, settings, quit) into dir.
bool PaintMenuButtons(const std::string& dir);
