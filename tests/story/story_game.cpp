/*
 * Writes a whole data folder, starts a game on it and steps single screens without a message loop.
 * The constructor puts lists, scripts and the system file in place before the game gets a pointer
 * to that file. Frame then feeds input straight into the mouse status and key set that the screens
 * read, and the destructor clears the global game pointer and the host's collected output.
 */
#include "story_game.h"

#include "host/headless/headless_backend.h"
#include "host/host_dialog.h"
#include "host/host_text.h"
#include "writers/game_start.h"
#include "writers/list_writer.h"
#include "writers/script_compiler.h"
#include "writers/script_names.h"
#include "writers/sound_writer.h"

std::string Sjis(const std::string& utf8) { return HostUtf8ToSjis(utf8); }

StoryGame::StoryGame(const std::map<std::string, std::string>& lists, const std::string& sys,
                     const std::map<std::string, std::vector<uint8_t>>& files) {
  HostUseHeadless(HostHeadlessOptions());
  HostSetBoxEcho(false);
  HostSetDebugEcho(false);
  HostSetProblemEcho(false);
  // A list the test leaves out still gets a file, holding just a line break.
  auto list = [&](const std::string& name) {
    auto it = lists.find(name);
    return (it == lists.end() ? std::string() : it->second) + "\r\n";
  };
  for (const char* name : {"game", "mainControl", "miniGame", "PrintMessage", "SelectMessage", "BackLog"})
    WriteListFile(dir.Path() + "/init/" + name + ".xtx", list(name), false);
  // Covers names outside the six above, such as "freeAutoButton"; the six are simply written again
  // with the same text.
  for (const auto& [name, text] : lists) WriteListFile(dir.Path() + "/init/" + name + ".xtx", text + "\r\n", false);
  for (const char* name : {"spt/facelist.xtx", "spt/selist.xtx", "spt/bgmlist.xtx", "qoz/systemse.xtx"})
    dir.Write(name, "\r\n");
  dir.Write("spt/charaname.xtx", "none x\r\ngd Guide\r\n");
  // The guide's name in orange, a second speaker in green.
  dir.Write("spt/namecol.xtx", Sjis("案内役 255 196 120\r\n友人 100 300 356\r\n"));
  dir.Write("cdvaw/gd/gd01.vaw", VawImage(SineWave(1, 22050, 22050, 330, 12000)));
  for (const auto& [path, bytes] : files) dir.Write(path, bytes);
  std::string errors;
  EXPECT_TRUE(BuildScripts(dir.Path(), {{"sys", "sys.zs", sys}}, &errors)) << errors;
  WriteListFile(dir.Path() + "/spt/var.fxf", SpecialVarListText(), true);
  for (const char* name : {"spt/command.xtx", "spt/function.xtx"}) WriteListFile(dir.Path() + "/" + name, "-\r\n", false);
  file.Load(0);
  game = std::make_unique<StoryTestGame>(nullptr, &file, 800, 600, 32);
  StartGame(game.get(), &mainControl, false);
  // Drops boxes raised during start-up, so a test that takes boxes sees just its own.
  HostTakeBoxes();
}

StoryGame::~StoryGame() {
  game.reset();
  g_pGame = nullptr;
  HostTakeBoxes();
  HostTakeDebugLines();
  HostSetProblemEcho(true);
}

int StoryGame::Frame(CCommonGeneral& mode, const FrameInput& in, int ms) {
  CMouseStatus& m = *game->GetMouseStatus();
  m.x = in.x;
  m.y = in.y;
  // Trigger and held state are set together, so a button passed in two successive frames counts as
  // a new press in both.
  m.trig[kMouseLeft] = m.button[kMouseLeft] = in.left;
  m.trig[kMouseRight] = m.button[kMouseRight] = in.right;
  m.wheel = in.wheel;
  game->keys = in.keys;
  game->FrameState().frameElapsed = ms;
  const int next = mode.Calcu();
  mode.Print();
  // Buttons, wheel and keys last one frame, while the pointer position and elapsed time stay set.
  m.trig[kMouseLeft] = m.button[kMouseLeft] = m.trig[kMouseRight] = m.button[kMouseRight] = 0;
  m.wheel = 0;
  game->keys.clear();
  return next;
}

bool StoryGame::TakeRelease() {
  const bool r = game->GetScriptRunFlag() != 0;
  game->SetScriptRunFlag(0);
  return r;
}

std::string StoryGame::LogLine(int back) { return HostSjisToUtf8(Log().Line(Log().WritePosition() - back)); }
uint32_t StoryGame::LogColor(int back) { return Log().Color(Log().WritePosition() - back); }
