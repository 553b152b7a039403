// The monte patience (type 5): 24 cards in four rows of six; pairs of equal
// rank that touch are removed, the stock closes the gaps up in reading order
// and refills the places at the end. Cleared when stock and grid are empty,
// lost when nothing pairs, closes up or refills.
#pragma once

#include "modes/minigame/mini_game_base.h"
#include "modes/minigame/mini_game_cards.h"

class CMiniGameMonte : public CMiniGameBase {
 public:
  CMiniGameMonte(CAllMiniGame* owner, int paramCount, const MiniGameParam* params);
  int Init() override;
  int Calcu() override;
  int Print() override;

  static bool Touching(int a, int b);
  bool Pair(int a, int b) const;
  bool AnyPair() const;
  bool CanCloseUp() const;
  bool CanRefill() const;

  static constexpr int kStock = 52;
  static constexpr int kDealDuration = 39, kPairDuration = 20, kCloseDuration = 15;

  int32_t startX, startY, nextX, nextY;
  int32_t stockX, stockY;
  int32_t phase = 0;  // 0 play, 1 deal, 2 pair fading, 3 closing up, 4 refilling
  int32_t selected = -1, partner = -1;
  int32_t hovered = -1, prevHovered = -1;  // a place 0..23, or kStock
  int32_t stockCount = 0;
  int32_t deck[52] = {};
  int32_t grid[24] = {};
  int32_t newPlace[24] = {};
  int32_t refillPlace[24] = {};  // the places the refill filled, in reading order
  int32_t dealCounter = 0, pairCounter = 0, closeCounter = 0, refillCounter = 0, refillDuration = 15;
  int32_t kept = 0, refilled = 0;
  CardSheet sheet;

 private:
  int PlaceX(int i) const { return startX + i % 6 * nextX; }
  int PlaceY(int i) const { return startY + i / 6 * nextY; }
  void BackToPlay();
  void StartRefill();
  // The lost test; true (end word set, game-over sound) when lost.
  bool Lost();
  void AfterMove();
  void PrintStock(int percent) const;
};
