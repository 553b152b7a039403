// The demo's load and save screens: their backgrounds with the empty slot
// frames, and the digit strip of the slots' save time.
#pragma once

#include <string>

// Writes load_bg.png, save_bg.png and ta_sl_font.png into dir.
bool PaintLoadSaveArt(const std::string& dir);
