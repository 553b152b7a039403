/*
 * Maps a free button's index to a screen number or to a direct change of the game's state.
 */
#include "modes/story/story_free_buttons.h"

#include "core/game_call_back.h"

int FreeButtonScreen(int index) {
  static const int kScreens[] = {13, 12, 7, 6, 5};
  return index >= 0 && index < 5 ? kScreens[index] : -1;
}

bool FreeButtonSwitch(CGameCallBack* game, int index) {
  if (index == 5) {
    // Swaps 0 and 1.
    game->SetSystemParam(6, 1 - game->GetSystemParam(6));
    return true;
  }
  if (index == 6) {
    game->SetShiftSkip(1);
    return true;
  }
  return false;
}
