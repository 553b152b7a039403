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

#include <memory>

#include "core/common_general.h"
#include "modes/story/print_message_setup.h"

class CBackScriptAnime;
class CCutinCharaList;
class CCutinWindow;
class CNameColorList;
class CPicture;

class CCommonPrintMessage : public CCommonGeneral {
 public:
  static constexpr int kLines = 64;
  static constexpr int kLineBytes = 256;
  static constexpr int kKindWindow = 0x22220001;
  static constexpr int kKindPage = 0x22220002;
  static constexpr int kKindContinue = 0x22220003;
  static constexpr int kKindFrameWait = 0x22220004;
  static constexpr int kKindWipeWait = 0x22220005;

  explicit CCommonPrintMessage(CGameCallBack* game);
  ~CCommonPrintMessage() override;

  void AfterLoad() override;
  int Calcu() override;
  int Print() override;
  int Init() override;

  // One message: kind 0x22220001..3, number (script << 16) | message, text
  // with CR LF line ends, the cut-in character of the command (0 none).
  void StartMessage(int kind, int number, const char* text, int cutin_character);
  // Empties the page (the game object's reset of play).
  void ResetMessage();
  // The window with the whole page, for the screen captures of the
  // transitions: nothing is revealed by it.
  void PrintWindow();

  // --- what the game object writes and reads ------------------------------
  int commandKind = kKindWindow;  // the kind of the page
  int waitLength = 1;             // frame-wait counter (kind 4)
  int wipeNumber = 0, wipeLength = 0, wipeThird = 0;  // wipe type, total, elapsed (kind 5)
  int lineCount = 0;
  char lines[kLines][kLineBytes] = {};
  int cutin[kLines][2] = {};  // per line {cut-in character, place from the message's last line}
  int holdFlag = 0;
  int pageMode = 0;   // the game saves cut-in data
  int pageValue = 0;  // the cut-in display mode
  int value6E = 0;    // pending one-shot print type
  int value6F = 0;    // pending one-shot speed
  int sceneMessageCounter = 0;
  int frameCounter = 0;
  int windowOff = 0;  // the player hid the window
  int messageId = -1;
  int extra = 0;
  int fontSizeType = 0;  // entry of the per-font-size tables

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
  void PrintLines(int kind, bool redraw, bool reveal);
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
