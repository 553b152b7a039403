// The game's state at its last safe point (before a message is shown, when
// a save screen opens): what a save records and what the game returns to
// when a screen that drew over the story closes. The layers themselves are
// kept by the effect manager's own snapshot.
#pragma once

#include <cstdint>

struct GameSnapshot {
  static constexpr int kLevels = 4;
  static constexpr int kStackWords = 255;
  static constexpr int kLayerVariables = 32;

  struct Level {
    int pc = 0;
    int gosubDepth = 0;
    int returnPosition[kStackWords] = {};  // entries 253, 254: call and user-command numbers
    int returnPoint[kStackWords] = {};
  };

  int16_t layerVariable[kLayerVariables] = {};
  int messageWindowShown = 1;
  int scriptLevel = 0;
  int scriptNumber[kLevels] = {};
  Level levels[kLevels];
};
