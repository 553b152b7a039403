// The route chart screen over a layout from any bytes: the bytes after the
// first are chart 1's layout file; the first byte chooses the browsing
// screen or the layout editor and the node the story stands on. The screen
// is made anew, entered (it centres on that node) and stepped and drawn for
// a few frames with the pointer moving, clicking, dragging and scrolling as
// the bytes say. No overflow, no read outside a table, no crash, no hang.
#include <cstdint>
#include <string>

#include "base/lists/name_list.h"
#include "fuzz_game.h"

namespace {

constexpr int kChartMode = 34;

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

FuzzRun<FuzzGame>* MakeGame() {
  const std::string dir = FuzzGameFolder("chart");
  if (dir.empty()) return nullptr;
  WriteListFile(dir + "/spt/var.fxf", "slot work answer open", true);
  HostCreateFolders((dir + "/chart").c_str());
  const std::string second = "1800\r\n@1001 1 100 100 1002\r\n@1002 1 100 300\r\n";
  FuzzWriteFile(dir + "/chart/chart2.xtx", second.data(), second.size());
  return MakeFuzzGame<FuzzGame>(dir);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzRun<FuzzGame>* g = FuzzGameFor(MakeGame, size, 1);
  if (!g) return 0;
  HostSetCurrentFolder(g->dir.c_str());
  const bool edit = data[0] & 1;
  WriteListFile(g->dir + "/init/selectchart.xtx", Settings(edit), false);
  FuzzWriteFile(g->dir + "/chart/chart1.xtx", data + 1, size - 1);
  FuzzGame* game = g->game.get();
  game->SetVar(game->GetVarNumber("slot"), data[0] >> 1);
  // The editor backs the layout up at every entry: the copies would pile up
  // and slow every later backup's search for a free name.
  std::error_code ec;
  std::filesystem::remove_all(g->dir + "/chart/bak", ec);
  RunFuzzScreen(g, kChartMode, 10, data, size, [](int frame, uint8_t b, uint8_t c, CMouseStatus* mouse) {
    // Pressed on frame 1 and held to frame 3 (a drag), clicked on 6.
    mouse->button[kMouseLeft] = frame >= 1 && frame <= 3;
    mouse->trig[kMouseLeft] = frame == 1 || frame == 6;
    mouse->trig[kMouseRight] = mouse->button[kMouseRight] = frame == 8 && (b & 1);
    mouse->wheel = frame == 4 ? (c & 1 ? 3 : -3) : 0;
  });
  return 0;
}
