// A created game for the play screen tests: variables from "spt\var.fxf"
// and the data files the test names, all written before the game is made;
// and the pointer and button steps a player gives a screen.
#pragma once

#include <map>
#include <string>

#include "base/input/mouse_status.h"
#include "core/common_general.h"
#include "modes/mode_fixture.h"
#include "writers/list_writer.h"

struct PlayGame {
  // files: path -> text; ".fxf" paths are written inverted. game: the
  // "game" list; with_window: a headless window of the screen's size.
  PlayGame(const std::string& vars, const std::map<std::string, std::string>& files, const std::string& game = "",
           bool with_window = false)
      : fx(game, with_window, [&] {
          WriteListFile("spt/var.fxf", vars, true);
          for (const auto& [path, text] : files)
            WriteListFile(path, text, path.size() > 4 && path.substr(path.size() - 4) == ".fxf");
        }) {}
  CGame& Game() { return *fx.game; }
  int Var(const char* name) { return fx.game->GetVarNumber(name); }
  void Set(const char* name, int v) { fx.game->SetVar(Var(name), v); }
  int Get(const char* name) { return fx.game->GetVar(Var(name)); }
  CMouseStatus& Mouse() { return *fx.game->GetMouseStatus(); }

  // One frame of the screen's step with the pointer at (x, y).
  int Step(CCommonGeneral& s, int x, int y, bool left = false, bool right = false, int wheel = 0) {
    return StepWithPointer(Mouse(), s, x, y, left, right, wheel, false);
  }
  // A press at (x, y) (or of the right button, or a wheel notch) and then
  // frames with the pointer kept there until done() or 30 frames.
  template <class F>
  int Press(CCommonGeneral& s, int x, int y, F done, bool right = false, int wheel = 0) {
    int next = Step(s, x, y, !right && !wheel, right, wheel);
    for (int frame = 0; frame < 30 && next == -1 && !done() && !s.IsExitDone(); ++frame) next = Step(s, x, y);
    Mouse().button[kMouseLeft] = Mouse().button[kMouseRight] = 0;
    return next;
  }

  GameFixture fx;
};
