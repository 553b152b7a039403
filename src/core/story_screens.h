// What the game object writes and reads on the story's three screens: the
// page of the message screen (mode 10), the answers of the choice screen
// (mode 9) and the history the backlog (mode 7) keeps. The script commands,
// the save records and the window procedure work through these; the screens
// implement them beside their base class, so the core includes no screen.
#pragma once

#include <cstdint>

// The message screen's page.
class CMessagePage {
 public:
  static constexpr int kLines = 64;
  static constexpr int kLineBytes = 256;
  static constexpr int kKindWindow = 0x22220001;
  static constexpr int kKindPage = 0x22220002;
  static constexpr int kKindContinue = 0x22220003;
  static constexpr int kKindFrameWait = 0x22220004;
  static constexpr int kKindWipeWait = 0x22220005;

  // One message: kind 0x22220001..3, number (script << 16) | message, text
  // with CR LF line ends, the cut-in character of the command (0 none).
  virtual void StartMessage(int kind, int number, const char* text, int cutin_character) = 0;
  // Empties the page (the game object's reset of play).
  virtual void ResetMessage() = 0;
  // The window without its text, for the screen captures of the
  // transitions.
  virtual void PrintWindow() = 0;
  // The colour (0xRRGGBB) the page gives a speaker's name line: the name's
  // own where the game colours names, else white.
  virtual uint32_t NameColor(const char* line) const = 0;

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

 protected:
  ~CMessagePage() = default;
};

// The choice screen's answers.
class CChoicePage {
 public:
  static constexpr int kTexts = 64;
  static constexpr int kTextBytes = 256;

  // The backlog lines that open a choice: a blank line and the heading.
  virtual void PrepareBacklog() = 0;
  // Text i (at most 254 bytes, cut on a character boundary), also to the
  // backlog (not the lead lines of special layout 2) unless told otherwise.
  virtual void SetChoiceText(int index, const char* text, bool to_backlog = true) = 0;
  virtual void ResetChoice() = 0;

  // --- written by the game object ------------------------------------------
  int choiceCount = 0;    // the answers
  int extraCount = 0;     // the lead lines, which come first
  int timeLimit = 0;      // milliseconds; 0 none
  int remainingTime = 0;  // milliseconds
  int timeoutAnswer = 0;  // the pick on time-out, from 1
  int furtherValue = 0;   // the layout number (0 the normal layout)
  char texts[kTexts][kTextBytes] = {};
  int answered = 0;  // the pick handed to the script, 0 none
  // The menu's window-off, opened over the choice: the screen comes back
  // to it with its window hidden (a click or Space shows it again).
  int windowOffOnReturn = 0;

 protected:
  ~CChoicePage() = default;
};

// The backlog's history.
class CBackLogHistory {
 public:
  // Appends a line (at most 254 bytes) in 0xRRGGBB; nothing for null.
  virtual void AddLine(const char* text, int red, int green, int blue) = 0;
  // The voice (at most 14 bytes) of the slot the next line takes; null
  // clears it only.
  virtual void SetLineVoice(const char* name) = 0;
  // The colour of the slot n places before the write position.
  virtual void RecolorLine(int n, int red, int green, int blue) = 0;
  // The separator lines, added after every message in their colour.
  virtual void AddSeparators() = 0;

 protected:
  ~CBackLogHistory() = default;
};
