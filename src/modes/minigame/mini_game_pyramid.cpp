/*
 * Runs the patience as a state machine: in phase 0 Calcu turns a click into an animation phase,
 * finishes the move when that phase's counter runs out, and goes back to phase 0 through
 * BackToPlay. Items number what can be clicked: 0 the stock, 1 the waste top, 2 + k pyramid place
 * k. Deck and waste both have their top at the highest used index, and an emptied pyramid place
 * holds -1. Stuck is asked after a removed pair and after a drawn card, and calls Lose itself.
 */
#include "modes/minigame/mini_game_pyramid.h"

#include <utility>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/game_random.h"

namespace {

// Row r starts at place r * (r + 1) / 2, so k = 7 lies in row 3, which starts at 6.
int RowOf(int k) {
  int r = 0;
  while ((r + 1) * (r + 2) / 2 <= k) ++r;
  return r;
}

int Value(int card) { return card < 0 ? 0 : card % 13 + 1; }

}  // namespace

CMiniGamePyramid::CMiniGamePyramid(CAllMiniGame* owner, int paramCount, const MiniGameParam* params)
    : CMiniGameBase(owner, paramCount, params) {
  sheet.Take(owner);
  const int cw = sheet.cw, ch = sheet.ch;
  // d is the space between neighbours in a row and e about half the step from one card to the
  // next. With cards 70 wide on a screen of 640, d is 21, e is 46 and x0 is 9: the bottom row
  // starts at 9 and the top card at 285, which centres it.
  const int d = Clamp((ScreenWidth - 7 * cw) / 7, 0, 3 * cw / 4);
  const int e = Param(0, cw - (cw - d) / 2);
  const int x0 = Param(2, ScreenWidth / 2 - cw / 2 - 6 * e);
  const int g = Param(1, (ScreenHeight - ch - 16) / 6);
  const int y0 = Param(3, 8);
  stockX = x0;
  stockY = wasteY = y0;
  wasteX = x0 + 2 * e;
  for (int k = 0; k < 28; ++k) {
    const int r = RowOf(k), i = k - r * (r + 1) / 2;
    placeX[k] = x0 + 6 * e - r * e + i * 2 * e;
    placeY[k] = y0 + r * g;
  }
}

// The cards lying over place k are at k + row + 1 and the place after it: place 4, in row 2, is
// covered by 7 and 8. Whether k itself still has a card is not tested, so callers check that too.
bool CMiniGamePyramid::Free(int k) const {
  if (k < 0 || k >= 28) return false;
  if (k > 20) return true;
  const int c = k + RowOf(k) + 1;
  return pyramid[c] < 0 && pyramid[c + 1] < 0;
}

int CMiniGamePyramid::CardOf(int item) const {
  if (item == 0) return stockCount > 0 ? deck[stockCount - 1] : -1;
  if (item == 1) return wasteCount > 0 ? waste[wasteCount - 1] : -1;
  if (item >= 2 && item < 30) return pyramid[item - 2];
  return -1;
}

// While a card can be drawn or the waste turned back, the game is not lost. After that it takes a
// king, or two cards making 13, among the free cards and the waste top. With no cards at all this
// would report a loss, so Calcu tests for the empty pyramid first.
bool CMiniGamePyramid::Stuck() {
  if (stockCount > 0 || (turnBacks > 0 && wasteCount > 0)) return false;
  int values[29], n = 0;
  if (wasteCount > 0) values[n++] = Value(waste[wasteCount - 1]);
  for (int k = 0; k < 28; ++k)
    if (pyramid[k] >= 0 && Free(k)) values[n++] = Value(pyramid[k]);
  for (int i = 0; i < n; ++i) {
    if (values[i] == 13) return false;
    for (int j = i + 1; j < n; ++j)
      if (values[i] + values[j] == 13) return false;
  }
  Lose();
  return true;
}

int CMiniGamePyramid::Init() {
  SetFullRedraw();
  sheet.Take(owner);
  clear = 0;
  selected = -1;
  phase = 1;
  for (int i = 0; i < 52; ++i) deck[i] = i;
  for (int i = 0; i < 52; ++i) std::swap(deck[i], deck[(i + GameRand() % 51) % 52]);
  stockCount = 52;
  wasteCount = 0;
  hovered = prevHovered = -1;
  turnBacks = 1;
  // Cards come off the end of deck, which leaves 24 as the stock. The deal phase just animates
  // cards that are already in place.
  for (int k = 0; k < 28; ++k) pyramid[k] = deck[--stockCount];
  dealCounter = 0;
  return -1;
}

void CMiniGamePyramid::BackToPlay() {
  phase = 0;
  selected = hovered = prevHovered = -1;
  SetFullRedraw();
}

void CMiniGamePyramid::FadePair(int a, int b) {
  first = a;
  second = b;
  pairCounter = 0;
  phase = 2;
  SetFullRedraw();
}

// The stock cannot be part of a pair, so it is no target while a card is selected. Places are
// searched from the last, which is drawn on top, to the first.
int CMiniGamePyramid::Hit(int x, int y) const {
  if (sheet.Inside(x, y, stockX, stockY) && (stockCount > 0 || (wasteCount > 0 && turnBacks > 0)))
    return selected < 0 ? 0 : -1;
  if (wasteCount > 0 && sheet.Inside(x, y, wasteX, wasteY)) return 1;
  for (int k = 27; k >= 0; --k)
    if (pyramid[k] >= 0 && Free(k) && sheet.Inside(x, y, placeX[k], placeY[k])) return 2 + k;
  return -1;
}

int CMiniGamePyramid::Calcu() {
  if (clear || endFlag) return -1;
  const bool click = Click(0) || Click(1);
  switch (phase) {
    case 1:
      if (StepAnimation(&dealCounter, kDealDuration, click)) BackToPlay();
      return -1;
    case 2:
      if (StepAnimation(&pairCounter, kPairDuration, click)) {
        // The waste top first when both are in the pair: removing it never
        // moves a pyramid card.
        for (int item : {first, second}) {
          if (item == 1 && wasteCount > 0) --wasteCount;
          if (item >= 2) pyramid[item - 2] = -1;
        }
        bool empty = true;
        for (int c : pyramid) empty = empty && c < 0;
        if (empty) {
          Win();
        } else if (!Stuck()) {
          BackToPlay();
        }
      }
      return -1;
    case 3:
      if (StepAnimation(&drawCounter, kDrawDuration, click)) {
        waste[wasteCount++] = drawn;
        if (!Stuck()) BackToPlay();
      }
      return -1;
    case 4:
      if (StepAnimation(&turnCounter, turnDuration, click)) {
        // Reversed, so the oldest waste card comes to the top of the stock and the order of
        // drawing repeats: a waste of 5, 9, 2 becomes a deck of 2, 9, 5, and 5 is drawn next.
        // Stuck need not be asked, as the stock now has cards.
        for (int i = 0; i < wasteCount; ++i) deck[i] = waste[wasteCount - 1 - i];
        stockCount = wasteCount;
        wasteCount = 0;
        --turnBacks;
        BackToPlay();
      }
      return -1;
    default:
      break;
  }
  prevHovered = hovered;
  hovered = Hit(MouseX(), MouseY());
  if (hovered != prevHovered) SetFullRedraw();
  if (Click(1) && selected >= 0) {
    BackToPlay();
    return -1;
  }
  if (!Click(0) || hovered < 0) return -1;
  const int card = CardOf(hovered);
  if (hovered == 0) {
    RequestSound(kMiniGameSoundClick);
    if (stockCount > 0) {
      // From here until the flight ends the card is in drawn alone, neither in the stock nor in
      // the waste.
      drawn = deck[--stockCount];
      drawCounter = 0;
      phase = 3;
    } else if (wasteCount > 0) {
      // One card starts per step and flies for 10: of 24 cards the last starts at step 23 and
      // lands at 33, within the 34 steps.
      turnDuration = wasteCount + 10;
      turnCounter = 0;
      phase = 4;
    }
    SetFullRedraw();
  } else if (selected < 0 && Value(card) == 13) {
    // A king alone (with none selected, a click on it cannot be the
    // selected card's).
    RequestSound(kMiniGameSoundGood);
    FadePair(hovered, -1);
  } else if (PairClick(&selected, hovered, [&] { return Value(card) + Value(CardOf(selected)) == 13; })) {
    FadePair(selected, hovered);
  }
  return -1;
}

void CMiniGamePyramid::PrintStock(int percent) const {
  sheet.Draw(stockCount > 0 ? kCardBack : kCardEmpty, stockX, stockY, percent);
  if (stockCount == 0 && turnBacks <= 0) sheet.Draw(kCardExhausted, stockX, stockY, percent);
}

int CMiniGamePyramid::Print() {
  bool redraw = false;
  const auto ended = [&] {
    PrintStock(60);
    sheet.Draw(wasteCount > 0 ? waste[wasteCount - 1] : kCardEmpty, wasteX, wasteY, 60);
    for (int k = 0; k < 28; ++k)
      if (pyramid[k] >= 0) sheet.Draw(pyramid[k], placeX[k], placeY[k], 60);
  };
  if (!BeginTableFrame(pictureA, phase != 0, ended, &redraw)) return -1;
  auto pyramidCards = [&](int fade) {
    for (int k = 0; k < 28; ++k)
      if (pyramid[k] >= 0) sheet.Draw(pyramid[k], placeX[k], placeY[k], first == 2 + k || second == 2 + k ? fade : 100);
  };
  switch (phase) {
    case 0:
      if (!redraw) break;
      PrintStock(100);
      if (hovered == 0) sheet.Draw(kCardHover, stockX, stockY);
      sheet.Draw(wasteCount > 0 ? waste[wasteCount - 1] : kCardEmpty, wasteX, wasteY);
      if (hovered == 1) sheet.Draw(kCardHover, wasteX, wasteY);
      if (selected == 1) sheet.Draw(kCardSelect, wasteX, wasteY);
      for (int k = 0; k < 28; ++k) {
        if (pyramid[k] < 0) continue;
        sheet.Draw(pyramid[k], placeX[k], placeY[k]);
        if (hovered == 2 + k) sheet.Draw(kCardHover, placeX[k], placeY[k]);
        if (selected == 2 + k) sheet.Draw(kCardSelect, placeX[k], placeY[k]);
      }
      break;
    case 1:
      PrintStock(100);
      sheet.Draw(kCardEmpty, wasteX, wasteY);
      for (int k = 0; k < 28; ++k) {
        if (dealCounter < k) continue;
        // Card k leaves the stock at step k and flies for 15 steps, so the last one, 27, lands at
        // step 42 of the 43.
        const int t = dealCounter - k < 15 ? dealCounter - k : 15;
        sheet.Draw(pyramid[k], Flight(stockX, placeX[k], t, 15), Flight(stockY, placeY[k], t, 15));
      }
      break;
    case 2: {
      const int p = Clamp((kPairDuration - pairCounter) * 100 / kPairDuration, 1, 99);
      PrintStock(100);
      const bool wasteGoes = first == 1 || second == 1;
      // When the waste top is fading, the card beneath it has to show through. If it was the only
      // one, under is -1 and the empty place is drawn.
      const int under = wasteCount - (wasteGoes ? 2 : 1);
      sheet.Draw(under >= 0 ? waste[under] : kCardEmpty, wasteX, wasteY);
      if (wasteGoes && wasteCount > 0) sheet.Draw(waste[wasteCount - 1], wasteX, wasteY, p);
      pyramidCards(p);
      break;
    }
    case 3: {
      PrintStock(100);
      sheet.Draw(wasteCount > 0 ? waste[wasteCount - 1] : kCardEmpty, wasteX, wasteY);
      const int t = Clamp(drawCounter, 0, kDrawDuration);
      sheet.Draw(drawn, Flight(stockX, wasteX, t, kDrawDuration), Flight(stockY, wasteY, t, kDrawDuration),
                 t * 70 / kDrawDuration + 30);
      pyramidCards(100);
      break;
    }
    case 4:
      sheet.Draw(kCardBack, stockX, stockY);
      sheet.Draw(kCardEmpty, wasteX, wasteY);
      // Top card first, each flying its whole way whatever the waste holds.
      for (int i = 0; i < wasteCount; ++i) {
        const int b = turnCounter - (wasteCount - 1 - i);
        if (b < 0 || b > 10) continue;
        sheet.Draw(waste[i], Flight(wasteX, stockX, b, 10), Flight(wasteY, stockY, b, 10), b * 7 + 30);
      }
      pyramidCards(100);
      break;
    default:
      break;
  }
  return -1;
}
