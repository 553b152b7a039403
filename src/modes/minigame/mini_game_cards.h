// What the three card games share: the cell of a card number on the wide or
// narrow card sheet, drawing a card through the sheet's mask (translucent
// below 100 percent), the animation counters a click finishes, and the
// linear flight of a card.
#pragma once

#include <cstdint>

class CAllMiniGame;
class CPicture;

// Card numbers past the 54 cards.
enum MiniGameCard {
  kCardJoker1 = 52,
  kCardJoker2 = 53,
  kCardBack = 54,
  kCardEmpty = 55,
  kCardHover = 56,
  kCardSelect = 57,
  kCardExhausted = 58,
};

// Column and row of card n's cell on the sheet.
void CardCell(int n, bool narrow, int* column, int* row);

// The card picture of the table (kind 0), its cell size (at least 1 each
// way) and which sheet it is.
struct CardSheet {
  CPicture* picture = nullptr;
  int32_t cw = 1, ch = 1;
  int32_t narrow = 0;
  void Take(const CAllMiniGame* owner);
  // Card n with its top-left corner at (x, y); percent 100 or more opaque
  // through the mask, else translucent through it.
  void Draw(int n, int x, int y, int percent = 100) const;
  bool Inside(int px, int py, int x, int y) const { return px >= x && py >= y && px < x + cw && py < y + ch; }
};

// One step of an animation counter: a new click (when the counter is past
// 0) finishes it; true in the step it reaches the duration.
bool StepAnimation(int32_t* counter, int32_t duration, bool click);

// start + (end - start) * t / duration.
inline int Flight(int start, int end, int t, int duration) { return start + (end - start) * t / duration; }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
