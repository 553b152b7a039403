// The special variable "rnd": 0..9999 from the game's one random generator.
// The game object's variable operations live in game_vars.cpp.
#pragma once

// Draws until a value below 30000 comes (at most 50 draws, then one more)
// and gives it modulo 10000.
int DrawRandomVariable();
