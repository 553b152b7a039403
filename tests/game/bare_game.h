// A game object made over an empty system file, with no window and nothing
// created, for the tests of what it answers before it is made ready.
#pragma once

#include "core/game.h"
#include "saves/common_system_file.h"

struct BareGame {
  BareGame() : game(nullptr, &file, 800, 600, 32) {}
  CCommonSystemFile file;
  CGame game;
};
