// A game made over a harness's scratch folder as a start makes it, for the
// harnesses that run their bytes through a running game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/main_control.h"
#include "core/game.h"
#include "fuzz_support.h"
#include "host/headless/headless_backend.h"
#include "saves/common_system_file.h"
#include "writers/list_writer.h"
#include "writers/script_compiler.h"

// The lists a game reads when it is made, empty; a harness writes its own
// over them.
inline void FuzzStartLists(const std::string& dir) {
  for (const char* name : {"init/game", "init/mainControl", "init/miniGame", "init/PrintMessage",
                           "init/SelectMessage", "init/BackLog", "spt/facelist", "spt/selist", "spt/bgmlist",
                           "spt/charaname", "qoz/systemse", "spt/command", "spt/function"})
    WriteListFile(dir + "/" + name + ".xtx", "", false);
}

// A game whose screens a harness may replace by fresh ones.
class FuzzGame : public CGame {
 public:
  using CGame::CGame;
  void Replace(int mode, CCommonGeneral* object) {
    delete modes_[mode];
    modes_[mode] = object;
  }
};

template <class G>
struct FuzzRun {
  std::string dir;
  CCommonSystemFile file;
  CMainControl mainControl;
  std::unique_ptr<G> game;
};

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
  g_pGame = g->game.get();
  g->game->SetMainControl(&g->mainControl);
  g->game->GeneralCreate();
  g->game->PostCreate();
  return g;
}
