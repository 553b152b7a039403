// The board of a mini-game as text, one field a line, for zav-minigame's
// --board and --set: catch "held H", "placed" (9 values) and "piece I
// FLOATING NUMBER PICTURE SX SY X Y VX VY"; exchange "hand H" and "cells"
// (16, -1 the gap); crossing "cells" (64); line-shift "cells" (16);
// colouring "stroke FLAG X Y W H"; golf "phase", "stock N C1..CN" (bottom
// first), "foundation" and "tableau" (35); monte "phase", "selected", "stock"
// and "grid" (24); pyramid "phase", "selected", "turnbacks", "stock",
// "waste" and "pyramid" (28); the tile games "phase", "tokens", "selected"
// and "row R" with its 20 cells.
#pragma once

#include <string>

class CMiniGameBase;

// The type number of the game (0..9), -1 for a game of the base class.
int MiniGameType(CMiniGameBase* game);
std::string BoardText(CMiniGameBase* game);
// Replaces the fields a line names; false with a reason for a line that does
// not fit the game.
bool SetBoardLine(CMiniGameBase* game, const std::string& line, std::string* why);
