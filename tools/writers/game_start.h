// A game object made ready for the tests, tools and benchmarks that make
// their own, in the order a start makes it ready, and a game whose screens
// they may put in.
#pragma once

#include "core/common_general.h"
#include "core/game.h"

class CMainControl;

// The current game, given the start-up object (when there is one), created
// and created after; its expansion options taken from the settings when
// `expansionOptions`.
void StartGame(CGame* game, CMainControl* mainControl, bool expansionOptions);

// A game whose table of screens a test fills: Replace puts a screen in as
// mode `mode`, the one there before deleted.
class ScreenTableGame : public CGame {
 public:
  using CGame::CGame;
  void Replace(int mode, CCommonGeneral* screen) {
    delete modes_[mode];
    modes_[mode] = screen;
  }
};
