// The pictures of the demo's name entry: the dialog with its two name boxes
// (one look per name being typed) and its two buttons.
#pragma once

#include <string>

bool PaintNameArt(const std::string& dir);
