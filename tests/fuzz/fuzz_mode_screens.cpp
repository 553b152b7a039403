// The game's screens from any settings: the first byte picks a screen, the
// rest is its list (init\<list>.xtx); the screen is made anew, entered and
// stepped and drawn for a few frames with the pointer, buttons and wheel
// taken from the same bytes. No read outside a table or picture, no
// overflow, no crash, no hang.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/main_control.h"
#include "base/input/mouse_status.h"
#include "base/lists/name_list.h"
#include "core/common_general.h"
#include "core/game.h"
#include "core/mode_factory.h"
#include "host/headless/headless_backend.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "saves/common_system_file.h"
#include "writers/dwq_writer.h"
#include "writers/list_writer.h"
#include "writers/script_compiler.h"

namespace {

// Screens that draw from their settings list (the movie and mini-game
// players need media and have harnesses of their own).
// New screens go at the end, so the seeds' first bytes keep their screens.
const int kScreens[] = {4,  5,  7,  8,  12, 13, 15, 16, 17, 18, 20, 22, 23, 24, 25, 26,
                        29, 31, 33, 35, 38, 41, 42, 43, 44, 45, 46, 47, 48, 49, 9,  10, 6, 34};

class FuzzGame : public CGame {
 public:
  using CGame::CGame;
  void Replace(int mode, CCommonGeneral* object) {
    delete modes_[mode];
    modes_[mode] = object;
  }
};

struct Game {
  std::string dir;
  CCommonSystemFile file;
  CMainControl mainControl;
  std::unique_ptr<FuzzGame> game;
};

bool WriteFile(const std::string& path, const void* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  return true;
}

Game* MakeGame() {
  char tmpl[] = "/tmp/zav-fuzz-screens-XXXXXX";
  if (!mkdtemp(tmpl)) return nullptr;
  Game* g = new Game;
  g->dir = tmpl;
  for (const char* name : {"init/game", "init/mainControl", "init/miniGame", "init/PrintMessage",
                           "init/SelectMessage", "init/BackLog", "spt/facelist", "spt/selist", "spt/bgmlist",
                           "spt/charaname", "qoz/systemse", "spt/command", "spt/function"})
    WriteListFile(g->dir + "/" + name + ".xtx", "", false);
  // One small picture under a name the seeds use, so that pictures a
  // screen's settings name can load.
  HostCreateFolders((g->dir + "/dwq/sys").c_str());
  DwqImage img;
  img.w = 48;
  img.h = 32;
  for (int i = 0; i < img.w * img.h; ++i) {
    img.px.push_back(0x00304050u * static_cast<uint32_t>(i % 3));
    img.mask.push_back(static_cast<uint8_t>(i * 13));
  }
  const std::vector<uint8_t> dwq = BuildDwq(DwqKind::kBmp, img);
  WriteFile(g->dir + "/dwq/sys/pic.dwq", dwq.data(), dwq.size());
  std::string errors;
  BuildScripts(g->dir, {{"sys", "sys.zs", "end\n"}}, &errors);
  HostSetCurrentFolder(g->dir.c_str());
  HostUseHeadless(HostHeadlessOptions());
  g->file.Load(0);
  g->game = std::make_unique<FuzzGame>(nullptr, &g->file, 320, 240, 32);
  g_pGame = g->game.get();
  g->game->SetMainControl(&g->mainControl);
  g->game->GeneralCreate();
  g->game->PostCreate();
  return g;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Game* g = nullptr;
  static std::string back;
  if (!g) {
    HostSetBoxEcho(false);
    HostSetProblemEcho(false);
    HostSetDebugEcho(false);
    back = HostCurrentFolder();
    g = MakeGame();
    if (!g) return 0;
    std::atexit([] { std::filesystem::remove_all(g->dir); });
  }
  if (size < 1) return 0;
  const int mode = kScreens[data[0] % (sizeof kScreens / sizeof kScreens[0])];
  const ModeClassEntry* entry = FindModeClass(mode);
  if (!entry) return 0;
  HostSetCurrentFolder(g->dir.c_str());
  WriteFile(g->dir + "/init/" + entry->listName + ".xtx", data + 1, size - 1);
  CNameList::ResetInit2State();
  FuzzGame* game = g->game.get();
  game->Replace(mode, NewModeObject(mode, game));
  game->SetCurrentMode(mode);
  if (CCommonGeneral* m = game->ModeObject(mode)) {
    m->ClassInit();
    CMouseStatus* mouse = game->GetMouseStatus();
    auto byte = [&](size_t i) { return data[i % size]; };
    for (int frame = 0; frame < 8; ++frame) {
      const uint8_t b = byte(static_cast<size_t>(frame) * 7 + 1), c = byte(static_cast<size_t>(frame) * 11 + 2);
      if (mouse) {
        mouse->x = b * 320 / 256;
        mouse->y = c * 240 / 256;
        mouse->trig[kMouseLeft] = mouse->button[kMouseLeft] = frame % 3 == 1;
        mouse->trig[kMouseRight] = mouse->button[kMouseRight] = frame == 6 && (b & 1);
        mouse->wheel = frame == 4 ? (c & 1 ? 1 : -1) : 0;
      }
      game->GameFrame(50);
      // A screen that asked to leave stays: the harness only looks at it.
      game->SetCurrentMode(mode);
    }
    if (mouse) {
      mouse->trig[kMouseLeft] = mouse->button[kMouseLeft] = mouse->trig[kMouseRight] = mouse->button[kMouseRight] = 0;
      mouse->wheel = 0;
    }
  }
  // The next input makes its screen anew; this one goes now.
  game->Replace(mode, nullptr);
  game->SetCurrentMode(1);
  HostSetCurrentFolder(back.c_str());
  HostTakeBoxes();
  HostTakeDebugLines();
  return 0;
}
