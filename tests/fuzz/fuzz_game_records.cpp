// A save slot's records taken by a running game from any bytes: the bytes,
// repeated, are the INFO, GAMESTATUS, GAMEVAR, EFFECT file name, MESSAGE
// and cut-in chunks as a slot file holds them (the first byte can name a
// level and scripts this game has, so that the status record is taken);
// the game then runs a few frames. No read outside a record, no crash, no
// hang.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/main_control.h"
#include "core/game.h"
#include "host/headless/headless_backend.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "saves/common_system_file.h"
#include "saves/slot_file_layout.h"
#include "writers/list_writer.h"
#include "writers/script_compiler.h"

namespace {

struct Game {
  std::string dir;
  CCommonSystemFile file;
  CMainControl mainControl;
  std::unique_ptr<CGame> game;
};

Game* MakeGame() {
  char tmpl[] = "/tmp/zav-fuzz-records-XXXXXX";
  if (!mkdtemp(tmpl)) return nullptr;
  Game* g = new Game;
  g->dir = tmpl;
  WriteListFile(g->dir + "/init/game.xtx", "useCutinFlag 1", false);
  for (const char* name : {"init/mainControl", "init/miniGame", "init/PrintMessage", "init/SelectMessage",
                           "init/BackLog", "spt/facelist", "spt/selist", "spt/bgmlist", "spt/charaname",
                           "qoz/systemse", "spt/command", "spt/function", "spt/cutinChara"})
    WriteListFile(g->dir + "/" + name + ".xtx", "", false);
  std::string errors;
  BuildScripts(g->dir,
               {{"sys", "sys.zs", "end\n"},
                {"a", "a.zs", "msg \"one\"\nwait 1\nmsg \"two\"\nend\n"}},
               &errors);
  HostSetCurrentFolder(g->dir.c_str());
  HostUseHeadless(HostHeadlessOptions());
  g->file.Load(0);
  g->game = std::make_unique<CGame>(nullptr, &g->file, 320, 240, 32);
  g_pGame = g->game.get();
  g->game->SetMainControl(&g->mainControl);
  g->game->GeneralCreate();
  g->game->PostCreate();
  return g;
}

void Put32(std::vector<char>* chunk, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) (*chunk)[at + static_cast<size_t>(i)] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game* g = nullptr;
  if (!g) {
    HostSetBoxEcho(false);
    HostSetProblemEcho(false);
    HostSetDebugEcho(false);
    g = MakeGame();
    if (!g) return 0;
    std::atexit([] { std::filesystem::remove_all(g->dir); });
  }
  if (size < 2) return 0;
  // Each chunk starts at its own place in the repeated bytes.
  auto chunk = [&](uint32_t bytes, size_t from) {
    std::vector<char> c(bytes);
    for (size_t i = 0; i < c.size(); ++i) c[i] = static_cast<char>(data[(from + i) % size]);
    return c;
  };
  std::vector<char> info = chunk(kSlotInfoBytes, 0), status = chunk(kSlotGameStatusBytes, 1);
  if (data[0] & 1) {
    // Level 0 or 1 over script "a", and a mode of the story.
    static const int kModes[] = {10, 9, 4, 3};
    Put32(&status, 96, data[0] >> 1 & 1);
    Put32(&status, 104, 1);
    Put32(&status, 80, kModes[data[0] >> 2 & 3]);
  }
  const std::vector<char> vars = chunk(kSlotGameVarBytes, 2), names = chunk(kSlotEffectFileNameBytes, 3);
  const std::vector<char> message = chunk(kSlotMessageBytes, 4), cutin = chunk(kSlotCutinBytes, 5);
  CGame* game = g->game.get();
  game->ReadInfoChunk(info.data());
  if (game->LoadGameState(status.data())) {
    game->LoadGameVar(vars.data());
    game->LoadEffectFileName(names.data());
    game->LoadMessage(message.data());
    game->LoadCutin(cutin.data());
    for (int frame = 0; frame < 4; ++frame) game->GameFrame(50);
  }
  HostTakeBoxes();
  HostTakeDebugLines();
  return 0;
}
