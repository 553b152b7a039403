// The game's screens from any settings: the first byte picks a screen, the
// rest is its list (init\<list>.xtx); the screen is made anew, entered and
// stepped and drawn for a few frames with the pointer, buttons and wheel
// taken from the same bytes. No read outside a table or picture, no
// overflow, no crash, no hang.
#include <cstdint>
#include <string>

#include "base/lists/name_list.h"
#include "core/mode_factory.h"
#include "fuzz_game.h"

namespace {

// Screens that draw from their settings list (the movie and mini-game
// players need media and have harnesses of their own).
// New screens go at the end, so the seeds' first bytes keep their screens.
const int kScreens[] = {4,  5,  7,  8,  12, 13, 15, 16, 17, 18, 20, 22, 23, 24, 25, 26,
                        29, 31, 33, 35, 38, 41, 42, 43, 44, 45, 46, 47, 48, 49, 9,  10, 6, 34};

FuzzRun<FuzzGame>* MakeGame() {
  const std::string dir = FuzzGameFolder("screens");
  if (dir.empty()) return nullptr;
  // One small picture under a name the seeds use, so that pictures a
  // screen's settings name can load.
  FuzzPictures(dir, {48, 32, 0x00304050u, 3, 13}, {"pic"});
  return MakeFuzzGame<FuzzGame>(dir);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzRun<FuzzGame>* g = FuzzGameFor(MakeGame, size, 1);
  if (!g) return 0;
  const int mode = kScreens[data[0] % (sizeof kScreens / sizeof kScreens[0])];
  const ModeClassEntry* entry = FindModeClass(mode);
  if (!entry) return 0;
  HostSetCurrentFolder(g->dir.c_str());
  FuzzWriteFile(g->dir + "/init/" + entry->listName + ".xtx", data + 1, size - 1);
  // The next input makes its screen anew; this one goes at the end.
  RunFuzzScreen(g, mode, 8, data, size, [](int frame, uint8_t b, uint8_t c, CMouseStatus* mouse) {
    mouse->trig[kMouseLeft] = mouse->button[kMouseLeft] = frame % 3 == 1;
    mouse->trig[kMouseRight] = mouse->button[kMouseRight] = frame == 6 && (b & 1);
    mouse->wheel = frame == 4 ? (c & 1 ? 1 : -1) : 0;
  });
  return 0;
}
