// A 5 x 7 bitmap font of our own for the sheet's labels: digits, capital
// letters (small letters are drawn as capitals) and a little punctuation.
#pragma once

#include <cstdint>
#include <string>

constexpr int kTinyGlyphW = 5;
constexpr int kTinyGlyphH = 7;
constexpr int kTinyAdvance = 6;

// Draws text at (x, y) into a 32-bit image, cut at its edges. Characters the
// font lacks are drawn as a box.
void DrawTinyText(uint32_t* px, int w, int h, int pitch, int x, int y, const std::string& text,
                  uint32_t colour);
int TinyTextWidth(const std::string& text);
