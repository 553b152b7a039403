// The golf patience (type 7): 35 cards face up in seven columns of five, a
// foundation and a stock of 18; a column top goes onto the foundation when
// its rank is next to the foundation's (kings and aces neighbours, jokers
// anywhere). Cleared when the columns are empty, lost when the stock is
// empty and no top can be played.
#pragma once

#include "modes/minigame/mini_game_base.h"
#include "modes/minigame/mini_game_cards.h"

class CMiniGameGolf : public CMiniGameBase {
 public:
  CMiniGameGolf(CAllMiniGame* owner, int paramCount, const MiniGameParam* params);
  int Init() override;
  int Calcu() override;
  int Print() override;

  // Whether tableau card k is a column top that may go onto the foundation.
  bool Playable(int k) const;
  // Sets the end word when the stock is empty and no top can be played.
  bool Stuck();

  static constexpr int kDealDuration = 50, kMoveDuration = 20, kDrawDuration = 10;

  int32_t stockCount = 0;
  int32_t deck[54] = {};
  int32_t foundation = -1;
  int32_t tableau[35] = {};
  int32_t heights[7] = {};
  int32_t phase = 0;  // 0 play, 1 deal, 2 card to the foundation, 3 stock card to it
  int32_t hovered = -1, prevHovered = -1;  // 0 the stock, 2 + k tableau card k
  int32_t moving = -1;
  int32_t drawn = -1;
  int32_t dealCounter = 0, moveCounter = 0, drawCounter = 0;
  CardSheet sheet;
  int32_t stockX = 0, stockY = 0, foundX = 0, foundY = 0;
  int32_t placeX[35] = {}, placeY[35] = {};

 private:
  void BackToPlay();
  void PrintPiles(int percent) const;
};
