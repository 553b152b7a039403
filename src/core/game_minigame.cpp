// The game object's side of the mini-game screen: the area check the mode
// base runs on screens whose list sets "miniGameFlag", the index of the
// chosen area, the hover flag, and the areas made live or dead as screens
// are entered.
#include "core/common_general.h"
#include "core/game_call_back.h"
#include "core/screen_services.h"

namespace {

CMiniGameAreas* MiniGameScreen(const CGameCallBack* game) {
  return dynamic_cast<CMiniGameAreas*>(game->ModeObject(40));
}

}  // namespace

int CGameCallBack::HitMiniGameArea(int mode) {
  CMiniGameAreas* screen = MiniGameScreen(this);
  if (!screen) return 0;
  int chosen = -1;
  if (!screen->CheckArea(mode, &chosen, &miniGameHoverFlag_)) return 0;
  miniGameIndex_ = chosen;
  return 1;
}

void CGameCallBack::SetMiniGameAreaMode(int mode) {
  if (CMiniGameAreas* screen = MiniGameScreen(this)) screen->SetAreaButtonMode(mode);
}

void CGameCallBack::PrintMiniGameAreaButtons() {
  if (CMiniGameAreas* screen = MiniGameScreen(this)) screen->PrintAreaButtons();
}

const CCommonButtonGroup* CGameCallBack::MiniGameAreaButtons() const {
  const CMiniGameAreas* screen = MiniGameScreen(this);
  return screen ? screen->LiveAreaButtons() : nullptr;
}
