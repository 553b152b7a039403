// The single game object. CGame adds no data to CGameCallBack and replaces
// two of its operations: the post-create step and the debug-mode test. The
// message loop runs GeneralCreate, PostCreate and CopyExpansionOptions once,
// in this order, before the first frame.
#pragma once

#include "core/game_call_back.h"

class CGame : public CGameCallBack {
 public:
  using CGameCallBack::CGameCallBack;

  // Builds every engine object in its fixed order, reading the list "game"
  // once; logs its progress labels while the log switch is on. Runs once.
  void GeneralCreate();
  // Debug switches, every mode object, the start message.
  void PostCreate() override;
  // 1 when "debug.txt" in the program folder can be opened as a plain file.
  int IsDebug() override;
  // Takes the system menu's extra options after all modes exist.
  void CopyExpansionOptions();

 private:
  static constexpr int kSystemMenuMode = 13;
  static constexpr int kStandardOptions = 9;
  static constexpr int kMaxOptions = 256;

  void CreateStart();      // the settings, the back buffer, the tables
  void CreateModeTables(); // extension data, class switches, the mini-game list
  void CreateState();      // start state, presenter, screen pictures, layers
  void CreateScripts();    // the creation lists and their bindings
  void CreateSound();      // sound, music, fonts and the parts over the frame
  void CreateFinish();     // input, debug overlay, volumes, names, last resets
};

// The game object while it exists, else null. Set before GeneralCreate runs.
extern CGame* g_pGame;
