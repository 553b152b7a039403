// The mini-game screen's table of up to 32 mini-games, created in order from
// the "miniGame" list, with the card and tile pictures they share and the
// sound request of the current frame.
#pragma once

#include <cstdint>

#include "modes/minigame/mini_game_base.h"

class CAllMiniGame {
 public:
  static constexpr int kCapacity = 32;
  static constexpr int kKinds = 16;
  static constexpr int kKindCount = 7;
  static constexpr int kSoundCount = 6;

  explicit CAllMiniGame(CInputStatus* input);
  /* 0 */ virtual ~CAllMiniGame();
  CAllMiniGame(const CAllMiniGame&) = delete;
  CAllMiniGame& operator=(const CAllMiniGame&) = delete;
  /* 1 */ virtual void Release();

  // A game of the type (0..9) as number count; 0, creating nothing, when the
  // table is full or the type unknown.
  int CreateMiniGame(int type, int paramCount, const MiniGameParam* params);
  CMiniGameBase* Game(int number) const {
    return number >= 0 && number < count ? games[number] : nullptr;
  }
  // The kind names ("trump", "mahjong", ...) and the sound names ("click",
  // "good", ...), for the settings keys.
  static const char* KindName(int kind);
  static const char* SoundName(int sound);

  int32_t capacity = kCapacity;
  int32_t count = 0;
  CMiniGameBase** games;
  int32_t current = -1;
  CInputStatus* input;
  CMyKeyStatus* keyStatus;
  CMouseStatus* mouseStatus;
  CPicture* pictureA = nullptr;
  CPicture* pictureB = nullptr;
  CPicture* pictureC = nullptr;
  int32_t soundRequest = kMiniGameSoundNone;
  CPicture* screenPicture = nullptr;
  CPicture* screenPicture2 = nullptr;
  int32_t kindCount = kKindCount;
  CPicture* kindPictures[kKinds] = {};
  int32_t kindSize[kKinds][2] = {};
  int32_t soundCount = kSoundCount;
  // Entry 0: 1 when the card sheet is narrower than 13 card widths.
  int32_t kindFlags[kKinds] = {};
};
