/*
 * Builds a throwaway game folder and runs a game in it without a real screen. The HeadlessGame
 * constructor sets up folder, host, archive, window, system file and game in that order, and the
 * destructor undoes it starting from the game. Frame then drives the running game one step at a
 * time.
 */
#include "writers/headless_game.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "base/files/file_access.h"
#include "host/host_dialog.h"
#include "host/host_files.h"
#include "writers/list_writer.h"

// Makes the parent folders as needed and replaces a file that is already there.
void WriteGameFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

std::string MakeGameFolder(const std::string& name) {
  // mkdtemp overwrites the six X characters in place, so the template has to be a writable string.
  std::string tmpl = "/tmp/zav-bench-" + name + "-XXXXXX";
  const std::string dir = mkdtemp(tmpl.data());
  for (const char* list :
       {"init/mainControl", "init/nothing", "init/logo", "init/title", "init/opening", "init/load", "init/save",
        "init/BackLog", "init/Config", "init/ListenBGM", "init/PrintCG", "init/PrintMessage", "init/SelectCG",
        "init/SelectMessage", "init/SelectMovie", "init/SelectMovieChara", "init/SelectScene",
        "init/SelectSceneChara", "init/SystemMenu", "init/miniGame", "init/omake", "init/optionButton",
        "init/selectcgchara", "init/CodecError", "qoz/systemse", "qoz/sceneVoice", "spt/bgmlist", "spt/charaname",
        "spt/command", "spt/facelist", "spt/function", "spt/selist"})
    WriteListFile(dir + "/" + list + ".xtx", "", false);
  WriteListFile(dir + "/init/game.xtx", "frameTime 50", false);
  return dir;
}

// `old` is read before the folder changes, so the destructor can go back to it. The destructor
// deletes `folder` with all its contents, so pass only a disposable one.
HeadlessGame::HeadlessGame(const std::string& folder, int width, int height, const HeadlessGameOptions& options)
    : dir(folder), old(HostCurrentFolder()), quietProblems(options.quietProblems) {
  HostSetCurrentFolder(dir.c_str());
  HostUseHeadless(options.host);
  HostSetBoxEcho(false);
  if (quietProblems) HostSetProblemEcho(false);
  InitArchive();
  window.reset(HostCreateWindow());
  window->Create("", 0, 0, width, height);
  window->Show(true);
  WindowFit& fit = mainControl.windowFit;
  fit.gameWidth = fit.realWidth = fit.fitWidth = width;
  fit.gameHeight = fit.realHeight = fit.fitHeight = height;
  systemFile.Load(0);
  // Changes made here come after Load, so it does not overwrite them.
  if (options.beforeCreate) options.beforeCreate(systemFile);
  game = std::make_unique<CGame>(window.get(), &systemFile, width, height, 32);
  StartGame(game.get(), &mainControl, true);
}

HeadlessGame::~HeadlessGame() {
  // The game goes while the window and system file it was given still exist; g_pGame is then
  // cleared so that it does not dangle.
  game.reset();
  g_pGame = nullptr;
  window.reset();
  ReleaseArchive();
  HostSetCurrentFolder(old.c_str());
  if (quietProblems) HostSetProblemEcho(true);
  std::filesystem::remove_all(dir);
}

void HeadlessGame::Frame() {
  HostMessage msg;
  while (window->PollEvent(&msg)) game->WindowProc(window.get(), msg.message, msg.wParam, msg.lParam);
  // A fixed 50, equal to the frameTime MakeGameFolder writes, so the step does not depend on the
  // clock.
  game->GameFrame(50);
  window->FrameDone();
}
