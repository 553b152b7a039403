// The game object's side of the mini-game screen: the area check the mode
// base runs on screens whose list sets "miniGameFlag", the index of the
// chosen area, the hover flag, and the areas made live or dead as screens
// are entered.
#include "core/game_call_back.h"
#include "modes/minigame/common_mini_game.h"

namespace {

CCommonMiniGame* MiniGameScreen(const CGameCallBack* game) {
  return dynamic_cast<CCommonMiniGame*>(game->ModeObject(40));
}

}  // namespace

int CGameCallBack::HitMiniGameArea(int mode) {
  CCommonMiniGame* screen = MiniGameScreen(this);
  if (!screen) return 0;
  int chosen = -1;
  if (!screen->CheckArea(mode, &chosen, &miniGameHoverFlag_)) return 0;
  miniGameIndex_ = chosen;
  return 1;
}

void CGameCallBack::SetMiniGameAreaMode(int mode) {
  if (CCommonMiniGame* screen = MiniGameScreen(this)) screen->SetAreaButtonMode(mode);
}

void CGameCallBack::PrintMiniGameAreaButtons() {
  if (CCommonMiniGame* screen = MiniGameScreen(this)) screen->PrintAreaButtons();
}
