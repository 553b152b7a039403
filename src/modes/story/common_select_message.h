// The choice screen (mode 9): the player picks one of the answers a script's
// choice command offers. The game object fills in the lead lines (the
// question) and the answers, a time limit with the answer it takes when the
// time runs out and a layout number, then makes the screen current. The
// screen draws its window, the rows and a cursor picture on the answer
// under the pointer or the keys, an optional timer, keeps the backlog up to
// date, and after its exit fade lets the script go on at the case of the
// pick (counted from 1).
#pragma once

#include <cstdint>
#include <memory>

#include "core/common_general.h"
#include "core/story_screens.h"
#include "modes/story/select_message_setup.h"
#include "parts/anime_rule.h"

class CNumberFont;
class CPicture;

class CCommonSelectMessage : public CCommonGeneral, public CChoicePage {
 public:
  // The line the backlog takes three times after a pick or a time-out.
  static const char* SeparatorLine();

  explicit CCommonSelectMessage(CGameCallBack* game);
  ~CCommonSelectMessage() override;

  int Calcu() override;
  int Print() override;
  int Init() override;
  // After the exit fade: the script goes on at the case of the pick.
  void ExitDone() override;
  void MoveMouseTo(int item) override;

  // The answers the game object writes (core/story_screens.h).
  void PrepareBacklog() override;
  void SetChoiceText(int index, const char* text, bool to_backlog = true) override;
  void ResetChoice() override;
  // The script goes on at the case of pick (from 1) in this frame.
  void Answer(int pick);

  // --- state the tests read ------------------------------------------------
  int Cursor() const { return cursor_; }
  int Pick() const { return pick_; }
  int IsResultReady() const { return resultReady_; }
  int IsWindowOff() const { return windowOff_; }
  int ScrollPosition() const { return scroll_; }
  const SelectMessageSetup& Setup() const { return setup_; }
  // The answers shown at once and whether the special layout is in force.
  int VisibleChoices() const;
  bool SpecialLayout() const;
  // Where visible answer v (0-based) stands: the row's top-left.
  void ChoicePlace(int v, int* x, int* y) const;
  static int Row(int64_t v);

 private:
  // --- the step (common_select_message.cpp) --------------------------------
  int FreeButtons();
  int Keys();
  int ChoiceAt(int x, int y) const;
  void TakePick(int visible, int pick);
  int End();
  bool OptionsAllowed() const { return timeLimit <= 0 || setup_.timeLimitOptionOk; }
  const SelectCursorSetup& CursorSetup() const { return SpecialLayout() ? setup_.specialCursor : setup_.cursor; }
  const SelectWindowSetup& WindowSetup() const { return timeLimit > 0 ? setup_.timeLimitWindow : setup_.window; }

  // --- the drawing (common_select_message_print.cpp) -----------------------
  void PrintRows(bool redraw);
  void PrintRow(int text, int x, int y, int size, bool cursor);
  void PrintCursor(int x, int y);
  void PrintTimer();
  void PrintTimerBar(CPicture* picture, int percent_left);
  int AppearCharacters(int text) const;

  SelectMessageSetup setup_;
  std::unique_ptr<CPicture> window_, cursorPicture_, timerPicture_, specialWindow_, digitPicture_, digitPicture2_;
  std::unique_ptr<CNumberFont> seconds_, rest_;
  CAnimeCounter anime_;
  int cursor_ = -1, previousCursor_ = -1, keyCursor_ = -1;
  int scroll_ = 0, positions_ = 1;
  int picked_ = 0, pickCountdown_ = 0, pick_ = 0;
  int resultReady_ = 0, ended_ = 0;
  int inputDelay_ = 0;
  int appear_ = 0;
  int windowOff_ = 0;
  int autoCountdown_ = 0;
  int keyMovedNow_ = 0;
};
