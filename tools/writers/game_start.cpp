/*
 * Sets g_pGame first, then creates the game; a null mainControl skips only its hand-over.
 */
#include "writers/game_start.h"

#include "app/main_control.h"

void StartGame(CGame* game, CMainControl* mainControl, bool expansionOptions) {
  g_pGame = game;
  if (mainControl) game->SetMainControl(mainControl);
  game->GeneralCreate();
  game->PostCreate();
  if (expansionOptions) game->CopyExpansionOptions();
}
