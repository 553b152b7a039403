// A small script that animates a screen's background with the effect layers
// (pictures, effects, waits and screen-capture transitions) while the screen
// runs, optionally in a loop. It has its own interpreter; its commands go to
// the game object like every other script's, and while the game is in
// back-script mode the wait and the transition command drive this player.
#pragma once

#include "core/script_interpreter.h"

class CGameCallBack;
class CNameList;
class CPicture;

class CBackScriptPlayer {
 public:
  static constexpr int kWords = 0x80000;
  enum { kCountDown = 0, kCountUp = 1 };

  explicit CBackScriptPlayer(CGameCallBack* game);
  CBackScriptPlayer(const CBackScriptPlayer&) = delete;
  CBackScriptPlayer& operator=(const CBackScriptPlayer&) = delete;

  // Starts the named script of the script-name list; 0 when the list lacks
  // it (after a box). The same script is restarted, not read again.
  int Load(const char* name);
  // One frame; 1 when a script that does not loop has come to its end.
  int Step(int loop);
  // From the start again: position and gosubs 0, no wait, no transition.
  void Restart();
  void Print();
  // Whether Print would draw something other than it drew last: a
  // transition runs, or the layers changed.
  bool Changed();
  // What Print does for a frame that leaves the layers as they are on the
  // screen: the layers' end check and count.
  void Keep();
  void PrintPart(int a, int b);
  void Calcu();

  // The commands of the script: a wait of n frames (0 draws at once), and a
  // transition from the screen as it was to the screen as it is now.
  void SetWait(int frames);
  void StartTransition(int wipe, int length);

  CGameCallBack* game;
  int mode = kCountDown;
  CScriptInterpreter interpreter;
  int scriptNumber = -1;
  CNameList* scriptNames = nullptr;
  int countdown = 1;
  CPicture* screen[2] = {};
  int countUp = 0;
  int transitionKind = 0;
  int countLimit = 1;
  int lastStep = 0;

 private:
  // Runs the interpreter from its position; a script that comes to its
  // end at once is restarted and run once more when again is set.
  int RunOnce();
};
