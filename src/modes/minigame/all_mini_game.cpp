#include "modes/minigame/all_mini_game.h"

#include <new>

#include "base/input/input_status.h"
#include "modes/minigame/mini_game_change.h"
#include "modes/minigame/mini_game_cross.h"
#include "modes/minigame/mini_game_golf.h"
#include "modes/minigame/mini_game_kushi.h"
#include "modes/minigame/mini_game_monte.h"
#include "modes/minigame/mini_game_nikaku.h"
#include "modes/minigame/mini_game_nurie.h"
#include "modes/minigame/mini_game_puzzle9.h"
#include "modes/minigame/mini_game_pyramid.h"
#include "modes/minigame/mini_game_slide16.h"

CAllMiniGame::CAllMiniGame(CInputStatus* input)
    : games(new CMiniGameBase*[kCapacity]()),
      input(input),
      keyStatus(input ? input->key : nullptr),
      mouseStatus(input ? input->mouse : nullptr) {
  kindSize[0][0] = 96;
  kindSize[0][1] = 144;
  for (int k = 1; k < kKindCount; ++k) kindSize[k][0] = kindSize[k][1] = 16;
}

CAllMiniGame::~CAllMiniGame() { Release(); }

void CAllMiniGame::Release() {
  if (!games) return;
  for (int i = 0; i < count; ++i) {
    if (!games[i]) continue;
    games[i]->End();
    delete games[i];
  }
  delete[] games;
  games = nullptr;
  count = 0;
}

int CAllMiniGame::CreateMiniGame(int type, int paramCount, const MiniGameParam* params) {
  if (!games || count >= capacity || type < 0 || type > 9) return 0;
  CMiniGameBase* g = nullptr;
  switch (type) {
    case 0: g = new (std::nothrow) CMiniGamePuzzle9(this, paramCount, params); break;
    case 1: g = new (std::nothrow) CMiniGameChange(this, paramCount, params); break;
    case 2: g = new (std::nothrow) CMiniGameNurie(this, paramCount, params); break;
    case 3: g = new (std::nothrow) CMiniGameCross(this, paramCount, params); break;
    case 4: g = new (std::nothrow) CMiniGameSlide16(this, paramCount, params); break;
    case 5: g = new (std::nothrow) CMiniGameMonte(this, paramCount, params); break;
    case 6: g = new (std::nothrow) CMiniGamePyramid(this, paramCount, params); break;
    case 7: g = new (std::nothrow) CMiniGameGolf(this, paramCount, params); break;
    case 8: g = new (std::nothrow) CMiniGameNikaku(this, paramCount, params); break;
    case 9: g = new (std::nothrow) CMiniGameKushi(this, paramCount, params); break;
    default: g = new (std::nothrow) CMiniGameBase(this, paramCount, params); break;
  }
  if (!g) return 0;
  g->input = input;
  g->keyStatus = keyStatus;
  g->mouseStatus = mouseStatus;
  // The array belongs to the caller and lives only through this call.
  g->paramCount = 0;
  g->params = nullptr;
  games[count++] = g;
  return 1;
}

const char* CAllMiniGame::KindName(int kind) {
  static const char* const kNames[kKindCount] = {"trump", "mahjong", "panel", "number", "arrow", "shogi", "go"};
  return kind >= 0 && kind < kKindCount ? kNames[kind] : "";
}

const char* CAllMiniGame::SoundName(int sound) {
  static const char* const kNames[kSoundCount] = {"click", "good", "bad", "start", "clear", "gameover"};
  return sound >= 0 && sound < kSoundCount ? kNames[sound] : "";
}
