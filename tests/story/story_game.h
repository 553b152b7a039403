// A game at 800 x 600 made in a scratch folder for the story screens: the
// settings lists the test gives, a name-colour list, a voice "gd01" of a
// second, the control script the test gives; headless sound. Frames are stepped by hand on the
// message, choice or backlog screen with a mouse, keys and the milliseconds
// the test sets.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/input/mouse_status.h"
#include "core/game.h"
#include "core/main_control.h"
#include "modes/story/common_back_log.h"
#include "modes/story/common_print_message.h"
#include "modes/story/common_select_message.h"
#include "saves/common_system_file.h"
#include "support/scratch.h"

class StoryTestGame : public CGame {
 public:
  using CGame::CGame;
  int CheckKeyTrig(int key) override { return keys.count(key) ? 1 : 0; }
  void PlaySystemSe(int number, int kind) override { sounds.push_back({number, kind}); }
  std::set<int> keys;
  std::vector<std::pair<int, int>> sounds;
};

// What one frame's input is.
struct FrameInput {
  int left = 0, right = 0, wheel = 0;
  int x = 0, y = 0;
  std::set<int> keys;
};

using StoryLists = std::map<std::string, std::string>;

class StoryGame {
 public:
  // lists: list name -> text ("PrintMessage", "SelectMessage", "BackLog",
  // "game"); sys: the control script; files: more data files (path ->
  // bytes), written before the game is made.
  explicit StoryGame(const std::map<std::string, std::string>& lists = {}, const std::string& sys = "end\n",
                     const std::map<std::string, std::vector<uint8_t>>& files = {});
  ~StoryGame();
  StoryGame(const StoryGame&) = delete;
  StoryGame& operator=(const StoryGame&) = delete;

  CCommonPrintMessage& Message() { return *dynamic_cast<CCommonPrintMessage*>(game->ModeObject(10)); }
  CCommonSelectMessage& Choice() { return *dynamic_cast<CCommonSelectMessage*>(game->ModeObject(9)); }
  CCommonBackLog& Log() { return *dynamic_cast<CCommonBackLog*>(game->ModeObject(7)); }

  // One frame of a mode: the input latched, then its step and its drawing;
  // the step's answer.
  int Frame(CCommonGeneral& mode, const FrameInput& in = {}, int ms = 50);
  // The script-run flag, cleared after reading.
  bool TakeRelease();
  // Text of a backlog slot counted back from the write position (1 the
  // newest), as UTF-8.
  std::string LogLine(int back);
  uint32_t LogColor(int back);

  ScratchDir dir;
  CCommonSystemFile file;
  CMainControl mainControl;
  std::unique_ptr<StoryTestGame> game;
};

// UTF-8 to the Shift-JIS the screens take.
std::string Sjis(const std::string& utf8);
