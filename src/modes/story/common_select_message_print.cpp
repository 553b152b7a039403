// The choice screen's drawing: the background, the window, the lead lines
// and the answers (appearing from the centre or a side at entry), the
// animated cursor picture on the answer under the pointer, and the timer of
// a time limit as a shrinking bar, picture cells and digits.
#include <algorithm>
#include <cstdint>

#include "base/graphics/all_geo.h"
#include "base/graphics/picture.h"
#include "base/graphics/screen_buffer.h"
#include "base/text/my_font.h"
#include "base/text/text_drawer.h"
#include "core/game_call_back.h"
#include "modes/story/common_select_message.h"
#include "parts/buttons/page_up_down.h"
#include "parts/window/number_font.h"

// Paints one frame of the choice from the state the step left behind, without deciding anything
// about the pick. Print first settles whether everything or only the changed rows must be drawn,
// then lays down background, window, rows and timer in that order, since later parts cover earlier
// ones. PrintRows finds the text and place of each row and PrintRow adds the cursor, with
// AppearCharacters limiting how much of an answer shows during the entry. The timer works only
// from the remaining and the total time.
int CCommonSelectMessage::AppearCharacters(int text) const {
  CTextDrawer* printer = game_->GetTextDrawer();
  const int length = printer ? printer->GetPrintLength(texts[text]) : 0;
  // This test also covers an appearing time of 0, so the division below never meets it.
  if (!setup_.firstAppearType || appear_ >= setup_.firstAppearTime) return length;
  // A text of 20 at frame 5 of 10 shows 10. The product is taken in 64 bits and rounds down.
  return static_cast<int>(static_cast<int64_t>(length) * appear_ / setup_.firstAppearTime);
}

void CCommonSelectMessage::PrintCursor(int x, int y) {
  const SelectCursorSetup& c = CursorSetup();
  CPicture* p = cursorPicture_.get();
  if (!p || !p->loaded) return;
  // The animation cells stand one below the other: cell 2 of height 40 starts at 80.
  const int sy = anime_.shown * c.sizeY;
  // While the counter is between two cells both are mixed: at percent 70 the shown cell gets 70
  // and the next one 30.
  if (c.printType && anime_.percent < 100) {
    p->ChangeTransLucentBlt(x, y, 0, sy, c.sizeX, c.sizeY, anime_.percent, 100 - anime_.percent, p, 0,
                            anime_.next * c.sizeY);
  } else {
    p->Blt(x, y, 0, sy, c.sizeX, c.sizeY, 1);
  }
  AddDirtyRect(x, y, c.sizeX, c.sizeY);
}

void CCommonSelectMessage::PrintRow(int text, int x, int y, int size, bool cursor) {
  CTextDrawer* printer = game_->GetTextDrawer();
  CMyFont* font = game_->GetFont();
  const SelectCursorSetup& c = CursorSetup();
  // The picture goes either under the text here or over it at the end of the method, so the order
  // of drawing is what the setting changes.
  if (cursor && !c.onMessage) PrintCursor(x + c.deltaX, y + c.deltaY);
  int tx = x, ty = y;
  if (SpecialLayout() && text >= extraCount) {
    tx += setup_.specialMessageX;
    ty += setup_.specialMessageY;
    // Centring uses the full length, not the part shown, so the text does not shift while it
    // appears. An area of 400 with length 10 and font size 23 gives (400 - 240 + 1) / 2 = 80.
    if (setup_.centeringFlag && printer)
      tx += (setup_.centerAreaSizeX - printer->GetPrintLength(texts[text]) * (setup_.specialFontSize + 1) + 1) / 2;
  }
  if (printer && font) {
    font->SetFontSize(size);
    const int length = printer->GetPrintLength(texts[text]);
    // Lead lines are complete from the first frame; only answers grow.
    const int shown = text >= extraCount ? AppearCharacters(text) : length;
    int from = 0, to = shown;
    // With length 10 and 4 shown, type 1 prints 3 to 7 from the centre and type 3 prints 6 to 10
    // from the end. Other types keep the start at 0.
    if (setup_.firstAppearType == 1) {
      from = (length - shown) / 2;
      to = from + shown;
    } else if (setup_.firstAppearType == 3) {
      from = length - shown;
      to = length;
    }
    if (to > from) printer->Print(from, to, tx, ty, texts[text], size, 255, 255, 255, 1, size + 6, 0, -1, 0);
  }
  if (cursor && c.onMessage) PrintCursor(x + c.deltaX, y + c.deltaY);
}

void CCommonSelectMessage::PrintRows(bool redraw) {
  const bool appearing = setup_.firstAppearType && appear_ < setup_.firstAppearTime;
  const bool all = redraw || appearing;
  const bool special = SpecialLayout();
  const int size = special ? setup_.specialFontSize : setup_.fontSize;
  if (all) {
    for (int i = 0; i < extraCount; ++i)
      PrintRow(i, Row(setup_.messageX + int64_t{i} * setup_.nextX), Row(setup_.messageY + int64_t{i} * setup_.nextY),
               setup_.fontSize, false);
  }
  const int visible = VisibleChoices();
  for (int v = 0; v < visible; ++v) {
    // A partial redraw needs just the row under the cursor, whose picture is animated, and the row
    // the cursor has left.
    if (!all && v != cursor_ && v != previousCursor_) continue;
    // The slot skips the lead lines and the answers scrolled away: 2 lead lines, scroll 3 and
    // place 1 give slot 6. The check below keeps it inside the array.
    const int text = extraCount + scroll_ + v;
    if (text >= kTexts) break;
    int x = 0, y = 0;
    ChoicePlace(v, &x, &y);
    if (special && specialWindow_ && specialWindow_->loaded) {
      // Each place has its own window cell unless a script variable above 0 names another, counted
      // from 1: a value of 3 shows cell 2.
      int cell = v;
      const int var = v < static_cast<int>(setup_.specialWindowVar.size()) ? setup_.specialWindowVar[static_cast<size_t>(v)] : -1;
      if (var >= 0 && game_->GetVar(var) > 0) cell = game_->GetVar(var) - 1;
      specialWindow_->Blt(x, y, 0, Row(int64_t{cell} * setup_.specialWindowSizeY), setup_.specialWindowSizeX,
                          setup_.specialWindowSizeY, 1);
    }
    // After a pick the highlight follows the answer taken and no longer the pointer, which matters
    // when the automatic walker chose a different row.
    const bool on = picked_ ? v + scroll_ + 1 == pick_ : v == cursor_;
    PrintRow(text, x, y, size, on);
  }
}

// The bar or picture of the remaining time: the part left, cut from the
// side the settings name.
void CCommonSelectMessage::PrintTimerBar(CPicture* picture, int per_mille) {
  const int w = picture && !setup_.timerSizeGiven ? picture->width : setup_.timerSizeX;
  const int h = picture && !setup_.timerSizeGiven ? picture->height : setup_.timerSizeY;
  // The share is in thousandths: a width of 200 at 250 leaves 50.
  const int bw = static_cast<int>(static_cast<int64_t>(w) * per_mille / 1000);
  const int bh = static_cast<int>(static_cast<int64_t>(h) * per_mille / 1000);
  int x = setup_.timerX, y = setup_.timerY, sx = 0, sy = 0, cw = w, ch = h;
  switch (setup_.timerSide) {
    case 0:  // the top comes down
      // Source and target move by the same amount, so the picture stays in place and is only cut.
      // A height of 100 at 250 shows the lowest 25 lines, starting at 75.
      sy = h - bh;
      ch = bh;
      break;
    case 2:  // the bottom goes up
      ch = bh;
      break;
    case 3:  // the left side goes right
      sx = w - bw;
      cw = bw;
      break;
    default:  // the right side goes left
      cw = bw;
      break;
  }
  if (cw <= 0 || ch <= 0) return;
  if (picture) {
    picture->Blt(x + sx, y + sy, sx, sy, cw, ch, 1);
  } else {
    // The plain bar fades from the first colour to the second as time passes: from 200 to 0 with a
    // quarter gone gives 150.
    const int64_t elapsed = 1000 - per_mille;
    int rgb[3];
    for (int i = 0; i < 3; ++i)
      rgb[i] = static_cast<int>(setup_.timerColor1[i] + (setup_.timerColor2[i] - setup_.timerColor1[i]) * elapsed / 1000);
    BoxFill(x + sx, y + sy, cw, ch, rgb[0], rgb[1], rgb[2]);
  }
  // The whole area is marked, not just the part left, so that the strip lost since the last frame
  // is updated too.
  AddDirtyRect(x, y, w, h);
}

void CCommonSelectMessage::PrintTimer() {
  // The limit is held to at least 1 ms as a divisor.
  const int64_t limit = std::max(timeLimit, 1);
  // A remaining time below 0 or above the limit is held to the range, which keeps the share
  // between 0 and 1000.
  const int64_t left = std::clamp<int64_t>(remainingTime, 0, limit);
  const int perMille = static_cast<int>(left * 1000 / limit);
  CPicture* p = timerPicture_ && timerPicture_->loaded ? timerPicture_.get() : nullptr;
  const int cells = setup_.timerCells;
  switch (setup_.timerPrintType) {
    case 1:
      PrintTimerBar(nullptr, perMille);
      break;
    case 2:
      if (p) PrintTimerBar(p, perMille);
      break;
    case 3:
    case 4: {
      if (!p) break;
      const int w = setup_.timerSizeGiven ? setup_.timerSizeX : p->width;
      const int h = setup_.timerSizeGiven ? setup_.timerSizeY : p->height / cells;
      if (setup_.timerPrintType == 3) {
        // The cell falls with the time left: with 5 cells and 3 of 10 seconds left it is 1. At
        // full time the quotient would be 5, one past the end, so it is held to 4.
        const int cell = static_cast<int>(std::min<int64_t>(left * cells / limit, cells - 1));
        p->Blt(setup_.timerX, setup_.timerY, 0, cell * h, w, h, 1);
      } else {
        // This type runs forward and mixes neighbours. With a limit of 10000, 7000 left and 5
        // cells, steps is 15000: cell 1, with cell 2 mixed in at 50. The last cell mixes with
        // itself.
        const int64_t steps = (limit - left) * cells;
        const int cell = static_cast<int>(std::min<int64_t>(steps / limit, cells - 1));
        const int next = std::min(cell + 1, cells - 1);
        const int share = static_cast<int>((steps % limit) * 100 / limit);
        p->ChangeTransLucentBlt(setup_.timerX, setup_.timerY, 0, cell * h, w, h, 100 - share, share, p, 0, next * h);
      }
      AddDirtyRect(setup_.timerX, setup_.timerY, w, h);
      break;
    }
    default:
      break;
  }
  const int flag = setup_.timerTimePrintFlag;
  if (flag >= 2 && seconds_) seconds_->Print(setup_.seconds.x, setup_.seconds.y, static_cast<int>(left / 1000));
  // The flag chooses the precision of the part below a second: with 7345 left, 3 prints 345, 4
  // prints 34 and 5 prints 3. The range check also guards the index into the divisors.
  if (flag >= 3 && flag <= 5 && rest_) {
    static constexpr int kDivisor[3] = {1, 10, 100};
    rest_->Print(setup_.rest.x, setup_.rest.y, static_cast<int>(left % 1000) / kDivisor[flag - 3]);
  }
}

int CCommonSelectMessage::Print() {
  const bool appearing = setup_.firstAppearType && appear_ < setup_.firstAppearTime;
  // In these cases more than the two cursor rows can change between frames, so a partial redraw
  // would leave old pixels behind.
  if (SpecialLayout() || setup_.useScrollFlag || timeLimit > 0 || appearing) SetFullRedraw();
  // The background: the captured screen, or the live layers.
  if (setup_.backPrintMode <= 1) {
    if (IsFullUpdate() && commonPicture_) commonPicture_->Put(0, 0, 0);
  } else {
    game_->EffectCalcu();
    game_->EffectCountUp(1);
    game_->EffectPrint(0);
    SetFullRedraw();
  }
  const bool redraw = IsFullUpdate() != 0;
  if (!windowOff_) {
    const SelectWindowSetup& w = WindowSetup();
    // In 64 bits: the transparency comes from the system file as it is.
    const int opacity = static_cast<int>(std::clamp<int64_t>(100 - int64_t{game_->GetSystemParam(106)}, 0, 100));
    // The window is laid down only over a fresh background. Blending it again on a partial frame
    // would make it denser each time.
    if (w.flag && window_ && window_->loaded && opacity > 0 && redraw) {
      if (opacity >= 100) {
        window_->Blt(w.x, w.y, 0, 0, w.width, w.height, 1);
      } else {
        window_->TransLucentBlt2(w.x, w.y, 0, 0, w.width, w.height, opacity);
      }
    }
    PrintRows(redraw);
  }
  if (!appearing) anime_.Step(1);
  // This effect pass follows the rows, so what it draws lies over the window and text but under
  // the timer and page buttons.
  if (setup_.backPrintMode == 2) game_->EffectPrint(1);
  if (!windowOff_ && OptionsAllowed()) game_->RequestFloatingButtons();
  if (timeLimit > 0 && !windowOff_) PrintTimer();
  if (setup_.useScrollFlag && !SpecialLayout() && !windowOff_ && upDown_) upDown_->Print();
  return -1;
}
