// The story screens' pictures of the demo, painted from shapes: the choice
// window and its cursor, the special-character sheet of the text printer,
// and the guide's one voice line (a short sung phrase of sine tones).
#pragma once

#include <string>

// Writes ta_win_select, ta_select01 and spfont24 (.png) and gd0001.vaw
// into dir.
bool PaintStoryPictures(const std::string& dir);
