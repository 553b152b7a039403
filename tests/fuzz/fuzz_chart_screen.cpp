// The route chart screen over a layout from any bytes: the bytes after the
// first are chart 1's layout file; the first byte chooses the browsing
// screen or the layout editor and the node the story stands on. The screen
// is made anew, entered (it centres on that node) and stepped and drawn for
// a few frames with the pointer moving, clicking, dragging and scrolling as
// the bytes say. No overflow, no read outside a table, no crash, no hang.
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
#include "writers/list_writer.h"
#include "writers/script_compiler.h"

namespace {

constexpr int kChartMode = 34;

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

// The screen's settings: two charts, the slot area and the dialog, and in
// the second form the editor.
std::string Settings(bool edit) {
  return std::string(
             "slotVarName slot workVarName work chartPercentVarName answer checkCompVarName answer "
             "chartListNumber 2 slotAreaStartX 10 slotAreaStartY 20 slotAreaSizeX 300 slotAreaSizeY 200 "
             "slotSizeX 40 slotSizeY 20 bottomSpace 100 scrollSpeed 8 warningPrintFlag 1 allClickOk 1 "
             "dialogX 0 dialogY 0 dialogOkPrintX 0 dialogOkPrintY 0 dialogOkSizeX 20 dialogOkSizeY 20 "
             "dialogCancelPrintX 30 dialogCancelPrintY 0 dialogCancelSizeX 20 dialogCancelSizeY 20 "
             "dialogOkPrintMode 0 dialogCancelPrintMode 0 ") +
         (edit ? "editMode 2" : "editMode 0");
}

Game* MakeGame() {
  char tmpl[] = "/tmp/zav-fuzz-chart-XXXXXX";
  if (!mkdtemp(tmpl)) return nullptr;
  Game* g = new Game;
  g->dir = tmpl;
  for (const char* name : {"init/game", "init/mainControl", "init/miniGame", "init/PrintMessage",
                           "init/SelectMessage", "init/BackLog", "spt/facelist", "spt/selist", "spt/bgmlist",
                           "spt/charaname", "qoz/systemse", "spt/command", "spt/function"})
    WriteListFile(g->dir + "/" + name + ".xtx", "", false);
  WriteListFile(g->dir + "/spt/var.fxf", "slot work answer open", true);
  HostCreateFolders((g->dir + "/chart").c_str());
  const std::string second = "1800\r\n@1001 1 100 100 1002\r\n@1002 1 100 300\r\n";
  WriteFile(g->dir + "/chart/chart2.xtx", second.data(), second.size());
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
  HostSetCurrentFolder(g->dir.c_str());
  const bool edit = data[0] & 1;
  WriteListFile(g->dir + "/init/selectchart.xtx", Settings(edit), false);
  WriteFile(g->dir + "/chart/chart1.xtx", data + 1, size - 1);
  CNameList::ResetInit2State();
  FuzzGame* game = g->game.get();
  game->SetVar(game->GetVarNumber("slot"), data[0] >> 1);
  game->Replace(kChartMode, NewModeObject(kChartMode, game));
  game->SetCurrentMode(kChartMode);
  if (CCommonGeneral* m = game->ModeObject(kChartMode)) {
    m->ClassInit();
    CMouseStatus* mouse = game->GetMouseStatus();
    auto byte = [&](size_t i) { return data[i % size]; };
    for (int frame = 0; frame < 10; ++frame) {
      const uint8_t b = byte(static_cast<size_t>(frame) * 7 + 1), c = byte(static_cast<size_t>(frame) * 11 + 2);
      if (mouse) {
        mouse->x = b * 320 / 256;
        mouse->y = c * 240 / 256;
        // Pressed on frame 1 and held to frame 3 (a drag), clicked on 6.
        mouse->button[kMouseLeft] = frame >= 1 && frame <= 3;
        mouse->trig[kMouseLeft] = frame == 1 || frame == 6;
        mouse->trig[kMouseRight] = mouse->button[kMouseRight] = frame == 8 && (b & 1);
        mouse->wheel = frame == 4 ? (c & 1 ? 3 : -3) : 0;
      }
      game->GameFrame(50);
      game->SetCurrentMode(kChartMode);
    }
    if (mouse) {
      mouse->trig[kMouseLeft] = mouse->button[kMouseLeft] = mouse->trig[kMouseRight] = mouse->button[kMouseRight] = 0;
      mouse->wheel = 0;
    }
  }
  game->Replace(kChartMode, nullptr);
  game->SetCurrentMode(1);
  // The editor backs the layout up at every entry: the copies would pile up
  // and slow every later backup's search for a free name.
  std::error_code ec;
  std::filesystem::remove_all(g->dir + "/chart/bak", ec);
  HostSetCurrentFolder(back.c_str());
  HostTakeBoxes();
  HostTakeDebugLines();
  return 0;
}
