/*
 * Plays a golf solitaire with seven columns of five cards, a stock and a foundation. Phase 1
 * deals, phase 0 waits for a click, phase 2 flies a column card to the foundation and phase 3
 * flies a stock card there. Calcu changes phases and Print draws the current one. Piles are
 * settled when a flight lands, and that is also when the game is tested for a win or a dead end.
 */
#include "modes/minigame/mini_game_golf.h"

#include <utility>

#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "effects/game_random.h"

CMiniGameGolf::CMiniGameGolf(CAllMiniGame* owner, int paramCount, const MiniGameParam* params)
    : CMiniGameBase(owner, paramCount, params) {
  // The layout below needs the card size, so the sheet is taken first.
  sheet.Take(owner);
  const int cw = sheet.cw, ch = sheet.ch;
  // On an 800 wide screen with 80 wide cards the gap is 34, the pitch 114 and the margin 17, so
  // the last column spans 701 to 781.
  const int gap = (ScreenWidth - 7 * cw) / 7, pitch = cw + gap, margin = gap / 2;
  const int step = (ScreenHeight - ch - 16) / 6;
  for (int k = 0; k < 35; ++k) {
    // Place k is column k / 5, row k % 5; the highest row still present is the free card.
    placeX[k] = margin + k / 5 * pitch;
    placeY[k] = 8 + k % 5 * step;
  }
  foundX = margin + 3 * pitch;
  stockX = margin + 4 * pitch;
  foundY = stockY = 4 * step + ch + 16;
}

bool CMiniGameGolf::Playable(int k) const {
  if (k < 0 || k >= 35 || tableau[k] < 0 || k % 5 != heights[k / 5] - 1) return false;
  const int card = tableau[k];
  // A joker goes on anything and anything goes on a joker.
  if (card >= kCardJoker1 || foundation >= kCardJoker1) return true;
  if (foundation < 0) return false;
  // Ranks form a ring: rank 0 on rank 12 gives -12, made 1 by the added 13, so both ends of the
  // suit meet.
  const int d = ((card % 13 - foundation % 13) % 13 + 13) % 13;
  return d == 1 || d == 12;
}

// Sets endFlag itself when it returns true, so callers add only the sound. Any card left in the
// stock means play goes on.
bool CMiniGameGolf::Stuck() {
  if (stockCount > 0) return false;
  for (int c = 0; c < 7; ++c)
    if (heights[c] > 0 && Playable(c * 5 + heights[c] - 1)) return false;
  endFlag = 1;
  return true;
}

int CMiniGameGolf::Init() {
  SetFullRedraw();
  sheet.Take(owner);
  clear = 0;
  phase = 1;
  for (int i = 0; i < 54; ++i) deck[i] = i;
  for (int i = 0; i < 54; ++i) std::swap(deck[i], deck[(i + GameRand() % 53) % 54]);
  // The last card opens the foundation and 35 of the other 53 go to the columns, leaving 18 in the
  // stock. Cards are taken from the end of the deck downward.
  foundation = deck[53];
  stockCount = 53;
  hovered = prevHovered = -1;
  for (int k = 0; k < 35; ++k) tableau[k] = deck[--stockCount];
  for (int& h : heights) h = 5;
  dealCounter = 0;
  return -1;
}

void CMiniGameGolf::BackToPlay() {
  phase = 0;
  hovered = prevHovered = -1;
  SetFullRedraw();
}

int CMiniGameGolf::Calcu() {
  if (clear || endFlag) return -1;
  const bool click = Click(0) || Click(1);
  switch (phase) {
    case 1:
      if (StepAnimation(&dealCounter, kDealDuration, click)) BackToPlay();
      break;
    case 2:
      if (StepAnimation(&moveCounter, kMoveDuration, click)) {
        // The card stays in its place during the flight, so Print can still find it; it must be
        // copied before the place is emptied.
        foundation = tableau[moving];
        tableau[moving] = -1;
        --heights[moving / 5];
        bool empty = true;
        for (int h : heights) empty = empty && h == 0;
        // Tested before Stuck, which would take empty columns with an empty stock for a loss.
        // Cards left in the stock do not prevent the win.
        if (empty) {
          Win();
        } else if (Stuck()) {
          RequestSound(kMiniGameSoundGameOver);
        } else {
          BackToPlay();
        }
      }
      break;
    case 3:
      if (StepAnimation(&drawCounter, kDrawDuration, click)) {
        foundation = drawn;
        // The drawn card must already be the foundation, as Stuck matches the columns against it.
        if (Stuck())
          RequestSound(kMiniGameSoundGameOver);
        else
          BackToPlay();
      }
      break;
    default: {
      prevHovered = hovered;
      const int x = MouseX(), y = MouseY();
      // The codes are -1 for nothing, 0 for the stock and 2 + k for place k.
      hovered = -1;
      if (stockCount > 0 && sheet.Inside(x, y, stockX, stockY)) {
        hovered = 0;
      } else {
        for (int c = 0; c < 7 && hovered < 0; ++c) {
          const int k = c * 5 + heights[c] - 1;
          // The height test must stay first: an empty column 0 gives k = -1, which would index
          // before the arrays.
          if (heights[c] > 0 && sheet.Inside(x, y, placeX[k], placeY[k]) && Playable(k)) hovered = 2 + k;
        }
      }
      if (hovered != prevHovered) SetFullRedraw();
      if (!Click(0) || hovered < 0) break;
      if (hovered == 0) {
        RequestSound(kMiniGameSoundClick);
        // The count drops at once, so the stock already shows as empty while its last card flies.
        drawn = deck[--stockCount];
        drawCounter = 0;
        phase = 3;
      } else {
        moving = hovered - 2;
        moveCounter = 0;
        phase = 2;
      }
      SetFullRedraw();
      break;
    }
  }
  return -1;
}

void CMiniGameGolf::PrintPiles(int percent) const {
  sheet.Draw(stockCount > 0 ? kCardBack : kCardEmpty, stockX, stockY, percent);
  sheet.Draw(foundation >= 0 ? foundation : kCardEmpty, foundX, foundY, percent);
}

int CMiniGameGolf::Print() {
  bool redraw = false;
  // A lost table is drawn at 60 percent over the picture.
  const auto ended = [&] {
    PrintPiles(60);
    for (int k = 0; k < 35; ++k)
      if (tableau[k] >= 0) sheet.Draw(tableau[k], placeX[k], placeY[k], 60);
  };
  if (!BeginTableFrame(pictureA, phase != 0, ended, &redraw)) return -1;
  switch (phase) {
    case 0:
      if (!redraw) break;
      PrintPiles(100);
      if (hovered == 0) sheet.Draw(kCardHover, stockX, stockY);
      // Rising k draws a column from back to front, so the free card lies on top.
      for (int k = 0; k < 35; ++k) {
        if (tableau[k] < 0) continue;
        sheet.Draw(tableau[k], placeX[k], placeY[k]);
        if (hovered == 2 + k) sheet.Draw(kCardHover, placeX[k], placeY[k]);
      }
      break;
    case 1:
      PrintPiles(100);
      for (int k = 0; k < 35; ++k) {
        // Card k leaves the stock at step k and flies for 15 steps: at counter 20 card 5 has
        // landed, card 10 is two thirds along and card 25 is not drawn yet.
        if (dealCounter < k || tableau[k] < 0) continue;
        const int t = dealCounter - k < 15 ? dealCounter - k : 15;
        sheet.Draw(tableau[k], Flight(stockX, placeX[k], t, 15), Flight(stockY, placeY[k], t, 15));
      }
      break;
    case 2: {
      PrintPiles(100);
      for (int k = 0; k < 35; ++k)
        if (tableau[k] >= 0 && k != moving) sheet.Draw(tableau[k], placeX[k], placeY[k]);
      const int t = Clamp(moveCounter, 0, kMoveDuration);
      // Fades from 99 to 50 percent; the cap of 99 keeps the card on the translucent path from the
      // start.
      const int p = Clamp((kMoveDuration - t) * 50 / kMoveDuration + 50, 1, 99);
      sheet.Draw(tableau[moving], Flight(placeX[moving], foundX, t, kMoveDuration),
                 Flight(placeY[moving], foundY, t, kMoveDuration), p);
      break;
    }
    case 3: {
      PrintPiles(100);
      const int t = Clamp(drawCounter, 0, kDrawDuration);
      // The drawn card goes the other way, from 30 percent to fully opaque on arrival.
      sheet.Draw(drawn, Flight(stockX, foundX, t, kDrawDuration), Flight(stockY, foundY, t, kDrawDuration),
                 t * 70 / kDrawDuration + 30);
      // Drawn after the flying card, so column cards cover it where they overlap.
      for (int k = 0; k < 35; ++k)
        if (tableau[k] >= 0) sheet.Draw(tableau[k], placeX[k], placeY[k]);
      break;
    }
    default:
      break;
  }
  return -1;
}
