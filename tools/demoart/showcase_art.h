// The pictures that make the demo look finished: the logo, the puzzle's
// congratulation, the automatic-reading and skip marks, the quick save and
// load buttons, a slot's newer-version mark and the card and tile games'
// buttons on the extras menu (with their heading).
#pragma once

#include <string>

bool PaintShowcaseArt(const std::string& dir);
