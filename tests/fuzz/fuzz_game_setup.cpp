// The "game" settings read from any list text, and the lookups the game
// object makes in its creation lists.
#include <cstdint>
#include <string>

#include "base/lists/name_list.h"
#include "core/game_setup.h"
#include "fuzz_support.h"
#include "host/host_dialog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzQuietOnce();
  CNameList list(1000);
  list.AppendText(reinterpret_cast<const char*>(data), static_cast<int64_t>(size), "init\\game.xtx");
  CGameSetup setup;
  GameSetupTrace trace;
  ReadGameSetup(&list, 1 + static_cast<int>(size % 1920), 1 + static_cast<int>(size % 1080), &setup, &trace);
  ReadMiniGameSetup(&list, &setup, &trace);
  HostTakeBoxes();
  return 0;
}
