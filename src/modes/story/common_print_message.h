// The message screen (mode 10) in its least form: it shows the effect
// layers, prints the current message with the text printer in a plain
// window at the bottom of the screen and lets the script go on at a click
// or a key; waits count their frames down and the screen-capture
// transition plays its wipe between the two fade pictures. The full screen
// with its window, cursor, voices and options comes with the story screens.
#pragma once

#include "core/common_general.h"

class CCommonPrintMessage : public CCommonGeneral {
 public:
  static constexpr int kLines = 64;
  static constexpr int kLineBytes = 256;

  explicit CCommonPrintMessage(CGameCallBack* game);

  int Calcu() override;
  int Print() override;
  int Init() override;

  // A message of kind 0x22220001..0x22220003; id is (script << 16) | message.
  void StartMessage(int kind, int id, const char* text, int extra);
  void ResetMessage();
  // The window with the current message, at the bottom of the screen.
  void PrintWindow();

  // What the game object writes and reads.
  int commandKind = 0;  // 0x22220001..3 message, 0x22220004 wait, 0x22220005 wipe
  int waitLength = 0;
  int wipeNumber = 0, wipeLength = 0, wipeThird = 0;
  int lineCount = 0;
  char lines[kLines][kLineBytes] = {};
  int holdFlag = 0;
  int pageMode = 0;
  int pageValue = 0;
  int value6E = 0, value6F = 0;
  int sceneMessageCounter = 0;
  int windowShown = 1;
  int frameCounter = 0;
  int messageId = 0;
  int extra = 0;

 private:
  // The script may go on: it runs in this frame's script loop.
  void GoOn();
  int counter_ = 0;
  int frames_ = 1;
  int waiting_ = 0;
};
