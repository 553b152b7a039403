// zav-settings GAMEDIR: every key of the settings lists "game" and "miniGame"
// that the game object reads at creation, with its effective value and where
// the value came from, one key a line:
//   key <TAB> value <TAB> source
// source is "default", "list", or "=otherkey" when the default is another
// key's value. Texts are shown quoted and converted from Shift-JIS to UTF-8;
// "none" is a text setting that is absent and has no default. The keys of
// "miniGame" carry the prefix "miniGame." and are read only while the
// mini-game screen is not class-disabled, as at creation.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/files/file_access.h"
#include "base/lists/list_atoi.h"
#include "base/lists/name_list.h"
#include "core/common_general.h"
#include "core/game.h"
#include "core/game_setup.h"
#include "core/mode_names.h"
#include "host/headless/headless_backend.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "host/host_text.h"
#include "host/host_window.h"
#include "saves/common_system_file.h"
#include "writers/list_writer.h"
#include "writers/tool_run.h"

namespace {

int ReadSize(const CNameList& list, const char* key, int def) {
  const int i = list.SearchName(key);
  return i < 0 ? def : ListAtoi(list.GetName(i + 1));
}


const ToolInfo kTool{"zav-settings",
                     "usage: zav-settings GAMEDIR\n"
                     "  prints every key of the \"game\" and \"miniGame\" lists of GAMEDIR that the\n"
                     "  game reads at creation: key, value and source (default, list, =otherkey)\n"
                     "       zav-settings --reference\n"
                     "  prints the reference of those keys (key, type, default) as Markdown, from\n"
                     "  the reader itself run on empty lists\n"};

// One reading of both lists, with the words given for "game".
GameSetupTrace ReadWith(const std::string& game_text, size_t* game_keys) {
  CNameList game(16), mini_game(16);
  game.AppendText(game_text.data(), static_cast<int64_t>(game_text.size()), "reference");
  CGameSetup setup;
  GameSetupTrace trace;
  ReadGameSetup(&game, 800, 600, &setup, &trace);
  if (game_keys) *game_keys = trace.size();
  ReadMiniGameSetup(&mini_game, &setup, &trace);
  return trace;
}

// "menu1button2Filename" -> "menu%dbutton%dFilename"; empty when the key
// has no number.
std::string Family(const std::string& key) {
  std::string out;
  bool any = false;
  for (size_t i = 0; i < key.size();) {
    if (key[i] >= '0' && key[i] <= '9') {
      while (i < key.size() && key[i] >= '0' && key[i] <= '9') ++i;
      out += "%d";
      any = true;
    } else {
      out += key[i++];
    }
  }
  return any ? out : "";
}

// The screens' own lists: a game made in an empty folder with every screen
// on, each screen's list recording the keys it is asked for as the screens
// are created; one table per list.
void ScreensReference() {
  char tmpl[] = "/tmp/zav-settings-XXXXXX";
  if (!mkdtemp(tmpl)) return;
  const std::string dir = tmpl, old = HostCurrentFolder();
  HostSetCurrentFolder(dir.c_str());
  HostSetBoxEcho(false);
  HostSetProblemEcho(false);
  HostSetDebugEcho(false);
  std::string on;
  for (int k = 0; k < CountScriptModeNames(); ++k) on += std::string(GetScriptModeEntry(k).name) + "IsDefault 1\r\n";
  WriteListFile(dir + "/init/game.xtx", on, false);
  std::filesystem::create_directories(dir + "/sav");
  HostUseHeadless(HostHeadlessOptions());
  {
    std::unique_ptr<CHostWindow> window(HostCreateWindow());
    window->Create("", 0, 0, 800, 600);
    CCommonSystemFile system_file;
    system_file.Load(0);
    auto game = std::make_unique<CGame>(window.get(), &system_file, 800, 600, 32);
    g_pGame = game.get();
    game->RecordSettingReads();
    game->GeneralCreate();
    game->PostCreate();
    std::printf("\n# The screens' lists\n\n"
                "Each screen reads its own list (\"init\\NAME.xtx\") when the game starts. The keys are those\n"
                "a screen asks for when it is made with an empty list, in that order; a type and default\n"
                "are given where the screen reads the key itself (\"-\" where a part of the screen, such as a\n"
                "button, reads it). A picture the game names as missing can be looked up here by its default\n"
                "name to find the key that sets it. Keys read later (on entering the screen) or only when another key is\n"
                "set are not listed. The parts' own lists (\"messageWindow\", \"messageCursor\", \"gameMouse\",\n"
                "\"face\", \"notice\", \"optionButton\") are described in the guide and the README.\n");
    std::set<std::string> done;
    for (int n = 0; n < kModeCount; ++n) {
      const CCommonGeneral* m = game->ModeObject(n);
      if (!m || !m->SetupList() || !m->SetupList()->Reads() || m->SetupName().empty()) continue;
      if (!done.insert(m->SetupName()).second) continue;
      std::printf("\n## %s\n\n| key | type | default |\n|---|---|---|\n", m->SetupName().c_str());
      std::set<std::string> families;
      for (const CNameList::KeyRead& r : *m->SetupList()->Reads()) {
        std::string key = HostSjisToUtf8(r.key);
        const std::string family = Family(key);
        if (!family.empty()) {
          if (!families.insert(family).second) continue;
          key = family;
        }
        std::printf("| %s | %s | %s |\n", key.c_str(), r.type.empty() ? "-" : r.type.c_str(),
                    r.type.empty() ? "-" : HostSjisToUtf8(r.def).c_str());
      }
    }
    game.reset();
    g_pGame = nullptr;
  }
  HostSetCurrentFolder(old.c_str());
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

// The keys as the reader reads them from empty lists, each with its
// default, in the order the game reads them; after each key the keys that
// are read only when it is set (found by reading with that key at 1).
int Reference() {
  size_t game_keys = 0;
  const GameSetupTrace base = ReadWith("", &game_keys);
  std::set<std::string> seen;
  for (const GameSetupEntry& e : base) seen.insert(e.key);
  std::map<std::string, GameSetupTrace> opened;  // key -> the keys it makes the reader read
  for (size_t i = 0; i < game_keys; ++i) {
    if (base[i].value != "0") continue;
    for (const GameSetupEntry& e : ReadWith(base[i].key + " 1", nullptr))
      if (!seen.count(e.key) && e.key.rfind("miniGame.", 0) != 0) {
        seen.insert(e.key);
        opened[base[i].key].push_back(e);
      }
  }
  std::printf(
      "# Settings keys by list\n\n"
      "Generated by `zav-settings --reference` from the readers the game runs; do not edit (a test\n"
      "regenerates it and compares). First the lists \"game\" and \"miniGame\", read when the game is\n"
      "created, then the screens' lists.\n\n"
      "In \"game\" and \"miniGame\" numbers are read as decimal integers; a number key whose value is\n"
      "not one is named on standard error. A text's default is shown in quotes, \"none\" when\n"
      "it has none; \"=key\" means the default is that key's value. \"%%d\" in a key stands for a number\n"
      "(from 1, or from 0 for layers); a count key says how many are read, and only the first of a\n"
      "numbered family is listed. \"read when\" names the key that must not be 0 for a key to be read\n"
      "at all. The defaults that follow the screen size are given for 800 x 600. `zav-settings GAMEDIR`\n"
      "prints the values a game's own lists give.\n");
  std::set<std::string> families;
  auto row = [&](GameSetupEntry e, bool mini, const std::string& when) {
    if (mini && e.key.rfind("miniGame.", 0) == 0) e.key = e.key.substr(9);
    const std::string family = Family(e.key);
    if (!family.empty()) {
      if (!families.insert((mini ? "m:" : "g:") + family).second) return;
      e.key = family;
    }
    const bool text = !e.value.empty() && (e.value[0] == '"' || e.value == "none");
    const std::string def = e.source.rfind("=", 0) == 0 ? e.source : HostSjisToUtf8(e.value);
    std::printf("| %s | %s | %s | %s |\n", e.key.c_str(), text ? "text" : "number", def.c_str(), when.c_str());
  };
  for (size_t i = 0; i < base.size(); ++i) {
    if (i == 0 || i == game_keys)
      std::printf("\n## %s\n\n| key | type | default | read when |\n|---|---|---|---|\n", i == 0 ? "game" : "miniGame");
    row(base[i], i >= game_keys, "");
    auto it = opened.find(base[i].key);
    if (it != opened.end())
      for (const GameSetupEntry& e : it->second) row(e, false, it->first);
  }
  ScreensReference();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--reference") return Reference();
  if (const int rc = ToolStart(kTool, argc, argv, 1); rc >= 0) return rc;
  if (!EnterToolGame(kTool, argv[1])) return 1;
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
