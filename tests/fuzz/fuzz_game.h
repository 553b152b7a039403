// A game made over a harness's scratch folder as a start makes it, for the
// harnesses that run their bytes through a running game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/main_control.h"
#include "base/input/mouse_status.h"
#include "base/lists/name_list.h"
#include "core/common_general.h"
#include "core/game.h"
#include "fuzz_support.h"
#include "core/mode_factory.h"
#include "host/headless/headless_backend.h"
#include "saves/common_system_file.h"
#include "writers/game_start.h"
#include "writers/list_writer.h"
#include "writers/script_compiler.h"

// A new folder for a harness's game (FuzzFolder) with the lists a game
// reads when it is made, empty, for the harness to write its own over; ""
// when none could be made.
inline std::string FuzzGameFolder(const char* name) {
  const std::string dir = FuzzFolder(name);
  if (dir.empty()) return dir;
  for (const char* list : {"init/game", "init/mainControl", "init/miniGame", "init/PrintMessage",
                           "init/SelectMessage", "init/BackLog", "spt/facelist", "spt/selist", "spt/bgmlist",
                           "spt/charaname", "qoz/systemse", "spt/command", "spt/function"})
    WriteListFile(dir + "/" + list + ".xtx", "", false);
  return dir;
}

// A game whose screens a harness may replace by fresh ones.
class FuzzGame : public ScreenTableGame {
 public:
  using ScreenTableGame::ScreenTableGame;
};

// The screen `mode` made anew, entered and run for `frames` frames, kept
// current whatever it asks (the harness only looks at it), `point(frame,
// mouse)` setting the pointer before each frame; then the pointer is let go
// and the screen goes, the boot screen current.
template <class Point>
void RunFreshScreen(FuzzGame* game, int mode, int frames, Point point) {
  game->Replace(mode, NewModeObject(mode, game));
  game->SetCurrentMode(mode);
  if (CCommonGeneral* m = game->ModeObject(mode)) {
    m->ClassInit();
    CMouseStatus* mouse = game->GetMouseStatus();
    for (int frame = 0; frame < frames; ++frame) {
      if (mouse) point(frame, mouse);
      game->GameFrame(50);
      game->SetCurrentMode(mode);
    }
    if (mouse) {
      mouse->trig[kMouseLeft] = mouse->button[kMouseLeft] = mouse->trig[kMouseRight] = mouse->button[kMouseRight] = 0;
      mouse->wheel = 0;
    }
  }
  game->Replace(mode, nullptr);
  game->SetCurrentMode(1);
}

template <class G>
struct FuzzRun {
  std::string dir;
  std::string start;  // the folder the harness started in
  CCommonSystemFile file;
  CMainControl mainControl;
  std::unique_ptr<G> game;
};

// The screen `mode` run afresh by RunFreshScreen over the settings the
// harness has just written (the lists are read anew), each frame's pointer
// at bytes b and c of the input (from frame * 7 + 1 and frame * 11 + 2, the
// input repeated) scaled to the game's 320 x 240, `buttons(frame, b, c,
// mouse)` setting the buttons and the wheel; then the harness's start folder
// is made current again and what the host kept is dropped.
template <class Buttons>
void RunFuzzScreen(FuzzRun<FuzzGame>* run, int mode, int frames, const uint8_t* data, size_t size, Buttons buttons) {
  CNameList::ResetInit2State();
  auto byte = [&](size_t i) { return data[i % size]; };
  RunFreshScreen(run->game.get(), mode, frames, [&](int frame, CMouseStatus* mouse) {
    const uint8_t b = byte(static_cast<size_t>(frame) * 7 + 1), c = byte(static_cast<size_t>(frame) * 11 + 2);
    mouse->x = b * 320 / 256;
    mouse->y = c * 240 / 256;
    buttons(frame, b, c, mouse);
  });
  HostSetCurrentFolder(run->start.c_str());
  HostTakeBoxes();
  HostTakeDebugLines();
}

// The scripts compiled into the folder, the folder made current on the
// headless host, its system file read and a 320 x 240 game made over it as
// a start makes it.
template <class G = CGame>
FuzzRun<G>* MakeFuzzGame(const std::string& dir,
                         const std::vector<ScriptSource>& scripts = {{"sys", "sys.zs", "end\n"}}) {
  std::string errors;
  BuildScripts(dir, scripts, &errors);
  HostSetCurrentFolder(dir.c_str());
  HostUseHeadless(HostHeadlessOptions());
  auto* g = new FuzzRun<G>;
  g->dir = dir;
  g->file.Load(0);
  g->game = std::make_unique<G>(nullptr, &g->file, 320, 240, 32);
  StartGame(g->game.get(), &g->mainControl, false);
  return g;
}

// The harness's game for an input of `size` bytes, made by `make` at the
// first call that finds none (the host made quiet first, and the folder the
// harness started in kept in its start); null while none could be made, and
// for an input shorter than `least`.
template <class G>
FuzzRun<G>* FuzzGameFor(FuzzRun<G>* (*make)(), size_t size, size_t least) {
  static FuzzRun<G>* g = nullptr;
  if (!g) {
    FuzzQuiet();
    const std::string start = HostCurrentFolder();
    g = make();
    if (g) g->start = start;
  }
  return size < least ? nullptr : g;
}
