// The message screen (mode 10), the screen on which a story is read. The
// game object hands it every message of the script (StartMessage): the text
// is split into line slots, with the speaker's name on the first line, and
// each line goes to the backlog. Each frame the step (Calcu) works out how
// many characters the time and the text speed reveal, and advances on a
// click, Return, the wheel, automatic reading, skip or timed reading; the
// drawing (Print) draws the layers, the message window or the page
// background, the name, the revealed characters and the wait cursor. The
// game object also writes the frame and wipe waits here and reads and
// writes the lines when saving and loading.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/common_general.h"
#include "core/story_screens.h"
#include "modes/story/print_message_setup.h"

class CBackScriptAnime;
class CCutinCharaList;
class CCutinWindow;
class CNameColorList;
class CPicture;

class CCommonPrintMessage : public CCommonGeneral, public CMessagePage {
 public:
  explicit CCommonPrintMessage(CGameCallBack* game);
  ~CCommonPrintMessage() override;

  void AfterLoad() override;
  int Calcu() override;
  int Print() override;
  // The numbers that decide whether the page is drawn whole this frame:
  // the page, the command, the window's switches, the face drawn with it.
  void AppendPageLook(std::vector<int64_t>* out) const;
  int Init() override;

  // The page the game object writes and reads (core/story_screens.h).
  void StartMessage(int kind, int number, const char* text, int cutin_character) override;
  void ResetMessage() override;
  void PrintWindow() override;
  uint32_t NameColor(const char* line) const override;

  // --- state the tests read ------------------------------------------------
  int Shown(int line) const { return line >= 0 && line < kLines ? shown_[line] : 0; }
  int Total(int line) const { return line >= 0 && line < kLines ? total_[line] : 0; }
  int RevealLine() const { return revealLine_; }
  int IsPrinting() const { return printing_; }
  int IsReleased() const { return released_; }
  int Budget() const { return budget_; }
  int AutoWait() const { return autoWait_; }
  int VoiceWait() const { return voiceWait_; }
  int OneShotSpeed() const { return oneShotSpeed_; }
  const PrintMessageSetup& Setup() const { return setup_; }
  CNameColorList* NameColors() const { return nameColors_.get(); }

 protected:
  // --- the step (common_print_message_step.cpp) ---------------------------
  int StepFrameWait(int buttons);
  int StepWipeWait(int buttons);
  int StepMessage(int buttons);
  int IsWipeDone() const { return wipeThird >= wipeLength; }
  // The watch of a play the game started by itself: the title while the
  // left or right button is held, else -1.
  int CheckReplayHold() const;
  void PrintingStep();
  void UpdateAutoWait(int ms);
  // Marks the message read and lets the script go on in this frame.
  void Release(bool mark_read);
  int ClickInput() const;
  int CompleteInput() const;
  int OpenSubScreen(int mode);

  // --- the drawing (common_print_message_print.cpp) -----------------------
  int PrintMessageWindow(int force);
  int PrintWaitWindow();
  void PrintWindowEffect();
  void PrintName(int kind, bool redraw);
  bool NameShown(int kind) const;
  void PrintLines(int kind, bool redraw);
  // Where a face drawn this frame stands to the right of a window line's
  // row, the characters that would reach under it go on in the next row
  // from the line's start: the first character of each row, the row count.
  static constexpr int kFoldRows = 8;
  int FoldLine(int line, int x, int y, int size, int starts[kFoldRows]) const;
  // Characters from..to-1 of a line over its rows (the printer's answer).
  int PrintFolded(int line, int from, int to, int x, int y, int size, int lineFeed, int reveal, const int* starts,
                  int rows);
  void PrintCutinBox(int line, int font_size);
  void PlaceWaitCursor(int kind);
  void SelectFontType();

  // --- taking a message (common_print_message.cpp) ------------------------
  void DropFirstLine();
  void MarkStoredShown();
  void ClearPage();
  bool IsListedName(const char* line) const;
  int AutoSpeedIndex(int speed_index) const;

  PrintMessageSetup setup_;
  MessageFontType font_;  // the entry of the current font-size type
  std::unique_ptr<CNameColorList> nameColors_;
  std::unique_ptr<CCutinCharaList> cutinList_;
  std::unique_ptr<CCutinWindow> cutinWindow_;
  std::unique_ptr<CPicture> namePicture_, pageBackground_;
  // The marks of automatic reading and skip, on floating layers 30 and 31.
  std::unique_ptr<CBackScriptAnime> autoAnime_, skipAnime_;

  int shown_[kLines] = {};
  int total_[kLines] = {};
  int revealLine_ = 0;
  int printing_ = 0;
  // What the page looks like (see AppendPageLook) when last drawn, and now.
  std::vector<int64_t> drawnLook_, lookNow_;
  // Pages started since the screen was made.
  int64_t pagesStarted_ = 0;
  int released_ = 1;
  int nameDrawn_ = 0;
  int nameIndex_ = -1;
  int budget_ = 0;
  int remainder_ = 0;
  int speedIndex_ = 2, autoIndex_ = 2;
  int oneShotSpeed_ = 0, oneShotType_ = 0;
  int hasVoice_ = 0;
  int autoWait_ = 1, voiceWait_ = 1, timedElapsed_ = 0;
  int wipePrevious_ = 0;
  int framesAdvanced_ = 1;
  int skipNow_ = 0, skipPrevious_ = 0, skipUnread_ = 0;
};
