// zav-settings GAMEDIR: every key of the settings lists "game" and "miniGame"
// that the game object reads at creation, with its effective value and where
// the value came from, one key a line:
//   key <TAB> value <TAB> source
// source is "default", "list", or "=otherkey" when the default is another
// key's value. Texts are shown quoted and converted from Shift-JIS to UTF-8;
// "none" is a text setting that is absent and has no default. The keys of
// "miniGame" carry the prefix "miniGame." and are read only while the
// mini-game screen is not class-disabled, as at creation.
#include <cstdio>

#include "base/files/file_access.h"
#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"
#include "core/game_setup.h"
#include "host/host_files.h"
#include "host/host_text.h"
#include "writers/tool_args.h"

namespace {

int ReadSize(const CNameList& list, const char* key, int def) {
  const int i = list.SearchName(key);
  return i < 0 ? def : ListAtoi(list.GetName(i + 1));
}

}  // namespace

const ToolInfo kTool{"zav-settings",
                     "usage: zav-settings GAMEDIR\n"
                     "  prints every key of the \"game\" and \"miniGame\" lists of GAMEDIR that the\n"
                     "  game reads at creation: key, value and source (default, list, =otherkey)\n"};

int main(int argc, char** argv) {
  if (const int rc = ToolCommonOptions(kTool, argc, argv); rc >= 0) return rc;
  if (argc != 2 || argv[1][0] == '-') return ToolUsageError(kTool);
  if (!ToolInputFolder(kTool, argv[1]) || !HostSetCurrentFolder(argv[1])) return 1;
  InitArchive();
  // The game screen size comes from the start-up list; the thumbnail size
  // derives from it.
  CNameList main_control(1000);
  main_control.LoadInit("mainControl");
  const int width = ReadSize(main_control, "windowSizeX", 800);
  const int height = ReadSize(main_control, "windowSizeY", 600);

  CNameList game(1000);
  game.LoadInit("game");
  CGameSetup setup;
  GameSetupTrace trace;
  ReadGameSetup(&game, width, height, &setup, &trace);
  CNameList mini_game(1000);
  if (!setup.classDisable[40]) {
    mini_game.LoadInit("miniGame");
    ReadMiniGameSetup(&mini_game, &setup, &trace);
  }
  for (const GameSetupEntry& e : trace)
    std::printf("%s\t%s\t%s\n", e.key.c_str(), HostSjisToUtf8(e.value).c_str(), e.source.c_str());
  ReleaseArchive();
  return 0;
}
