// A system file from any bytes, taken by a running game: the bytes are
// patches laid over a whole file of defaults (each one names a block, a
// place in it and the bytes to put there), the file is read as a start
// reads it, the main window is placed and sized from it, a game is made
// over it, a screen chosen by the first byte is entered and kept for a few
// frames, and the file is written back (the first byte's top bit). No
// overflow, no read outside a table, no crash, no hang.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The program's own sources are linked only into the program: the start-up
// object and the main window are compiled in here.
#include "app/check_message.cpp"
#include "app/main_control.cpp"
#include "app/main_window.cpp"
#include "base/input/mouse_status.h"
#include "base/lists/name_list.h"
#include "core/common_general.h"
#include "core/game.h"
#include "host/headless/headless_backend.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "saves/common_system_file.h"
#include "saves/save_folder.h"
#include "writers/game_start.h"
#include "writers/list_writer.h"
#include "writers/script_compiler.h"

namespace {

// Screens that show or change what the system file keeps: the start (boot
// and logo), the title, the configuration, the system menu, the story, the
// music room, the gallery, the terms, the voices, the records, load and
// save, the route chart.
const int kModes[] = {1, 2, 4, 12, 13, 10, 8, 17, 43, 44, 42, 5, 6, 34};

struct Folder {
  std::string dir;
  std::string back;
};

Folder* MakeFolder() {
  char tmpl[] = "/tmp/zav-fuzz-sysgame-XXXXXX";
  if (!mkdtemp(tmpl)) return nullptr;
  auto* f = new Folder;
  f->dir = tmpl;
  f->back = HostCurrentFolder();
  WriteListFile(f->dir + "/init/mainControl.xtx",
                "windowSizeX 320 windowSizeY 240 realWindowSizeX1 320 realWindowSizeY1 240 realWindowSizeX2 640 "
                "realWindowSizeY2 480",
                false);
  WriteListFile(f->dir + "/init/game.xtx", "windowAdjustFlag 1 highVersion 1", false);
  // The configuration with every slider, so that each setting is shown.
  WriteListFile(f->dir + "/init/Config.xtx",
                "volumeNumber 9 volumeSizeX 60 volumeSizeY 4 windowPercentVolumeExistFlag 1 autoSpeedVolumeExistFlag 1 "
                "totalVolumeExistFlag 1",
                false);
  for (const char* name : {"init/miniGame", "init/PrintMessage", "init/SelectMessage", "init/BackLog", "init/logo",
                           "init/title", "spt/facelist", "spt/selist", "spt/bgmlist", "spt/charaname",
                           "qoz/systemse", "spt/command", "spt/function"})
    WriteListFile(f->dir + "/" + name + ".xtx", "", false);
  std::string errors;
  BuildScripts(f->dir,
               {{"sys", "sys.zs", "end\n"},
                {"a", "a.zs", "msg \"one\"\nwait 1\nmsg \"two\"\nend\n"}},
               &errors);
  HostSetCurrentFolder(f->dir.c_str());
  HostUseHeadless(HostHeadlessOptions());
  SetUpSaveFolder(0, nullptr, nullptr);
  return f;
}

uint32_t Le(const uint8_t* p, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
  return v;
}

// The patches after the first byte: a block (mod 14), a place in its body
// (16 bits, mod the body's size) and a count of bytes that follow.
void Patch(const uint8_t* data, size_t size, std::vector<uint8_t>* file) {
  size_t at = 1;
  while (at + 4 <= size) {
    const SystemFileBlock& b = CCommonSystemFile::kBlocks[data[at] % CCommonSystemFile::kBlockCount];
    const uint32_t body = b.size - 32;
    const uint32_t place = Le(data + at + 1, 2) % body;
    size_t n = data[at + 3];
    at += 4;
    n = std::min({n, size - at, static_cast<size_t>(body - place)});
    std::memcpy(file->data() + b.offset + 32 + place, data + at, n);
    at += n;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder* folder = nullptr;
  if (!folder) {
    HostSetBoxEcho(false);
    HostSetProblemEcho(false);
    HostSetDebugEcho(false);
    folder = MakeFolder();
    if (!folder) return 0;
    std::atexit([] { std::filesystem::remove_all(folder->dir); });
  }
  if (size < 1) return 0;
  HostSetCurrentFolder(folder->dir.c_str());
  CNameList::ResetInit2State();

  CCommonSystemFile file;
  std::vector<uint8_t> bytes(file.Image(), file.Image() + CCommonSystemFile::kFileBytes);
  Patch(data, size, &bytes);
  std::string problem;
  file.ReadImage(bytes.data(), bytes.size(), &problem);

  {
    // The main window as the start places and sizes it.
    CMainControl mainControl;
    mainControl.LoadMainControlList();
    mainControl.LoadGameList();
    mainControl.ReadDesktop();
    mainControl.systemFile = &file;
    mainControl.CheckWindowSize();
    mainControl.CreateGameWindow();

    auto game = std::make_unique<CGame>(nullptr, &file, 320, 240, 32);
    StartGame(game.get(), &mainControl, false);
    const int mode = kModes[(data[0] & 0x7F) % (sizeof kModes / sizeof kModes[0])];
    // The screen is entered at once and kept for the frames (the start's
    // own screens would lead elsewhere first).
    CCommonGeneral* screen = mode > 1 ? game->ModeObject(mode) : nullptr;
    if (screen) {
      game->SetCurrentMode(mode);
      screen->ClassInit();
    }
    CMouseStatus* mouse = game->GetMouseStatus();
    for (int frame = 0; frame < 6; ++frame) {
      if (mouse) {
        mouse->x = data[(frame * 7 + 1) % size] * 320 / 256;
        mouse->y = data[(frame * 11 + 2) % size] * 240 / 256;
        mouse->trig[kMouseLeft] = mouse->button[kMouseLeft] = frame % 2 == 1;
      }
      game->GameFrame(50);
      if (screen) game->SetCurrentMode(mode);
    }
    // Written back (the save count goes up) for half the inputs: a write
    // syncs the disk and costs more than the frames.
    if (data[0] & 0x80) file.Save(0);
    game.reset();
    g_pGame = nullptr;
    mainControl.Cleanup();
  }
  HostSetCurrentFolder(folder->back.c_str());
  HostTakeBoxes();
  HostTakeDebugLines();
  return 0;
}
