/*
 * Maps card numbers to sheet cells, draws them and advances the counters that time card flights.
 */
#include "modes/minigame/mini_game_cards.h"

#include "base/graphics/picture.h"
#include "modes/minigame/all_mini_game.h"

void CardCell(int n, bool narrow, int* column, int* row) {
  if (!narrow) {
    *column = n % 13;
    *row = n / 13;
    return;
  }
  const int suit = n / 13, rank = n % 13;
  // On the narrow sheet ranks 0 to 9 keep their suit's row. Card 38 (suit 2, rank 12) goes to
  // column 8 of row 4, and cards 49 to 58 fill row 5.
  if (n < 52 && rank <= 9) {
    *column = rank;
    *row = suit;
  } else if (n < 39) {
    // Jack, queen and king of the first three suits share row 4.
    *column = rank + 3 * suit - 10;
    *row = 4;
  } else {
    *column = (n - 49) % 10;
    *row = 5 + (n - 49) / 10;
  }
}

void CardSheet::Take(const CAllMiniGame* owner) {
  if (!owner) return;
  picture = owner->kindPictures[0];
  cw = owner->kindSize[0][0] < 1 ? 1 : owner->kindSize[0][0];
  ch = owner->kindSize[0][1] < 1 ? 1 : owner->kindSize[0][1];
  narrow = owner->kindFlags[0];
}

void CardSheet::Draw(int n, int x, int y, int percent) const {
  if (!picture || n < 0 || n > kCardExhausted) return;
  int column = 0, row = 0;
  CardCell(n, narrow != 0, &column, &row);
  if (percent >= 100)
    picture->Blt(x, y, column * cw, row * ch, cw, ch, 1);
  else
    picture->TransLucentBlt3(x, y, column * cw, row * ch, cw, ch, percent);
}

bool StepAnimation(int32_t* counter, int32_t duration, bool click) {
  // A click at counter 4 of 15 jumps to 15 and then 16, so the counter can end one past the
  // duration.
  if (*counter >= 1 && click) *counter = duration;
  ++*counter;
  return *counter >= duration;
}
