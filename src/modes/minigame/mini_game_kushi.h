// The skewer tile game (type 9): two tiles of a kind in one row or column
// with an unbroken run of tiles between them, or touching diagonally, take
// the whole run with them. The rest falls, the rows close up to the left
// when the bottom row has a gap, and a kind left with a single tile gets one
// of its removed tiles back from the top.
#pragma once

#include "modes/minigame/mini_game_mahjong_common.h"

class CMiniGameKushi : public CMiniGameMahjongCommon {
 public:
  static constexpr int kFadeDuration = 25;
  enum { kFade = 3, kFall = 4, kSlide = 6, kReturn = 7 };

  CMiniGameKushi(CAllMiniGame* owner, int paramCount, const MiniGameParam* params);
  ~CMiniGameKushi() override;
  void End() override;
  int Init() override;
  int Calcu() override;
  int Print() override;
  bool PairTest(int a, int b) override;

  int32_t* returnQueue;  // removed tiles waiting to fall back in
  int32_t* lastRun;      // the last run's tiles, without its end tile
  int32_t fadeCounter = 0;
  int32_t lastRunLength = 0;
  int32_t returnStep = 0;
  int32_t returnLength = 0;
  int32_t slideStep = 0;

 protected:
  void StartRemoval(int cell) override;

 private:
  bool ReturnCheck();
  void ReturnDrop();
  void AfterMoves();
  bool SlideStep();
};
