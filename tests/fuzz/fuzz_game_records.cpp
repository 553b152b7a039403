// A save slot's records taken by a running game from any bytes: the bytes,
// repeated, are the INFO, GAMESTATUS, GAMEVAR, EFFECT file name, MESSAGE
// and cut-in chunks as a slot file holds them (the first byte can name a
// level and scripts this game has, so that the status record is taken);
// the game then runs a few frames. No read outside a record, no crash, no
// hang.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz_game.h"
#include "saves/slot_file_layout.h"

namespace {

FuzzRun<CGame>* MakeGame() {
  const std::string dir = FuzzGameFolder("records");
  if (dir.empty()) return nullptr;
  WriteListFile(dir + "/init/game.xtx", "useCutinFlag 1", false);
  WriteListFile(dir + "/spt/cutinChara.xtx", "", false);
  return MakeFuzzGame(dir, {{"sys", "sys.zs", "end\n"}, {"a", "a.zs", "msg \"one\"\nwait 1\nmsg \"two\"\nend\n"}});
}

void Put32(std::vector<char>* chunk, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) (*chunk)[at + static_cast<size_t>(i)] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzRun<CGame>* g = FuzzGameFor(MakeGame, size, 2);
  if (!g) return 0;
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
