// A game object made ready for the tests, tools and benchmarks that make
// their own, in the order a start makes it ready.
#pragma once

class CGame;
class CMainControl;

// The current game, given the start-up object (when there is one), created
// and created after; its expansion options taken from the settings when
// `expansionOptions`.
void StartGame(CGame* game, CMainControl* mainControl, bool expansionOptions);
