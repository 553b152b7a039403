// The pictures of the demo's record screens, reached from the extras menu:
// the menu's three further buttons (and the guide beside the menu), the
// achievement plates, the picture book's sheet, cursor and pages, and the
// glossary's background and new mark.
#pragma once

#include <string>

// Reads the story's and the play scene's pictures from dir (painted
// before), so it runs after the other painters.
bool PaintRecordsArt(const std::string& dir);
