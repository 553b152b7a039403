// The pyramid patience (type 6): 28 cards in seven rows; two free cards (or a
// free card and the waste top) worth 13 together go, a king alone; the stock
// turns onto the waste one card at a time and the waste turns back once.
// Cleared when the pyramid is empty, lost when nothing is left to do.
#pragma once

#include "modes/minigame/mini_game_base.h"
#include "modes/minigame/mini_game_cards.h"

class CMiniGamePyramid : public CMiniGameBase {
 public:
  CMiniGamePyramid(CAllMiniGame* owner, int paramCount, const MiniGameParam* params);
  int Init() override;
  int Calcu() override;
  int Print() override;

  bool Free(int k) const;
  // The card of item (0 stock top, 1 waste top, 2 + k), -1 for none.
  int CardOf(int item) const;
  // The stuck test; true (end word set, game-over sound) when lost.
  bool Stuck();

  static constexpr int kDealDuration = 43, kPairDuration = 20, kDrawDuration = 10;

  int32_t stockCount = 0;
  int32_t deck[52] = {};
  int32_t wasteCount = 0;
  int32_t waste[52] = {};
  int32_t pyramid[28] = {};
  int32_t selected = -1;
  int32_t phase = 0;  // 0 play, 1 deal, 2 pair fading, 3 draw, 4 turn-back
  int32_t hovered = -1, prevHovered = -1;
  int32_t first = -1, second = -1;
  int32_t drawn = -1;
  int32_t dealCounter = 0, pairCounter = 0, drawCounter = 0, turnCounter = 0, turnDuration = 10;
  CardSheet sheet;
  int32_t stockX = 0, stockY = 0, wasteX = 0, wasteY = 0;
  int32_t placeX[28] = {}, placeY[28] = {};
  int32_t turnBacks = 1;

 private:
  void BackToPlay();
  // Places a and b (b -1 for a king alone) fade out as a pair.
  void FadePair(int a, int b);
  int Hit(int x, int y) const;
  void PrintStock(int percent) const;
};
