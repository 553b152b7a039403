/*
 * Plays a pairs patience on a grid of six columns and four rows, where two touching cards of one
 * rank are removed. Calcu works by phase: 0 takes clicks, 1 deals, 2 fades a pair, 3 closes the
 * gaps and 4 refills from the stock. Removing a pair leaves its gaps; a click on the stock closes
 * them up and then refills. Each finished move goes through AfterMove, which tests for a loss
 * before play goes on. Print draws the same phases from the same counters, and a grid value of -1
 * is an empty place.
 */
#include "modes/minigame/mini_game_monte.h"

#include <algorithm>
#include <utility>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/game_random.h"

CMiniGameMonte::CMiniGameMonte(CAllMiniGame* owner, int paramCount, const MiniGameParam* params)
    : CMiniGameBase(owner, paramCount, params),
      startX(Param(2, 4)),
      startY(Param(3, 2)),
      nextX(Param(0, 100)),
      nextY(Param(1, 150)) {
  // A pitch below 1 would divide by zero when the pointer is mapped.
  if (nextX < 1) nextX = 1;
  if (nextY < 1) nextY = 1;
  // The cards use columns 0 to 5, so the stock stands in column 7 with one column left free.
  stockX = startX + 7 * nextX;
  stockY = startY;
  sheet.Take(owner);
}

bool CMiniGameMonte::Touching(int a, int b) {
  // Columns and rows are compared apart because neighbouring numbers need not touch: cells 5 and 6
  // are five columns apart.
  const int dc = a % 6 - b % 6, dr = a / 6 - b / 6;
  return a != b && dc >= -1 && dc <= 1 && dr >= -1 && dr <= 1;
}

bool CMiniGameMonte::Pair(int a, int b) const {
  // The remainder by 13 is the rank, so cards 3 and 16 match.
  return a >= 0 && a < 24 && b >= 0 && b < 24 && grid[a] >= 0 && grid[b] >= 0 && Touching(a, b) &&
         grid[a] % 13 == grid[b] % 13;
}

bool CMiniGameMonte::AnyPair() const {
  for (int a = 0; a < 24; ++a)
    for (int b = a + 1; b < 24; ++b)
      if (Pair(a, b)) return true;
  return false;
}

bool CMiniGameMonte::CanCloseUp() const {
  bool gap = false;
  for (int i = 0; i < 24; ++i) {
    if (grid[i] < 0)
      gap = true;
    else if (gap)
      return true;
  }
  return false;
}

// Only the last place is tested. If it holds a card while an earlier place is empty, CanCloseUp is
// true and closing up comes first.
bool CMiniGameMonte::CanRefill() const { return grid[23] < 0 && stockCount > 0; }

int CMiniGameMonte::Init() {
  SetFullRedraw();
  sheet.Take(owner);
  clear = 0;
  selected = partner = -1;
  phase = 1;
  for (int i = 0; i < 52; ++i) deck[i] = i;
  for (int i = 0; i < 52; ++i) std::swap(deck[i], deck[(i + GameRand() % 51) % 52]);
  stockCount = 52;
  // Cards are taken from the end of the deck, so deck[0] to deck[stockCount - 1] is the stock, 28
  // cards after the deal.
  for (int i = 0; i < 24; ++i) grid[i] = deck[--stockCount];
  dealCounter = 0;
  hovered = prevHovered = -1;
  return -1;
}

void CMiniGameMonte::BackToPlay() {
  phase = 0;
  selected = partner = -1;
  hovered = prevHovered = -1;
  SetFullRedraw();
}

void CMiniGameMonte::StartRefill() {
  kept = refilled = 0;
  for (int i = 0; i < 24; ++i) {
    if (grid[i] >= 0) {
      ++kept;
    } else if (stockCount > 0) {
      // The card is in the grid from the start of the animation; refillPlace records which cards
      // Print must still show in flight. Places stay empty once the stock runs out.
      grid[i] = deck[--stockCount];
      refillPlace[refilled++] = i;
    }
  }
  refillCounter = 0;
  // New cards leave one step apart and fly for 15 steps, so with two of them the second lands at
  // step 16 of 17.
  refillDuration = refilled + 15;
  phase = 4;
  SetFullRedraw();
}

bool CMiniGameMonte::Lost() {
  if (AnyPair() || CanCloseUp() || CanRefill()) return false;
  Lose();
  return true;
}

void CMiniGameMonte::AfterMove() {
  if (!Lost()) BackToPlay();
}

int CMiniGameMonte::Calcu() {
  if (clear || endFlag) return -1;
  const bool click = Click(0) || Click(1);
  switch (phase) {
    case 1:
      if (StepAnimation(&dealCounter, kDealDuration, click)) BackToPlay();
      return -1;
    case 2:
      if (StepAnimation(&pairCounter, kPairDuration, click)) {
        // The pair leaves the grid only now, because Print needs both cards there while they fade.
        grid[selected] = grid[partner] = -1;
        bool empty = stockCount == 0;
        for (int c : grid) empty = empty && c < 0;
        if (empty) {
          Win();
        } else {
          AfterMove();
        }
      }
      return -1;
    case 3:
      if (!StepAnimation(&closeCounter, kCloseDuration, click)) return -1;
      {
        // newPlace was filled when the stock was clicked and the grid has not changed since: cards
        // at 0, 2 and 5 go to 0, 1 and 2, and the other places stay -1.
        int32_t moved[24];
        for (int& c : moved) c = -1;
        for (int i = 0; i < 24; ++i)
          if (grid[i] >= 0) moved[newPlace[i]] = grid[i];
        std::copy(moved, moved + 24, grid);
      }
      if (!CanRefill()) {
        AfterMove();
        return -1;
      }
      StartRefill();
      // The refill's first step comes in the same call.
      [[fallthrough]];
    case 4:
      if (StepAnimation(&refillCounter, refillDuration, click)) AfterMove();
      return -1;
    default:
      break;
  }
  prevHovered = hovered;
  const int x = MouseX(), y = MouseY();
  hovered = -1;
  // The stock reacts to the pointer only when a click on it would do something.
  if (sheet.Inside(x, y, stockX, stockY) && (CanCloseUp() || CanRefill())) {
    hovered = kStock;
  } else if (x - startX >= 0 && y - startY >= 0) {
    // The test for negative distances has to come first, since -30 / 100 is 0 and would count as
    // column 0. The remainders leave out the space between cards: at a pitch of 100, a distance of
    // 230 is column 2, 30 into the card.
    const int column = (x - startX) / nextX, row = (y - startY) / nextY;
    if (column < 6 && row < 4 && (x - startX) % nextX < sheet.cw && (y - startY) % nextY < sheet.ch &&
        grid[row * 6 + column] >= 0)
      hovered = row * 6 + column;
  }
  if (Click(1) && selected >= 0) {
    BackToPlay();
    return -1;
  }
  if (!Click(0) || hovered < 0) return -1;
  if (hovered == kStock) {
    RequestSound(kMiniGameSoundClick);
    selected = -1;
    // Closing up goes first and phase 3 carries on into the refill by itself. The direct refill is
    // for a grid whose empty places are all at the end.
    if (CanCloseUp()) {
      int n = 0;
      for (int i = 0; i < 24; ++i)
        if (grid[i] >= 0) newPlace[i] = n++;
      closeCounter = 0;
      phase = 3;
      SetFullRedraw();
    } else if (CanRefill()) {
      StartRefill();
    }
  } else if (PairClick(&selected, hovered, [&] { return Pair(selected, hovered); })) {
    partner = hovered;
    pairCounter = 0;
    phase = 2;
    SetFullRedraw();
  }
  return -1;
}

void CMiniGameMonte::PrintStock(int percent) const {
  sheet.Draw(stockCount > 0 ? kCardBack : kCardEmpty, stockX, stockY, percent);
}

int CMiniGameMonte::Print() {
  bool redraw = false;
  const auto ended = [&] {
    PrintStock(100);
    for (int i = 0; i < 24; ++i)
      if (grid[i] >= 0) sheet.Draw(grid[i], PlaceX(i), PlaceY(i), 60);
  };
  if (!BeginTableFrame(pictureA, phase != 0, ended, &redraw)) return -1;
  // Picture A back under a cell that is repainted alone.
  auto restore = [&](int x, int y) {
    if (pictureA) pictureA->Blt(x, y, x, y, sheet.cw, sheet.ch, 0);
    AddDirtyRect(x, y, sheet.cw, sheet.ch);
  };
  switch (phase) {
    case 0:
      if (!redraw) restore(stockX, stockY);
      PrintStock(100);
      if (hovered == kStock) sheet.Draw(kCardHover, stockX, stockY);
      for (int i = 0; i < 24; ++i) {
        if (grid[i] < 0) continue;
        // On a partial repaint only the card the pointer left and the one it reached are drawn
        // again.
        if (!redraw && !(hovered != prevHovered && (i == hovered || i == prevHovered))) continue;
        if (!redraw) restore(PlaceX(i), PlaceY(i));
        sheet.Draw(grid[i], PlaceX(i), PlaceY(i));
        if (i == hovered) sheet.Draw(kCardHover, PlaceX(i), PlaceY(i));
        if (i == selected) sheet.Draw(kCardSelect, PlaceX(i), PlaceY(i));
      }
      break;
    case 1:
      PrintStock(100);
      for (int i = 0; i < 24; ++i) {
        // Card i sets off at step i and flies for 15 steps: at count 16 card 10 is 6 steps along,
        // and card 23 lands at 38.
        const int t = Clamp(dealCounter - i, 0, 15);
        sheet.Draw(grid[i], Flight(stockX, PlaceX(i), t, 15), Flight(stockY, PlaceY(i), t, 15));
      }
      break;
    case 2: {
      PrintStock(100);
      const int p = Clamp((kPairDuration - pairCounter) * 100 / kPairDuration, 1, 99);
      for (int i = 0; i < 24; ++i)
        if (grid[i] >= 0) sheet.Draw(grid[i], PlaceX(i), PlaceY(i), i == selected || i == partner ? p : 100);
      break;
    }
    case 3:
      PrintStock(100);
      // The grid still has the old order here, so each card is drawn on its way from place i to
      // newPlace[i].
      for (int i = 0; i < 24; ++i)
        if (grid[i] >= 0)
          sheet.Draw(grid[i], Flight(PlaceX(i), PlaceX(newPlace[i]), closeCounter, kCloseDuration),
                     Flight(PlaceY(i), PlaceY(newPlace[i]), closeCounter, kCloseDuration));
      break;
    case 4: {
      PrintStock(100);
      // StartRefill has already put the new cards into the grid, so they have to be told apart
      // from those that stand still.
      bool isNew[24] = {};
      for (int n = 0; n < refilled; ++n) isNew[refillPlace[n]] = true;
      int n = 0;
      for (int i = 0; i < 24; ++i) {
        if (grid[i] < 0) continue;
        if (!isNew[i]) {
          sheet.Draw(grid[i], PlaceX(i), PlaceY(i));
          continue;
        }
        // n counts new cards only: at count 5 the first three are 5, 4 and 3 steps along.
        const int t = Clamp(refillCounter - n++, 0, 15);
        sheet.Draw(grid[i], Flight(stockX, PlaceX(i), t, 15), Flight(stockY, PlaceY(i), t, 15));
      }
      break;
    }
    default:
      break;
  }
  return -1;
}
