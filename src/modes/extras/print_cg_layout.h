// The viewer's arithmetic: where a picture larger than the screen stands
// while it scrolls, and how many pieces a bracket may ask for.
#pragma once

// The offset into a picture `total` wide on a screen `screen` wide, with the
// scroll's countdown and time: direction 0 starts at the far end (offset
// total - screen) and moves to 0, any other direction the other way.
int ScrollOffset(int total, int screen, int countdown, int time, int direction);

// A picture holds at most 16 pieces: the count down is kept (up to 16) and
// the count across cut so that across x down stays within 16. True when
// something was cut.
bool ClampPieces(int* across, int* down);
